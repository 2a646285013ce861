/*
 * Checks the street map and the screens around it: buying the second street, being refused,
 * finding the street in play, the property ranking and its calculation, and the look of these
 * popups in each language. The purchase tests build a street with a chosen amount of gold and
 * number of shops, then press the real buttons and look at the gold spent and the stored street.
 * The others start from a richer save and compare the texts shown.
 */
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "screens/street/hud/GameUI.h"
#include "tests/support/SpendingTest.h"
#include "ui/localisation/LangPack.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Must match the price in the game's data, as the purchase test expects exactly this to be spent.
constexpr int64_t kSecondStreetPrice = 1'500'000;

class StreetMap : public SpendingTest {
protected:
    // Enters the first street with that many coffee shops, and opens the offer of the second.
    void OpenOffer(int64_t gold, int buildings) {
        // The save supplies everything except the buildings, gold and slots, which are overwritten
        // before the game is entered.
        LoadSave("young");
        Json::List records;
        for (int i = 0; i < buildings; ++i) {
            // Shops fill the two sides in turn: numbers 0 and 1 take slot 0 at the bottom and top,
            // and number 4 takes slot 2 at the bottom. That way no two share a place, and the keys
            // differ too.
            records.push_back(Json::Map{{"ID", 1},
                                        {"SlotIndex", i / 2},
                                        {"Direction", i % 2 == 0 ? "Bottom" : "Top"},
                                        {"UniqueKey", i + 1},
                                        {"GoldLevel", 0},
                                        {"SeatLevel", 0},
                                        {"WatingLevel", 0},
                                        {"mGradeLevel", 1},
                                        {"mBuildTime", "03/01/2031 09:00:00"},
                                        {"IsOperateBuilding", true}});
        }
        Stored::SetJson(Config::SAVE_STREET_BUILDING_KEY, records);
        EnterWith(gold, "set SAVE_BUILDING_SLOT_KEY text 3/3");
        Tap("Click_MapPopup");
        // Entries of the map count from 0, so index 1 is the second street, while the stored
        // street number counts from 1.
        Tap("street[1]/buy");
    }
};

TEST_F(StreetMap, TheSecondStreetIsPaidOnceAndWelcomesThePlayer) {
    // Gold for three purchases, so that a second tap would really be charged if the game let it
    // through.
    OpenOffer(3 * kSecondStreetPrice, 5);
    Look("street-buy");
    EXPECT_EQ(Text("BuyStreetPopup/condition"), "Complete 5 buildings (5/5)");
    // The point is kept, since the button may be gone by the second tap.
    const Vec2 buy = Targets("Click_BuyStreet").at(0).point;
    Tap(buy);
    Tap(buy);
    EXPECT_EQ(Spent(), kSecondStreetPrice);
    EXPECT_EQ(Prefs::GetInt(Config::SAVE_SELECT_STREET_KEY), 2);

    WaitUntil([&] { return Shows("Welcome to Maple Avenue!"); });
    Look("street-welcome");
    EXPECT_TRUE(Shows("150%"));
    Tap("StreetOpenPopup/ok");
    // Spent counts from its previous call, so this covers the welcome popup alone: closing it
    // costs nothing.
    EXPECT_EQ(Spent(), 0);
}

struct Shortfall {
    int64_t gold;
    int buildings;
    const char* warning;

    // Lets the test framework name a failing case by its warning.
    friend std::ostream& operator<<(std::ostream& out, const Shortfall& lack) { return out << lack.warning; }
};

class StreetMapRefusal : public StreetMap, public testing::WithParamInterface<Shortfall> {};

// The refusal must give the right reason, and neither the gold nor the selected street may change.
TEST_P(StreetMapRefusal, SaysWhatIsMissingAndChangesNothing) {
    OpenOffer(GetParam().gold, GetParam().buildings);
    Tap("Click_BuyStreet");
    Wait(0.5);
    EXPECT_TRUE(Shows(LangPack::Get(GetParam().warning)));
    EXPECT_EQ(Spent(), 0);
    EXPECT_EQ(Prefs::GetInt(Config::SAVE_SELECT_STREET_KEY), 1);
}

