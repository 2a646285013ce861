/*
 * Reads the options, builds a Driver from them and runs the script from standard input, with the
 * answers on standard output and errors on standard error. The exit code is a success only if
 * every command succeeded and the final save did too.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/Text.h"
#include "tools/driver/Commands.h"
#include "tools/driver/Driver.h"

namespace {

DateTime ReadClock(const std::string& text) {
    const auto time = DateTime::Parse(text);
    if (!time) throw CLI::ValidationError("--clock", "expected YYYY-MM-DD hh:mm:ss");
    return *time;
}

IVec2 ReadSize(const std::string& text) {
    constexpr int kLongestSide = 8192;
    const auto sides = Split(text, 'x');
    const IVec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    // A single number such as "640" is both front and back, so the count of sides is checked as
    // well. A side that does not parse became 0 above, which the clamp raises to 1, so "640x" is
    // refused too.
    if (sides.size() != 2 || size != glm::clamp(size, 1, kLongestSide)) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT");
    }
    return size;
}

}  // namespace

int main(int argc, char** argv) {
    Driver::Options options;
    CLI::App commandLine("Runs Velloran under the commands on standard input; see docs/driver.md.", "velloran-drive");
    commandLine.add_option("--data-dir", options.dataDir, "The folder of the save")->required();
    commandLine.add_option_function<std::string>(
        "--clock", [&](const std::string& text) { options.clock = ReadClock(text); }, "YYYY-MM-DD hh:mm:ss");
    commandLine.add_option("--seed", options.seed, "Seeds the random source");
    commandLine.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = ReadSize(text); }, "WIDTHxHEIGHT in pixels");
    commandLine.add_option("--assets", options.assets, "Files that hide the game's own")->check(CLI::ExistingDirectory);
    commandLine.add_option("--config", options.config, "Further settings");
    commandLine.add_flag("--show", options.show, "Open the window");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Driver driver(options);
        const bool allDone = RunScript(driver, std::cin, std::cout);
        // Saves when the script ended without quit, and does nothing when the game is already
        // over. A failed save throws and is reported below.
        driver.Quit();
        return allDone ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "velloran-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
