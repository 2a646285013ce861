/*
 * Plays the landscape collection: draws, placing, levelling up, selling and the pages that explain
 * them. Enter writes the owned landscapes into the save and opens the street, and the tests then
 * tap their way through and compare the screen with what was saved. Some tests hand chosen results
 * straight to POP_ResultPop, since a draw cannot be told what to give. Spent() counts from the
 * last time it was asked, so the order of those checks matters.
 */
#include "engine/base/Format.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/Stored.h"
#include "screens/progress/gacha/ResultGachaPopup.h"
#include "screens/street/hud/GameUI.h"
#include "tests/support/StreetScreensTest.h"
#include "ui/localisation/LangPack.h"
#include "world/landscapes/LandScapeManager.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Row numbers in LandScapeTable. An OwnedLandscape written without an id is this one, which is why
// some tests leave the id out and then tap kFlowerBed.
constexpr int kFlowerBed = 1;
constexpr int kStreetLamp = 5;
constexpr int kAppleTree = 6;
constexpr int kFountain = 11;
constexpr int kTreeHouse = 20;
constexpr int kCarousel = 21;

class LandscapeScreens : public StreetScreensTest {
protected:
    // The save is loaded first, then its landscapes are replaced, and only then does EnterWith
    // open the street with this gold. The text in more holds further script lines that set stored
    // values.
    void Enter(int64_t gold, const std::vector<OwnedLandscape>& landscapes = {}, const std::string& more = {}) {
        LoadSave("young");
        Json::List records;
        for (const OwnedLandscape& land : landscapes) {
            records.push_back(Json::Map{{"ID", land.id},
                                        {"EnchantLevel", land.level},
                                        {"CurrentCount", land.pieces},
                                        {"LandSlotIndex", land.slot}});
        }
        // With no landscapes given this stores an empty list, so whatever the loaded save owned is
        // gone as well.
        Stored::SetJson(Config::SAVE_LANDSCAPE_KEY, records);
        EnterWith(gold, more);
    }
};

