/*
 * Writes small JSON files, lays them over the settings in force and checks either the changed
 * values or the wording of the refusal. A refusal is an AssetError that names the file, plus the
 * line when the content is at fault.
 */
#include "platform/Settings.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Assets.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace {

// The folder object ends with this call, so Override must have read the file before it returns.
// Its exceptions pass through to the caller.
void OverrideWith(std::string_view text) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "mine.json", text);
    Settings::Override(folder.Path() / "mine.json");
}

}  // namespace

TEST(Settings, AUsersFileChangesOnlyItsOwnKeys) {
    EXPECT_EQ(Device::Kind(), PlatformKind::Android);
    OverrideWith(R"({"platform_kind": "iOS"})");
    EXPECT_EQ(Device::Kind(), PlatformKind::IOS);
    EXPECT_FALSE(Settings::GetBool("developer_panel"));
}

TEST(Settings, ABrokenFileIsRefusedWholeAndThePlaceIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\"developer_panel\": true,\n\n oops}", "mine.json:3: this is not valid JSON"},
        {"{\"developer_panel\": true,\n\"zoom\": 1}", "mine.json:2: \"zoom\" is not a setting"},
        {"{\n\"developer_panel\": 1}", "mine.json:2: \"developer_panel\" must be true or false"},
        {"{\"cloud_dir\": null}", "mine.json:1: \"cloud_dir\" must be"},
        {"[]", "mine.json:1: the settings must be one JSON object"},
        {"", "mine.json:1: this is not valid JSON"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { OverrideWith(text); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
    }
    // Two of the refused files turn this on ahead of their fault, so applying keys one by one
    // would show here.
    EXPECT_FALSE(Settings::GetBool("developer_panel"));
}

TEST(Settings, AFileThatCannotBeReadIsRefusedWithTheReason) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "file";
    WriteFileAtomically(file, "{}");
    // On Linux a folder can be opened for reading and fails at the read itself, so both steps have
    // to report their reason.
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {folder.Path() / "missing.json", "No such file or directory"},
        {folder.Path(), "Is a directory"},
        {file / "settings.json", "Not a directory"},
    };
    for (const auto& [path, reason] : cases) {
        EXPECT_THAT([&] { Settings::Override(path); },
                    testing::ThrowsMessage<AssetError>(fmt::format("{}: cannot be read ({})", path.string(), reason)));
    }
}
