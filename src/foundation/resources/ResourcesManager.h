#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/resources/AssetBundleType.h"

class AudioClip;

// A clip is shared with the voices that play it. The engine keeps everything else for the whole run.
template <class T>
using AssetHandle = std::conditional_t<std::is_same_v<T, AudioClip>, std::shared_ptr<T>, const T*>;

// Loads resources by kind and path, and keeps what it found for the rest of the process.
class ResourcesManager {
public:
    using Cache = std::map<AssetBundleType, std::map<std::string, std::any>>;

    // Null when there is no such resource. T is `Layout`, `Picture`, `SkeletonData` or `AudioClip`.
    template <class T>
    static AssetHandle<T> LoadAsset(AssetBundleType kind, std::string_view path) {
        return LoadAsset<T>(kind, NameOf(kind), path);
    }
    // `assetKey` names the unit bundle of a `Prefab_Unit`.
    template <class T>
    static AssetHandle<T> LoadAsset(AssetBundleType kind, std::string_view assetKey, std::string_view path);

    // Whether there is such an atlas. Its pixels are read when they are first drawn, also after unloading.
    static bool LoadAtlas(std::string_view name);
    static void LoadAtlasTexture(std::string_view name);
    static void UnloadAtlasTexture(std::string_view name);

    // Forgets the resources of every kind in the type's unload group.
    static void CleanCached(AssetBundleType type);
    // Forgets those of one kind if there are at least that many, and tells whether it did.
    static bool CleanCachedOverNumberOf(AssetBundleType type, int number);
    static const Cache& cachedAsset();
};