TEST_F(LandscapeScreens, ADrawIsPaidOnceAndItsPrizeIsPlacedInThePlotThatWasTapped) {
    Enter(20'000);
    Tap("landscapes/slot[1]/empty");
    Tap("Click_BasicGach");
    // Gold and prizes are settled by the tap, before the machine has run, so leaving in the middle
    // of the show can neither lose nor repeat a draw.
    EXPECT_EQ(Spent(), ConfigTable::BasicGachaPriceInit());
    EXPECT_EQ(SavedDraws(), 5);
    EXPECT_THAT(Events(), Contains("gacha_nor"));
    Look("gacha-basic");

    Tap("Click_Action");
    RunMachine();
    EXPECT_THAT(Popups(), ElementsAre("DecorationPopup", "BasicGachaPopup", "ResultGachaPopup"));
    EXPECT_THAT(Sounds(), Contains(testing::HasSubstr("gacha_boom")).Times(1));
    Look("gacha-result");
    // One tap for each of the five prizes, the last of which leads to the page with all of them.
    for (int result = 0; result < 5; ++result) Tap("Click_NextShowPopup");
    Look("gacha-all");
    EXPECT_EQ(Texts("all/name").size(), 5u);
    // No prize was a duplicate at the top level, so no diamonds are shown.
    EXPECT_THAT(Texts("diamonds/value"), IsEmpty());
    Tap("ResultGachaPopup/ok");
    EXPECT_THAT(Popups(), ElementsAre("DecorationPopup"));
    EXPECT_EQ(Text("basic/price"), "7,500");
    // Seeing the results through takes the mark of a new landscape off again.
    for (const LandScape& land : LandScapeManager::Instance().LandScapes()) EXPECT_FALSE(land.IsNew);

    TapCell(SavedLandscapes().front().id);
    Tap("Click_SetupBuilding");
    EXPECT_THAT(Popups(), IsEmpty());
    // Plot 1 was tapped before the draw and must be remembered through all the popups in between.
    EXPECT_EQ(SavedLandscapes().front().slot, 1);

    Tap("landscapes/slot[1]/landscape");
    Wait(0.5);
    // One that already stands in its plot can be released, but not set up again.
    EXPECT_FALSE(CanTap("Click_SetupBuilding"));
    Tap("Click_RealeaseLandScape");
    EXPECT_EQ(SavedLandscapes().front().slot, LandScape::kNoSlot);
    EXPECT_TRUE(CanTap("landscapes/slot[1]/empty"));
    // Nothing since the last question, so placing and releasing are free.
    EXPECT_EQ(Spent(), 0);
}

TEST_F(LandscapeScreens, TheRareDrawTakesATicketBeforeDiamondsAndNoDrawIsGivenOnCredit) {
    // One ticket and 100 diamonds, enough for exactly two rare draws, and no gold for a basic one.
    Enter(0, {}, "set SAVE_HEART_KEY text 1\nset SAVE_CASH_KEY text 100");
    Tap("POP_DecorationPopBtn");
    Tap("Click_BasicGach");
    Wait(0.5);
    EXPECT_TRUE(Shows(kNoGold));
    EXPECT_EQ(Spent(), 0);
    EXPECT_EQ(SavedDraws(), 0);

    // While a ticket is left the price is given in tickets; later it changes to 100 diamonds.
    EXPECT_EQ(Text("rare/price"), "-1");
    Tap("Click_RareGach");
    EXPECT_EQ(Prefs::GetString(Config::SAVE_HEART_KEY), "0");
    // The ticket paid, so the diamonds must be untouched.
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_THAT(Events(), Contains("gacha_vip_ticket"));
    Wait(3);
    Look("gacha-rare");
    FinishDraw();

    EXPECT_EQ(Text("rare/price"), "100");
    Tap("Click_RareGach");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_THAT(Events(), Contains("gacha_vip_dia"));
    FinishDraw();

    Tap("Click_RareGach");
    EXPECT_THAT(Popups(), ElementsAre("DecorationPopup", "WealthLackPopup"));
    // Two paid draws of five. Neither the basic draw refused for gold nor the third rare one added
    // any.
    EXPECT_EQ(SavedDraws(), 10);
}

TEST_F(LandscapeScreens, ALevelUpIsPaidOnceAndASaleTurnsTheLevelsIntoGold) {
    // Level 3 asks for 3 pieces, and 4 are owned: enough for one level, with one piece left over.
    Enter(100'000, {{.id = kFountain, .level = 3, .pieces = 4, .slot = 1}});
    const float buffBefore = LandScapeManager::Instance().Buff_Price();
    Tap("landscapes/slot[1]/landscape");
    Look("landscape-detail");
    EXPECT_EQ(Text("LandScapeDetailPopup/pieces"), "4/3");
    // Kept to check that the level reached gives just what was shown for it beforehand.
    const std::string promised = Text("first/next");

    Tap("LandScapeDetailPopup/upgrade");
    // The price is the one listed for the level being left, 3, not for the one reached.
    EXPECT_EQ(Spent(), LandScapeEnchantsTable::GetData(3)->EnchantPrice);
    EXPECT_THAT(SavedLandscapes(), ElementsAre(OwnedLandscape{kFountain, 4, 1, 1}));
    EXPECT_EQ(Text("first/now"), promised);
    EXPECT_GT(LandScapeManager::Instance().Buff_Price(), buffBefore);
    EXPECT_FALSE(CanTap("LandScapeDetailPopup/upgrade"));
    Look("landscape-levelled");

    // Read before the sale, which takes the levels away that the worth is counted from.
    const int64_t worth = LandScapeManager::GetSellGoldLandScape(LandScapeManager::Instance().GetLandScape(kFountain));
    Tap("Click_RemoveDecoratioin");
    Look("landscape-sale");
    Tap("Click_SellLandScape");
    Wait(1);
    EXPECT_THAT(Popups(), ElementsAre("RewardPopup"));
    PopupUI::HidePopup();
    // Gold that came in counts as negative spending.
    EXPECT_EQ(Spent(), -worth);
    // The level falls to 0, while the last piece and the plot are kept.
    EXPECT_THAT(SavedLandscapes(), ElementsAre(OwnedLandscape{kFountain, 1, 0, 1}));

    Tap("landscapes/slot[1]/landscape");
    Wait(0.5);
    // At level 0 there are no levels left to sell.
    EXPECT_FALSE(CanTap("Click_RemoveDecoratioin"));
}

TEST_F(LandscapeScreens, ALevelUpWithoutTheGoldChangesNothing) {
    // Far more pieces than needed, so gold is the only thing missing.
    const OwnedLandscape land{.level = 20, .pieces = 500};
    Enter(0, {land});
    Tap("POP_DecorationPopBtn");
    TapCell(kFlowerBed);
    // The collection was opened from the menu and not from a plot, so there is nowhere to set it
    // up.
    EXPECT_FALSE(CanTap("Click_SetupBuilding"));
    Tap("LandScapeDetailPopup/upgrade");
    Wait(0.5);
    EXPECT_TRUE(Shows(kNoGold));
    EXPECT_EQ(Spent(), 0);
    EXPECT_THAT(SavedLandscapes(), ElementsAre(land));
}

TEST_F(LandscapeScreens, ResultsShowEverySkillAndCountTheDiamondsOfTopLevelDuplicates) {
    Enter(0, {{}, {.id = kFountain}, {.id = kCarousel, .level = LandScape::kMaxLevel}});
    std::vector<const LandScapeData*> drawn;
    // Results come in this order. The first three show one skill, none and two; the carousel,
    // already at the top level, is the one without.
    for (const int id : {kFlowerBed, kCarousel, kFountain, kCarousel, kFlowerBed}) {
        drawn.push_back(LandScapeTable::GetData(id));
    }
    GameUI::Instance()->POP_ResultPop(std::make_shared<ResultGachaPopupData>(drawn), nullptr);
    for (const size_t skills : {1, 0, 2}) {
        Look(Format("gacha-skills-{0}", skills));
        EXPECT_EQ(Texts("skills/description").size(), skills);
        Tap("Click_NextShowPopup");
    }
    Tap("Click_Skip");
    Look("gacha-all-max");
    // The carousel was drawn twice, and each time pays the last entry of the reward list.
    EXPECT_EQ(Text("diamonds/value"), std::to_string(2 * ConfigTable::LandScapeMaxGradeRewardDia().back()));
}

TEST_F(LandscapeScreens, ALongKoreanNameIsBrokenIntoLinesOnTheCatalogueAndOnTheResult) {
    Enter(0);
    LangPack::ChangeLangType(LangType::KOR);
    const LandScapeData& treeHouse = *LandScapeTable::GetData(kTreeHouse);
    const std::string broken = treeHouse.name();
    // Makes sure that this name is broken at all. Otherwise the comparisons below would hold
    // without any line break.
    ASSERT_NE(broken, treeHouse.defaultName());

    Tap("POP_DecorationPopBtn");
    TapCell(kTreeHouse);
    Look("landscape-catalogue-long-name");
    EXPECT_EQ(Text("LandScapePopup/ribbon/title"), broken);
    // The first press leaves the landscape, the second the collection.
    PressBack();
    PressBack();

    LandScapeManager::Instance().AddLandScape(treeHouse);
    GameUI::Instance()->POP_ResultPop(
        std::make_shared<ResultGachaPopupData>(std::vector<const LandScapeData*>(5, &treeHouse)), nullptr);
    Look("gacha-long-name");
    EXPECT_EQ(Text("ResultGachaPopup/ribbon/title"), broken);
}

TEST_F(LandscapeScreens, TheCollectionShowsEveryPieceThatDrawsHaveAdded) {
    Enter(0, {{.id = kFlowerBed, .pieces = 5000}});
    Tap("POP_DecorationPopBtn");
    Wait(0.5);
    // The pieces owned are shown in full, however far they exceed the 2 needed.
    EXPECT_EQ(Text("rows/Row[0]/cell[0]/gauge/pieces"), "5000/2");
    TapCell(kFlowerBed);
    EXPECT_EQ(Text("LandScapeDetailPopup/pieces"), "5000/2");
    EXPECT_THAT(SavedLandscapes(), ElementsAre(OwnedLandscape{.id = kFlowerBed, .pieces = 5000}));
}

TEST_F(LandscapeScreens, EveryPageOfTheCollectionReadsWellInEveryLanguage) {
    // One at the top level, one placed with pieces to spare, and no kStreetLamp, so that its cell
    // opens the page for a landscape not yet owned. The tickets pay for the rare draws.
    Enter(0, {{.level = LandScape::kMaxLevel}, {.id = 2, .pieces = 1}, {.id = kAppleTree, .pieces = 3, .slot = 0}},
          "set SAVE_HEART_KEY text 8");
    for (size_t index = 0; index < kLanguageCount; ++index) {
        const auto language = static_cast<LangType>(index);
        LangPack::ChangeLangType(language);
        // Walks through the page in any language, but takes pictures only in English and German.
        const auto look = [&](std::string_view page) {
            Wait(0.5);
            Texts("name");
            if (language == LangType::ENG || language == LangType::GER) Shot(Format("{0}-{1}", page, language));
        };
        Tap("POP_DecorationPopBtn");
        look("collection");
        for (const char* info :
             {"Click_BasicInfoBtn", "Click_RareInfoBtn", "Click_LandscapeInfo", "Click_TicketInfo"}) {
            Tap(info);
            look(info);
            // The open explanation covers the draw button. Tapping its own button again folds it,
            // which the next round needs.
            EXPECT_FALSE(CanTap("Click_BasicGach"));
            Tap(info);
        }
        TapCell(kFlowerBed);
        look("landscape-max");
        EXPECT_THAT(Text("first/now"), testing::EndsWith("(MAX)"));
        EXPECT_FALSE(CanTap("LandScapeDetailPopup/upgrade"));
        Tap("LandScapeDetailPopup/ok");
        TapCell(kAppleTree);
        look("landscape-bubble");
        Tap("Click_RemoveDecoratioin");
        look("landscape-sale");
        // Leaves the sale and then the landscape without selling, so the next language finds the
        // same apple tree.
        PressBack();
        PressBack();
        TapCell(kStreetLamp);
        look("landscape-catalogue");
        EXPECT_THAT(Text("first/description"), testing::HasSubstr(LangPack::Get("TimeFormat_Lang_MM", 10)));
        PressBack();
        Tap("Click_RareGach");
        look("machine");
        RunMachine();
        look("result");
        Tap("Click_Skip");
        look("results");
        // Back past the results and the collection to the street, where the next language begins.
        PressBack();
        PressBack();
    }
}

}  // namespace
