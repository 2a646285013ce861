#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "platform/Notices.h"
#include "platform/Settings.h"
#include "tests/support/Environment.h"
#include "tests/support/PlayTest.h"
#include "ui/localisation/LangPack.h"

namespace {

using testing::_;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// What stands in the way of the save after a run, which the next start mends.
struct Trouble {
    const char* name;
    void (*cause)(const std::filesystem::path& folder);
};

void PrintTo(const Trouble& trouble, std::ostream* out) {
    *out << trouble.name;
}

const Trouble kTroubles[] = {
    {"Damaged",
     [](const std::filesystem::path& folder) {
         std::ofstream(folder / "junk") << "not a database";
         rename(folder / "junk", folder / "save.db");
     }},
    // Nothing is set aside then.
    {"Missing",
     [](const std::filesystem::path& folder) {
         remove(folder / "save.db");
         remove(folder / "save.db-wal");
     }},
};

class SaveNotice : public PlayTest, public testing::WithParamInterface<Trouble> {};

// A kind of phone whose habits the game follows, and the size of its screen.
struct Phone {
    const char* kind;
    IVec2 size;
};

// Plays as the phone of its parameter, and gives the setting back afterwards.
class FailingSave : public PlayTest, public testing::WithParamInterface<Phone> {
protected:
    FailingSave() : mKind(Settings::GetString("platform_kind")) {}
    ~FailingSave() override { Settings::Set("platform_kind", mKind); }

private:
    std::string mKind;
};

}  // namespace

// The driver draws a frame only for a shot, so a run without one is a game that ends before its banner shows, and a run
// with a shot at once is one that ends before the player can have read it.
TEST_P(SaveNotice, IsToldAtEachStartUntilTheBannerHasShownIt) {
    EarlierRun([&] {
        Game().Quit();
        GetParam().cause(DataFolder());
    });
    const auto run = [this](std::optional<double> drawnAfter) {
        // This process starts on the save after each run, and what it is told would be inherited by the next.
        Notices::Take();
        EarlierRun([&] {
            Start("Showcase");
            EXPECT_THAT(Game().NoticeText(), HasSubstr("last good copy"));
            if (drawnAfter) {
                Wait(*drawnAfter);
                Shot("SaveNotice");
            }
        });
    };
    run(std::nullopt);
    run(0);
    run(0.5);
    run(4);
    Start("Showcase");
    EXPECT_EQ(Game().NoticeText(), "");
}

INSTANTIATE_TEST_SUITE_P(Save, SaveNotice, testing::ValuesIn(kTroubles), testing::PrintToStringParamName());

// Saving may fail for the rest of a session, and its banner stays all that time: it must leave the balances in sight,
// and all the buttons of the street within reach, in every language. The output of the test would be lost with the
// disk, so it is checked once the disk has room again.
TEST_P(FailingSave, TheBannerLeavesTheStreetsInterfaceInSight) {
    Settings::Set("platform_kind", GetParam().kind);
    UseScreenSize(GetParam().size);
    LoadSave("young");
    Start("Game");
    Wait(1);
    const Rect screen{Vec2(0), Vec2(GetParam().size)};
    // What the banner hides of the interface, or that it is missing or reaches past the screen, by language.
    std::map<std::string, std::vector<std::string>> faults;
    std::string failing;
    std::vector<std::string> popups;
    {
        FullDisk full;
        Stored::SetInt64(Config::SAVE_GOLD_KEY, 6000);
        WaitUntil([&] { return !Game().NoticeText().empty(); });
        failing = Game().NoticeText();
        for (int language = 0; language < kLanguageCount; ++language) {
            LangPack::ChangeLangType(static_cast<LangType>(language));
            Wait(0.1);
            Game().Draw();
            const Rect banner = Game().NoticeBox();
            std::vector<std::string>& found = faults[std::string(NameOf(static_cast<LangType>(language)))];
            if (banner.Size().y <= 0) found.push_back("no banner");
            if (banner.Intersection(screen) != banner) found.push_back("the edge of the screen");
            for (const SeenTarget& target : ReachableTargets()) {
                if (target.path.find("/Hud/") != std::string::npos && banner.Overlaps(target.rect)) {
                    found.push_back(target.path);
                }
            }
            for (const SeenLabel& label : VisibleLabels()) {
                if (label.path.find("/Hud/") != std::string::npos && banner.Overlaps(label.rect)) {
                    found.push_back(label.path);
                }
            }
        }
        LangPack::ChangeLangType(LangType::ENG);
        Tap("onClickGoldPlus");
        Wait(0.6);
        popups = Popups();
    }
    EXPECT_THAT(failing, HasSubstr("cannot be saved"));
    EXPECT_THAT(faults, Each(Pair(_, IsEmpty())));
    EXPECT_THAT(popups, ElementsAre("ShopPopup"));
    Shot(fmt::format("SaveFailing-{}-{}x{}", GetParam().kind, GetParam().size.x, GetParam().size.y));
}

INSTANTIATE_TEST_SUITE_P(PhonesAndAWindow, FailingSave,
                         testing::Values(Phone{"Android", {640, 1136}}, Phone{"iOS", {591, 1280}},
                                         Phone{"Android", {1400, 900}}),
                         [](const auto& info) {
                             return fmt::format("{}{}x{}", info.param.kind, info.param.size.x, info.param.size.y);
                         });
