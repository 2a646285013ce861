#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/resources/AssetBundleType.h"

// Loads resources by kind and path, and keeps what it found for the rest of the process.
class ResourcesManager {
public:
    using Cache = std::map<AssetBundleType, std::map<std::string, std::any>>;

    // Null when there is no such resource. T is `AudioClip`.
    template <class T>
    static std::shared_ptr<T> LoadAsset(AssetBundleType kind, std::string_view path) {
        return LoadAsset<T>(kind, NameOf(kind), path);
    }
    // `assetKey` names the unit bundle of a `Prefab_Unit`.
    template <class T>
    static std::shared_ptr<T> LoadAsset(AssetBundleType kind, std::string_view assetKey, std::string_view path);

    // Forgets the resources of every kind in the type's unload group.
    static void CleanCached(AssetBundleType type);
    // Forgets those of one kind if there are at least that many, and tells whether it did.
    static bool CleanCachedOverNumberOf(AssetBundleType type, int number);
    static const Cache& cachedAsset();
};
