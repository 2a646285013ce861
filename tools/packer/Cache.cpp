/*
 * Looks a product up by key, fetches its ingredients recursively, then makes it in a scratch
 * folder and renames it into place. A file found under its key is therefore complete.
 */
#include "Cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace packer {
namespace {

// Makes others wait for a product instead of making it again. It only saves work, so failing to lock is harmless.
class WorkLock {
public:
    explicit WorkLock(fs::path file)
        : mFile(std::move(file)), mDescriptor(open(mFile.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        flock(mDescriptor, LOCK_EX);
    }
    WorkLock(const WorkLock&) = delete;
    WorkLock& operator=(const WorkLock&) = delete;
    ~WorkLock() {
        unlink(mFile.c_str());
        close(mDescriptor);
    }

private:
    fs::path mFile;
    int mDescriptor;
};

}  // namespace

Cache::Cache(const fs::path& folder) : mFolder(fs::absolute(folder)) {
    fs::create_directories(mFolder);
}

bool Cache::Holds(const Product& product) const {
    return fs::exists(mFolder / product.key);
}

fs::path Cache::Fetch(const Product& product) const {
    fs::path file = mFolder / product.key;
    if (Holds(product)) return file;

    std::vector<fs::path> ingredients;
    for (const Product& ingredient : product.ingredients) ingredients.push_back(Fetch(ingredient));

    // The ingredients are fetched before this, so no lock is held while waiting for another. The
    // second look is needed because the previous holder may have made the product.
    const WorkLock lock(mFolder / (product.key + ".lock"));
    if (Holds(product)) return file;

    // Lies inside the cache folder, so the rename stays on one file system and happens in one
    // step.
    const ScratchFolder scratch(mFolder);
    try {
        product.make(scratch / "product", ingredients);
    } catch (const std::exception& error) {
        throw FileError(product.source, error.what());
    }
    fs::rename(scratch / "product", file);
    return file;
}

}  // namespace packer
