#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/Notices.h"
#include "tests/support/PlayTest.h"

using testing::HasSubstr;

namespace {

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

}  // namespace
