#pragma once

#include <deque>
#include <filesystem>
#include <functional>

#include "foundation/UI_Singleton.h"
#include "foundation/resources/AssetBundle.h"

// The downloaded bundles, which go before the built-in resources, and the queue that fetches them.
class AssetManager final : public UI_Singleton<AssetManager> {
public:
    enum class AssetType { Table, AssetBundle };
    enum class Result { TimedOut = -1, Failed = 0, Done = 1 };
    using Progress = std::function<void(float)>;
    using Completion = std::function<void(Result)>;

    // A file to be had from a server.
    struct AssetBundleRef {
        AssetType assetType;
        // A plain file name without its extension.
        std::string assetName;
        std::string strUrl;
        // The file's MD5 in lower-case digits.
        std::string version;
    };

    // Where downloaded files lie.
    static std::filesystem::path AssetPath();

    // Both open the file on first use. Null for a name that is not registered, and for a damaged file.
    const AssetBundle* LoadAssetBundle(std::string_view key) { return Open(Find(m_assets, key)); }
    const AssetBundle* LoadUnitAssetBundle(std::string_view unitName) { return Open(Find(m_unitAssets, unitName)); }

    template <class T>
    AssetHandle<T> GetAsset(AssetBundleType kind, std::string_view assetName) {
        return Get<T>(Find(m_assets, NameOf(kind)), assetName);
    }
    template <class T>
    AssetHandle<T> GetUnitAsset(std::string_view unitName, std::string_view assetName) {
        return Get<T>(Find(m_unitAssets, unitName), assetName);
    }

    // The bundles stay registered. With `unloadAll`, what was read from them is forgotten too.
    void UnloadAssetBundle(std::string_view key, bool unloadAll);
    void UnloadAssetBundle(AssetBundleType type, bool unloadAll);
    void UnloadUnitAssetBundle(bool unloadAll);

    // Registers the file, after fetching it unless the cache holds that version. The download times out once it has
    // made no progress for `waitingTime` seconds.
    void LoadAsset(AssetBundleRef entry, Progress progress, Completion complete, float waitingTime);

    void OnCreate() override;
    void OnApplicationQuit() override;

private:
    struct Registered {
        std::filesystem::path path;
        std::unique_ptr<AssetBundle> assetBundle = nullptr;
        std::map<std::string, std::any> loaded = {};

        void Unload(bool unloadAll);
    };
    using Registry = std::map<std::string, Registered>;

    struct Download {
        AssetBundleRef entry;
        Progress progress;
        Completion complete;
        float waitingTime;
    };

    static Registered* Find(Registry& registry, std::string_view name);
    static const AssetBundle* Open(Registered* registered);
    template <class T>
    static AssetHandle<T> Get(Registered* registered, std::string_view assetName);

    void StartNextDownload();
    Routine DownRequestProgress(Download download);
    Result Store(const AssetBundleRef& entry, std::string_view bytes);
    Result Register(const AssetBundleRef& entry);
    Result RegisterUnits(const std::filesystem::path& pack);

    Registry m_assets;
    Registry m_unitAssets;
    std::deque<Download> m_assetDownQueue;
    bool m_isDownloading = false;
};

template <class T>
AssetHandle<T> AssetManager::Get(Registered* registered, std::string_view assetName) {
    const AssetBundle* bundle = Open(registered);
    if (!bundle) return nullptr;
    const std::string name = Replace(assetName, "\\", "/");
    std::any& kept = registered->loaded[name];
    if (const auto* asset = std::any_cast<AssetHandle<T>>(&kept)) return *asset;
    return kept.emplace<AssetHandle<T>>(bundle->LoadAsset<T>(name));
}
