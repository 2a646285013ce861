/*
 * Fetches files one at a time into the asset folder and registers the bundles among them.
 * LoadAsset queues an entry, StartNextDownload starts the coroutine for the front one, and
 * DownRequestProgress takes the file from the cache or the server, checks it against the expected
 * MD5 and passes it to Register. Registering a bundle only notes its path; Open reads the file
 * when it is first asked for. Units arrive as one zip, which is unpacked into a folder of bundles
 * with a registry of their own.
 */
#include "foundation/resources/AssetManager.h"

#include <climits>

#include "engine/base/Assets.h"
#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/base/Time.h"
#include "foundation/PrefsManager.h"
#include "foundation/util/Well512.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/UserFolders.h"
#include "platform/ZipArchive.h"
#include "services/web/WWW.h"

namespace {

namespace fs = std::filesystem;
using Entry = AssetManager::AssetBundleRef;

constexpr std::string_view kLanguageTable = "lang";
// The archive of all unit bundles.
constexpr std::string_view kUnitPack = "prefab_unit";

bool IsPlainFileName(std::string_view name) {
    // The length is given because a view made from the bare literal would end before the null
    // character. Refusing a leading dot also refuses "..".
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && !name.starts_with('.') && name.find_first_of(kForbidden) == name.npos;
}

bool IsUnitPack(const Entry& entry) {
    return entry.assetName == kUnitPack;
}

// A table keeps its bare name, "prefab_unit" becomes "prefab_unit.zip", and "texture" becomes
// "texture.bundle".
fs::path FileOf(const Entry& entry) {
    fs::path file = AssetManager::AssetPath() / entry.assetName;
    if (entry.assetType == AssetManager::AssetType::Table) return file;
    return file += entry.assetName.find(kUnitPack) != std::string::npos ? ".zip" : AssetBundle::kExtension;
}

fs::path UnitFolder() {
    return AssetManager::AssetPath() / kUnitPack;
}

void ForgetUnpackedUnits() {
    // Cleared before the files go, so that a removal cut short cannot leave the flag standing for
    // a partial folder.
    PrefsManager::SetIsUnzipUnitAsset(false);
    std::error_code error;
    fs::remove_all(UnitFolder(), error);
}

bool UnpackUnits(const fs::path& pack) {
    ForgetUnpackedUnits();
    const auto archive = ZipArchive::Open(ReadFile(pack).value_or(""));
    if (!archive) return false;
    for (const std::string& name : archive->Names()) {
        if (!IsPlainFileName(name)) continue;
        const auto bytes = archive->Read(name);
        if (!bytes || !WriteFileAtomically(UnitFolder() / name, *bytes)) return false;
    }
    // Set only once every file is written; after an early return the next registration unpacks
    // again.
    PrefsManager::SetIsUnzipUnitAsset(true);
    return true;
}

bool IsCached(const Entry& entry) {
    const auto digest = Crypto::Md5OfFile(FileOf(entry));
    return digest && Crypto::ToHex(*digest) == entry.version;
}

void Discard(const Entry& entry) {
    std::error_code error;
    fs::remove(FileOf(entry), error);
    if (IsUnitPack(entry)) ForgetUnpackedUnits();
}

// No cache on the way can answer it.
std::string UniqueAddress(const std::string& url) {
    return Format("{0}{1}rnd={2}", url, url.find('?') == url.npos ? "?" : "&", Util::Rand(0, INT_MAX - 1));
}

}  // namespace

fs::path AssetManager::AssetPath() {
    return UserFolders::Cache() / "Assets";
}

void AssetManager::OnCreate() {
    GetNode().KeepAcrossScenes();
    std::error_code error;
    fs::create_directories(AssetPath(), error);
}

void AssetManager::OnApplicationQuit() {
    // The group of `None` runs up to `Texture_Stage`, so this empties the resource cache before
    // the bundles' own handles go.
    ResourcesManager::CleanCached(AssetBundleType::None);
    for (auto& [name, registered] : m_assets) registered.Unload(true);
    UnloadUnitAssetBundle(true);
}

AssetManager::Registered* AssetManager::Find(Registry& registry, std::string_view name) {
    // Only the name looked up is lowered, so a registry key has to be lower case to be found:
    // "Texture_Skill" finds "texture_skill".
    const auto found = registry.find(ToLower(name));
    return found == registry.end() ? nullptr : &found->second;
}

const AssetBundle* AssetManager::Open(Registered* registered) {
    if (!registered) return nullptr;
    if (!registered->assetBundle) registered->assetBundle = AssetBundle::Open(ReadFile(registered->path).value_or(""));
    return registered->assetBundle.get();
}