// The street asks for 1,500,000 gold and five buildings. The cases lack gold, lack one building,
// and lack both, which has a warning of its own.
constexpr Shortfall kShortfalls[] = {{1000, 5, "AlertManager_GoldLack"},
                                     {2 * kSecondStreetPrice, 4, "AlertManager_BuildingSlot_W"},
                                     {1000, 4, "AlertManager_BothFail"}};
INSTANTIATE_TEST_SUITE_P(, StreetMapRefusal, testing::ValuesIn(kShortfalls));

TEST_F(StreetMap, ScrollsToTheStreetBeingPlayedAndHidesThoseBeyondTheNext) {
    LoadSave("rich");
    EnterGame();
    Tap("Click_MapPopup");
    // Gives the map time to scroll by itself before the entries are looked at.
    Wait(2.5);
    Look("map");
    EXPECT_TRUE(CanTap("street[4]/buy"));
    EXPECT_EQ(Text("street[3]/profit/value"), "+280%");
    EXPECT_EQ(Text("street[3]/plots/value"), "13");
    // Street 3 is being played and 4 is on sale, so 5 is the first whose name stays hidden.
    EXPECT_EQ(Text("street[5]/name"), "???");
    EXPECT_THAT(Text("street[5]/condition"), testing::HasSubstr("Snowbell Square"));
    // Entering the street already in play just closes the map.
    Tap("street[3]/enter");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(StreetMap, TheRankingPlacesThePlayerAndTheCalculationListsEachStreet) {
    LoadSave("rich");
    // One number per street, divided by slashes, in the order in which the calculation lists them.
    EnterWith(0, "set SAVE_MYPROPERTY_POINT text 600000/0/5000/0/0/0/0\nset SAVE_MYPROPERTY_RANK int 2");
    GameUI::Instance()->POP_PropertyRanking();
    Look("ranking");
    const auto names = Texts("places/name");
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(names[1], "You [Rising Star]");
    // Kept to compare with the total of the calculation, so that both screens must agree on the
    // player's points.
    const std::string total = Texts("places/points").at(1);

    Tap("Click_CalculateBtn");
    Look("property");
    // A stored 0 shows as a dash, except for the fourth street: it is the one being played, and
    // its worth must appear although 0 is stored.
    EXPECT_THAT(Texts("streets/points"), ElementsAre("600,000", "-", "5,000", testing::Ne("-"), "-", "-", "-"));
    EXPECT_EQ(Text("total/value"), total);
}

TEST_F(StreetMap, EveryScreenReadsWellInEveryLanguage) {
    LoadSave("rich");
    EnterGame();
    for (size_t index = 0; index < kLanguageCount; ++index) {
        const auto language = static_cast<LangType>(index);
        LangPack::ChangeLangType(language);
        // The back key closes the popup on top, so the calls must follow the order in which popups
        // lie: the offer and the calculation close first, then the map beneath them.
        const auto readAndClose = [&](const std::string& screen) {
            Wait(0.5);
            EXPECT_THAT(Texts(screen + "/title"), testing::SizeIs(1));
            if (language == LangType::GER) Shot(screen + "-GER");
            PressBack();
        };
        Tap("Click_MapPopup");
        Wait(2.5);
        Tap("street[4]/buy");
        readAndClose("BuyStreetPopup");
        Tap("Click_CalculatePopup");
        readAndClose("CalculatePropertyPopup");
        readAndClose("StreetMapPopup");
        GameUI::Instance()->POP_PropertyRanking();
        readAndClose("PropertyRankingPopup");
        GameUI::Instance()->POP_StreetOpen();
        readAndClose("StreetOpenPopup");
    }
}

}  // namespace
