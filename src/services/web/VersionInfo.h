#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"

class JSONObject;

namespace Brelvane {

enum class AssetType { Table, AssetBundle, None };
ENUM_NAMES(AssetType, "Table", "AssetBundle", "None");

// The version of one table or bundle, and where to get it.
struct PatchInfo {
    AssetType patchType;
    std::string name;
    std::string url;
    std::string version;

    bool operator==(const PatchInfo&) const = default;
};

// The versions of all that can be downloaded, as the server lists them or as the cache folder remembers them.
class VersionInfo {
public:
    static std::filesystem::path fullPath();
    static PatchInfo ConvertPatchInfo(AssetType type, const JSONObject& data);

    // Both throw `std::invalid_argument` at an unknown type or a repeated name, and keep the entries before it.
    void Load();
    void Import(const JSONObject& data);
    // False, with the old file still in place, when the disk refused.
    bool Save() const;

    // Their names are unique.
    const std::vector<PatchInfo>& patchInfos() const { return mPatchInfos; }

private:
    void Add(PatchInfo info);

    std::vector<PatchInfo> mPatchInfos;
};

namespace PatchManager {

// Replaces the remembered versions by those in the server's reply.
void CheckPatch(const JSONObject& data);

}  // namespace PatchManager

}  // namespace Brelvane
