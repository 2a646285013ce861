/*
 * Answers a request for a resource from the first source that has it: the cache, then the
 * downloaded bundles, then the built-in assets. The cache holds one map of paths per kind, with
 * each handle in a std::any, and is emptied when the asset roots change. CleanCached drops handles
 * here and closes the matching bundles in AssetManager, which keeps the handles that it has read
 * itself.
 */
#include "foundation/resources/ResourcesManager.h"

#include "engine/base/Assets.h"
#include "engine/base/Immortal.h"
#include "engine/host/Audio.h"
#include "engine/host/Host.h"
#include "engine/layout/Layout.h"
#include "engine/render/Pictures.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/resources/AssetManager.h"

namespace {

// What the asset roots that it was filled from give.
struct FollowedCache {
    ResourcesManager::Cache cache;
    std::vector<std::filesystem::path> roots;
};

ResourcesManager::Cache& TheCache() {
    FollowedCache& followed = Immortal<FollowedCache>();
    // Every access to the cache passes this check, so a change of roots takes effect at the next
    // use.
    if (followed.roots != Assets::Roots()) {
        followed.roots = Assets::Roots();
        followed.cache.clear();
    }
    return followed.cache;
}

template <class T>
AssetHandle<T> LoadBuiltIn(const std::string& path);

template <>
const Layout* LoadBuiltIn<Layout>(const std::string& path) {
    return Layout::Find(path);
}

template <>
const Picture* LoadBuiltIn<Picture>(const std::string& path) {
    return Pictures::Find(path);
}

template <>
const SkeletonData* LoadBuiltIn<SkeletonData>(const std::string& path) {
    return SkeletonData::Find(path);
}

template <>
std::shared_ptr<AudioClip> LoadBuiltIn<AudioClip>(const std::string& path) {
    const auto file = Assets::Find("audio/" + path + ".ogg");
    return file && TheHost().audio ? TheHost().audio->Load(*file, path) : nullptr;
}

template <class T>
AssetHandle<T> LoadFromBundles(AssetBundleType kind, std::string_view unitName, const std::string& path) {
    AssetManager* bundles = kind == AssetBundleType::None ? nullptr : AssetManager::Instance();
    if (!bundles) return nullptr;
    // A unit's own bundle goes first; the bundle registered for the whole kind is the fallback.
    if (kind == AssetBundleType::Prefab_Unit) {
        if (auto asset = bundles->GetUnitAsset<T>(unitName, path)) return asset;
    }
    return bundles->GetAsset<T>(kind, path);
}

}  // namespace

template <class T>
AssetHandle<T> ResourcesManager::LoadAsset(AssetBundleType kind, std::string_view assetKey, std::string_view path) {
    const std::string key = Replace(path, "\\", "/");
    auto& cache = TheCache()[kind];
    if (const auto entry = cache.find(key); entry != cache.end()) {
        // The cast fails when the path was cached as another type. The resource is then loaded as
        // T and, if found, takes over the entry.
        if (const auto* cached = std::any_cast<AssetHandle<T>>(&entry->second)) return *cached;
    }
    AssetHandle<T> asset = LoadFromBundles<T>(kind, assetKey, key);
    if (!asset) asset = LoadBuiltIn<T>(key);
    // A miss is not cached, so a resource can still turn up once its bundle is registered.
    if (asset) cache[key] = asset;
    return asset;
}

// The template's body is in this file, so a further type needs a line here, its own LoadBuiltIn,
// and support in AssetBundle.
template AssetHandle<Layout> ResourcesManager::LoadAsset<Layout>(AssetBundleType, std::string_view, std::string_view);
template AssetHandle<Picture> ResourcesManager::LoadAsset<Picture>(AssetBundleType, std::string_view, std::string_view);
template AssetHandle<SkeletonData> ResourcesManager::LoadAsset<SkeletonData>(AssetBundleType, std::string_view,
                                                                             std::string_view);
template AssetHandle<AudioClip> ResourcesManager::LoadAsset<AudioClip>(AssetBundleType, std::string_view,
                                                                       std::string_view);

bool ResourcesManager::LoadAtlas(std::string_view name) {
    return Pictures::HasAtlas(name);
}

void ResourcesManager::LoadAtlasTexture(std::string_view name) {
    // Which density is drawn depends on the window and on the camera's zoom.
    for (const bool dense : {false, true}) Pictures::LoadAtlas(name, dense);
}

void ResourcesManager::UnloadAtlasTexture(std::string_view name) {
    Pictures::UnloadAtlas(name);
}

void ResourcesManager::CleanCached(AssetBundleType type) {
    // For `Prefab` this erases `Prefab` and `Prefab_Unit`; for `None`, all kinds up to
    // `Texture_Stage`.
    std::erase_if(TheCache(), [type](const auto& entry) { return IsInUnloadGroup(entry.first, type); });
    if (AssetManager::HasInstance()) AssetManager::Instance()->UnloadAssetBundle(type, false);
}

bool ResourcesManager::CleanCachedOverNumberOf(AssetBundleType type, int number) {
    auto& cache = TheCache()[type];
    // With 20 as the number, 19 entries stay and 20 are all dropped. Only this exact kind counts,
    // not its unload group.
    if (std::ssize(cache) < number) return false;
    cache.clear();
    if (type == AssetBundleType::Prefab_Unit && AssetManager::HasInstance()) {
        AssetManager::Instance()->UnloadUnitAssetBundle(false);
    }
    return true;
}

const ResourcesManager::Cache& ResourcesManager::cachedAsset() {
    return TheCache();
}
