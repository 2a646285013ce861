#include "Packer.h"

#include <atomic>
#include <future>
#include <sstream>
#include <thread>

#include "Cache.h"
#include "Pictures.h"
#include "Sounds.h"

namespace packer {
namespace {

// The key of every file that the packer has put into the output folder. It removes no other file.
using Manifest = std::map<std::string, std::string>;
constexpr const char* kManifestName = ".manifest";
constexpr const char* kUnknownKey = "?";

Manifest ReadManifest(const fs::path& output) {
    Manifest manifest;
    if (!fs::exists(output / kManifestName)) return manifest;
    std::string text = ReadFile(output / kManifestName);
    // A line without its end was cut short by an older packer, and may name a folder or a stranger's file.
    text.erase(text.find_last_of('\n') + 1);
    std::istringstream lines(text);
    for (std::string key, path; std::getline(lines, key, ' ') && std::getline(lines, path);) manifest[path] = key;
    return manifest;
}

// Whole or not at all, as the next run removes every file that the manifest names and no source makes.
void WriteManifest(const fs::path& output, const Manifest& manifest) {
    std::string lines;
    for (const auto& [path, key] : manifest) lines += key + ' ' + path + '\n';
    const ScratchFolder scratch(output);
    WriteFile(scratch / kManifestName, lines);
    fs::rename(scratch / kManifestName, output / kManifestName);
}

template <typename Item, typename Work>
void InParallel(const std::vector<Item>& items, const Work& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index; (index = next++) < items.size();) work(items[index]);
        });
    }
    for (auto& worker : workers) worker.get();
}

// Everything but the art and the audio is used as it is written.
Outputs PlanCopies(const fs::path& source) {
    Outputs outputs;
    for (const fs::path& file : ListFiles(source)) {
        const std::string path = file.lexically_relative(source);
        if (path.starts_with("art/") || path.starts_with("audio/")) continue;
        outputs.emplace(path, FixedContent(file, ReadFile(file)));
    }
    return outputs;
}

// A name from a source, such as a symbol's id, must not lead the packer to write or remove files elsewhere.
bool StaysInside(const std::string& path) {
    const fs::path normal = fs::path(path).lexically_normal();
    return normal.is_relative() && normal != "." && *normal.begin() != "..";
}

// Replaces the file in one step, as a running game may be reading it.
void Install(const fs::path& file, const fs::path& target) {
    const ScratchFolder scratch(target.parent_path());
    fs::copy_file(file, scratch / "copy");
    fs::rename(scratch / "copy", target);
}

}  // namespace

size_t Pack(const fs::path& source, const fs::path& output, const fs::path& cacheFolder) {
    Outputs outputs = PlanCopies(source);
    outputs.merge(PlanPictures(source / "art"));
    outputs.merge(PlanSounds(source / "audio"));
    for (const auto& [path, product] : outputs) {
        if (!StaysInside(path)) throw FileError(product.source, "would be packed outside the output folder as " + path);
    }

    Manifest manifest = ReadManifest(output);
    std::erase_if(manifest, [&](const auto& entry) {
        const bool stale = !outputs.contains(entry.first);
        if (stale && StaysInside(entry.first)) fs::remove(output / entry.first);
        return stale;
    });

    const Cache cache(cacheFolder);
    std::vector<std::string> outdated;
    std::vector<const Product*> ingredients;
    for (const auto& [path, product] : outputs) {
        if (manifest[path] == product.key && fs::exists(output / path)) continue;
        manifest[path] = kUnknownKey;  // in case this run is cut short
        outdated.push_back(path);
        if (cache.Holds(product)) continue;
        for (const Product& ingredient : product.ingredients) ingredients.push_back(&ingredient);
    }
    WriteManifest(output, manifest);
    if (outdated.empty()) return 0;

    InParallel(ingredients, [&](const Product* ingredient) { cache.Fetch(*ingredient); });
    InParallel(outdated, [&](const std::string& path) { Install(cache.Fetch(outputs.at(path)), output / path); });

    for (const std::string& path : outdated) manifest[path] = outputs.at(path).key;
    WriteManifest(output, manifest);
    return outdated.size();
}

}  // namespace packer
