#include "services/web/VersionInfo.h"

#include "engine/base/Assets.h"
#include "engine/base/Logging.h"
#include "foundation/JSONObject.h"
#include "foundation/Util.h"
#include "foundation/resources/AssetManager.h"
#include "platform/Files.h"

namespace {

constexpr const char* kStoredList = "VersionInfo";

std::vector<JSONObject> Entries(const JSONObject& data, std::string_view list) {
    return data.GetJSONList(list).value_or(std::vector<JSONObject>());
}

}  // namespace

namespace Brelvane {

std::filesystem::path VersionInfo::fullPath() {
    return AssetManager::AssetPath() / "VersionInfo";
}

PatchInfo VersionInfo::ConvertPatchInfo(AssetType type, const JSONObject& data) {
    return {type, data.GetString("name"), data.GetString("url"), data.GetString("version")};
}

void VersionInfo::Load() {
    const auto text = ReadFile(fullPath());
    if (text) LogInfo("text : " + *text);
    Import(JSONObject(text.value_or("")));
}

void VersionInfo::Import(const JSONObject& data) {
    mPatchInfos.clear();
    if (data.Has(kStoredList)) {
        for (const JSONObject& entry : Entries(data, kStoredList)) {
            Add(ConvertPatchInfo(Util::Parse<AssetType>(entry.GetString("patchType")), entry));
            LogInfo(mPatchInfos.back().name);
        }
        return;
    }
    for (const JSONObject& entry : Entries(data, "entityVersions")) Add(ConvertPatchInfo(AssetType::Table, entry));
    for (const JSONObject& entry : Entries(data, "assetVersions")) Add(ConvertPatchInfo(AssetType::AssetBundle, entry));
}

void VersionInfo::Add(PatchInfo info) {
    if (std::ranges::count(mPatchInfos, info.name, &PatchInfo::name) > 0) {
        throw std::invalid_argument("The name \"" + info.name + "\" is listed twice");
    }
    mPatchInfos.push_back(std::move(info));
}

bool VersionInfo::Save() const {
    Json::List entries;
    for (const auto& [type, name, url, version] : mPatchInfos) {
        entries.push_back(Json::Map{{"patchType", NameOf(type)}, {"name", name}, {"url", url}, {"version", version}});
    }
    return WriteFileAtomically(fullPath(), Json(Json::Map{{kStoredList, std::move(entries)}}).Dump());
}

void PatchManager::CheckPatch(const JSONObject& data) {
    VersionInfo().Load();
    VersionInfo current;
    current.Import(data);
    if (!current.Save()) LogError("Cannot write the version file");
}

}  // namespace Brelvane
