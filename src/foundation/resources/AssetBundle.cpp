/*
 * Reads typed resources out of one zip archive. LoadAsset picks the Read specialisation for the
 * type, which adds the folder and the extension to the name, decodes the entry and returns a
 * handle. Layouts, pictures and skeletons go through Keep, which owns them from then on, so their
 * plain pointers outlive the bundle. A clip is shared instead, and is loaded from a file in the
 * cache folder.
 */
#include "foundation/resources/AssetBundle.h"

#include "engine/base/Immortal.h"
#include "engine/base/Logging.h"
#include "engine/host/Audio.h"
#include "engine/host/Host.h"
#include "engine/layout/Layout.h"
#include "engine/render/Pictures.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/util/Encoding.h"
#include "platform/Files.h"
#include "platform/UserFolders.h"
#include "platform/ZipArchive.h"

namespace {

// Nodes point at their resources without owning them.
template <class T>
const T* Keep(std::shared_ptr<const T> asset) {
    // The vector may move its elements as it grows, but only the shared pointers move, so
    // addresses given out earlier stay valid.
    return Immortal<std::vector<std::shared_ptr<const T>>>().emplace_back(std::move(asset)).get();
}

template <class T>
AssetHandle<T> Read(const ZipArchive& archive, const std::string& name);

template <>
const Layout* Read<Layout>(const ZipArchive& archive, const std::string& name) {
    const auto xml = archive.Read("layouts/" + name + ".xml");
    if (!xml) return nullptr;
    auto layout = std::make_shared<const Layout>(name, *xml);
    layout->Check();
    return Keep(std::move(layout));
}

template <>
const Picture* Read<Picture>(const ZipArchive& archive, const std::string& name) {
    const auto png = archive.Read("pictures/" + name + ".png");
    return png ? Keep(Pictures::Decode(*png)) : nullptr;
}

template <>
const SkeletonData* Read<SkeletonData>(const ZipArchive& archive, const std::string& name) {
    const auto text = archive.Read("skeletons/" + name + ".skel");
    return text ? Keep(std::make_shared<const SkeletonData>(SkeletonData::Parse(*text, name))) : nullptr;
}

template <>
std::shared_ptr<AudioClip> Read<AudioClip>(const ZipArchive& archive, const std::string& name) {
    const auto ogg = archive.Read("audio/" + name + ".ogg");
    if (!ogg || !TheHost().audio) return nullptr;
    // The speaker plays from files.
    const std::filesystem::path file = UserFolders::Cache() / "sounds" / (Util::MD5(name) + ".ogg");
    // The digest in the file's name keeps it flat even when the resource's name has slashes in it.
    return WriteFileAtomically(file, *ogg) ? TheHost().audio->Load(file, name) : nullptr;
}

}  // namespace

std::unique_ptr<AssetBundle> AssetBundle::Open(std::string bytes) {
    auto archive = ZipArchive::Open(std::move(bytes));
    return archive ? std::make_unique<AssetBundle>(std::move(archive)) : nullptr;
}

AssetBundle::AssetBundle(std::unique_ptr<ZipArchive> archive) : mArchive(std::move(archive)) {}
AssetBundle::~AssetBundle() = default;

template <class T>
AssetHandle<T> AssetBundle::LoadAsset(const std::string& name) const {
    // A decoder that throws costs only that one resource: the error is logged and the caller gets
    // the same null as for a missing entry.
    try {
        return Read<T>(*mArchive, name);
    } catch (const std::exception& error) {
        LogError(error.what());
        return nullptr;
    }
}

// The template's body is in this file, so each type that callers may load needs a Read
// specialisation and a line here.
template AssetHandle<Layout> AssetBundle::LoadAsset<Layout>(const std::string&) const;
template AssetHandle<Picture> AssetBundle::LoadAsset<Picture>(const std::string&) const;
template AssetHandle<SkeletonData> AssetBundle::LoadAsset<SkeletonData>(const std::string&) const;
template AssetHandle<AudioClip> AssetBundle::LoadAsset<AudioClip>(const std::string&) const;
