#pragma once

#include <memory>
#include <string>

#include "foundation/resources/ResourcesManager.h"

class ZipArchive;

// Resources in a zip file: layouts/<name>.xml, pictures/<name>.png, skeletons/<name>.skel and audio/<name>.ogg.
class AssetBundle {
public:
    static constexpr std::string_view kExtension = ".bundle";

    // Null when the bytes are no bundle.
    static std::unique_ptr<AssetBundle> Open(std::string bytes);
    explicit AssetBundle(std::unique_ptr<ZipArchive> archive);
    ~AssetBundle();

    // Reads it anew. Null when it is missing or damaged. Like a built-in one, it stays for the rest of the run.
    template <class T>
    AssetHandle<T> LoadAsset(const std::string& name) const;

private:
    std::unique_ptr<ZipArchive> mArchive;
};