// After a plain unload, Get opens the file again but still answers from `loaded`, where the null
// of a missing resource is remembered too.
void AssetManager::Registered::Unload(bool unloadAll) {
    assetBundle.reset();
    if (unloadAll) loaded.clear();
}

void AssetManager::UnloadAssetBundle(std::string_view key, bool unloadAll) {
    if (Registered* registered = Find(m_assets, key)) registered->Unload(unloadAll);
}

void AssetManager::UnloadAssetBundle(AssetBundleType type, bool unloadAll) {
    for (int i = 0; i < EnumCount<AssetBundleType>(); ++i) {
        const auto kind = static_cast<AssetBundleType>(i);
        if (!IsInUnloadGroup(kind, type)) continue;
        if (kind == AssetBundleType::Prefab_Unit) {
            UnloadUnitAssetBundle(unloadAll);
        } else {
            UnloadAssetBundle(NameOf(kind), unloadAll);
        }
    }
}

void AssetManager::UnloadUnitAssetBundle(bool unloadAll) {
    for (auto& [name, registered] : m_unitAssets) registered.Unload(unloadAll);
}

// A refused or already registered name completes before this returns. Tables and the unit pack
// never enter m_assets, so each request for them goes through the queue and is checked against its
// version.
void AssetManager::LoadAsset(AssetBundleRef entry, Progress progress, Completion complete, float waitingTime) {
    if (!complete) complete = [](Result) {};
    if (!IsPlainFileName(entry.assetName)) return complete(Result::Failed);
    if (m_assets.contains(entry.assetName)) return complete(Result::Done);
    if (entry.assetName == kLanguageTable) entry.assetType = AssetType::Table;
    m_assetDownQueue.push_back({std::move(entry), std::move(progress), std::move(complete), waitingTime});
    StartNextDownload();
}

void AssetManager::StartNextDownload() {
    if (m_isDownloading || m_assetDownQueue.empty()) return;
    m_isDownloading = true;
    Download next = std::move(m_assetDownQueue.front());
    m_assetDownQueue.pop_front();
    StartRoutine(DownRequestProgress(std::move(next)));
}

Routine AssetManager::DownRequestProgress(Download download) {
    // `download` is taken by value and so lives in the coroutine's frame, which keeps this
    // reference good across each wait.
    const Entry& entry = download.entry;
    Result result = Result::TimedOut;
    if (IsCached(entry)) {
        result = Register(entry);
    } else {
        // For the unit pack this also drops the unpacked folder and its flag, so RegisterUnits has
        // to unpack the new file.
        Discard(entry);
        const Brelvane::WWW www(UniqueAddress(entry.strUrl));
        float reached = 0;
        for (float waited = 0; !www.isDone() && waited <= download.waitingTime;) {
            co_await NextFrame{};
            // The wait grows only in frames where the progress stands still, and starts again from
            // zero when it moves: with a limit of 10, a download that advances every 9 seconds
            // goes on.
            waited = std::exchange(reached, www.progress()) == www.progress() ? waited + Time::Delta() : 0;
            if (download.progress) download.progress(reached);
        }
        if (www.isDone()) result = www.error() ? Result::Failed : Store(entry, www.bytes());
    }
    // Lowered first, since StartNextDownload returns at once while it is set. The callback comes
    // last, when the queue has already moved on.
    m_isDownloading = false;
    StartNextDownload();
    download.complete(result);
}

AssetManager::Result AssetManager::Store(const Entry& entry, std::string_view bytes) {
    if (Crypto::ToHex(Crypto::Md5(bytes)) != entry.version) {
        LogError(Format("The download of {0} is not the expected version", entry.assetName));
        return Result::Failed;
    }
    return WriteFileAtomically(FileOf(entry), bytes) ? Register(entry) : Result::Failed;
}

AssetManager::Result AssetManager::Register(const Entry& entry) {
    if (entry.assetType == AssetType::Table) return Result::Done;
    if (IsUnitPack(entry)) return RegisterUnits(FileOf(entry));
    m_assets[entry.assetName] = {FileOf(entry)};
    return Result::Done;
}

AssetManager::Result AssetManager::RegisterUnits(const fs::path& pack) {
    if (!PrefsManager::IsUnzipUnitAsset() && !UnpackUnits(pack)) return Result::Failed;
    std::error_code error;
    for (fs::directory_iterator file(UnitFolder(), error); file != fs::end(file); file.increment(error)) {
        const std::string name = file->path().filename().string();
        if (name.find(AssetBundle::kExtension.substr(1)) == name.npos) continue;
        // "knight.bundle" is registered as "knight", the part before the first dot.
        m_unitAssets[name.substr(0, name.find('.'))] = {file->path()};
    }
    return Result::Done;
}
