/*
 * Reads the command line, has Pack do the work and reports the outcome: a count if anything was
 * written, or an error line and exit code 1 if it throws.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "Packer.h"

int main(int argc, char** argv) {
    std::string source;
    std::string output;
    std::string cache;
    CLI::App app("Turns Velloran's asset sources into the files that the game loads.", "velloran-pack");
    app.add_option("SOURCE_DIR", source, "The asset sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("OUT_DIR", output, "The folder to fill")->required();
    app.add_option("--cache", cache, "Where finished work is kept; builds may share it (default: OUT_DIR/.cache)");
    // Returns from main by itself on bad arguments or --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        const size_t written = packer::Pack(source, output, cache.empty() ? output + "/.cache" : cache);
        if (written > 0) fmt::print("Packed {} asset files.\n", written);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
