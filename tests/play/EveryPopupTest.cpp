#include "engine/base/Assets.h"
#include "engine/base/Text.h"
#include "engine/host/Host.h"
#include "engine/host/Typesetter.h"
#include "engine/widgets/Label.h"
#include "foundation/PrefsManager.h"
#include "player/tutorial/TutorialTable.h"
#include "tests/support/PlayTest.h"
#include "tools/tour/Tour.h"

namespace {

class InEveryLanguage : public PlayTest, public testing::WithParamInterface<int> {
protected:
    InEveryLanguage() {
        LoadSave("rich");
        PrefsManager::SetLangType(static_cast<LangType>(GetParam()));
        Start("Game");
    }
};

// The fixture fails on any missing picture, sound, key or glyph, and on any text that does not fit.
TEST_P(InEveryLanguage, EveryPopupOpensWithoutAProblem) {
    for (const Tour::Stop& stop : Tour::PopupStops()) {
        stop.open();
        Wait(0.7);
        EXPECT_TRUE(!Popups().empty() || stop.name == "SleepModePopup") << stop.name;
        // Also those that are scrolled out of sight.
        for (Label* label : Node::Root().GetAllBelow<Label>()) {
            if (label->IsRunning()) label->Size();
        }
        Tour::CloseAll();
    }
}

// Its buildings are all at the top grade, which the remodel popups are never shown for.
TEST_F(PlayTest, EveryPopupOpensWithoutAProblemOnAFullSeventhStreet) {
    LoadSave("full");
    Start("Game");
    for (const Tour::Stop& stop : Tour::PopupStops()) {
        // There is no street after the seventh.
        if (stop.name == "BuyStreetPopup") continue;
        stop.open();
        Wait(0.7);
        Tour::CloseAll();
    }
}

TEST_P(InEveryLanguage, EveryTutorialTextFitsItsBox) {
    Label& words = *Node::Root().Find("steps/words")->Get<Label>();
    for (const TutorialData& step : TutorialTable::Datas()) {
        words.SetText(step.descript());
        words.Size();
    }
}

INSTANTIATE_TEST_SUITE_P(Content, InEveryLanguage, testing::Range(0, kLanguageCount));

TEST_F(PlayTest, NoTextOfAnyTableIsEmptyOrLacksAGlyph) {
    for (const std::string& file : Assets::List("tables")) {
        const std::string table = Assets::ReadText(file).value();
        const auto lines = Split(Trim(table), '\n');
        const auto header = Split(lines.front(), '\t');
        for (const std::string_view line : std::span(lines).subspan(1)) {
            const auto cells = Split(line, '\t');
            for (size_t i = 0; i < header.size(); ++i) {
                if (!header[i].starts_with("Name") && !header[i].starts_with("Desc") && !file.ends_with("Langs.tsv"))
                    continue;
                ASSERT_LT(i, cells.size()) << file << ": " << line;
                EXPECT_FALSE(cells[i].empty()) << file << ": " << cells.front() << " " << header[i];
                EXPECT_FALSE(TheHost().typesetter->Shape(cells[i], 20, 0, TextAlign::Left).lacksGlyph) << cells[i];
            }
        }
    }
}

}  // namespace
