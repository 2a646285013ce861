/*
 * Plays the screens for building, upgrading, remodelling and demolishing by tapping named nodes,
 * then checks the open popups, the texts, the save and the balances. Enter puts the wanted
 * buildings into a save before the street is entered, so a test can begin one step away from the
 * case it is about. Spent measures gold against an earlier balance and starts afresh with each
 * call, which is why some tests call it and drop the result after adding gold.
 */
#include "engine/base/Format.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "player/RecordManager.h"
#include "player/Wealth.h"
#include "scene/effects/UpgradeSkeleton.h"
#include "screens/street/hud/GameUI.h"
#include "tests/support/StreetScreensTest.h"
#include "ui/localisation/LangPack.h"
#include "ui/popups/PopupUI.h"
#include "world/buildings/BuildingManager.h"
#include "world/buildings/BuildingSlot.h"
#include "world/buildings/BuildingSlotManager.h"
#include "world/office/MyOfficeBoxAwardManager.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kPizzeria = 6;

// A building in the bottom row of a save.
struct Shop {
    // The defaults describe a finished coffee shop of the first grade with no upgrades, so a test
    // names just what differs.
    int id = kCoffeeShop;
    int grade = 1;
    int price = 0;
    int seats = 0;
    int queue = 0;
    bool complete = true;
};

class BuildingScreens : public StreetScreensTest {
protected:
    // Enters a street with these buildings below, from the first slot on, and a burger bar above.
    void Enter(int64_t gold, const std::vector<Shop>& shops = {{}}, const std::string& more = {}) {
        // The order matters: the loaded save brings its own buildings, the list below replaces
        // them, and only then is the street entered.
        LoadSave("young");
        Json::List records{Record({.id = 5}, 0, "Top")};
        for (int slot = 0; slot < std::ssize(shops); ++slot) records.push_back(Record(shops[slot], slot, "Bottom"));
        Stored::SetJson(Config::SAVE_STREET_BUILDING_KEY, records);
        EnterWith(gold, more);
    }

private:
    // The key joins id and slot, so equal shops in different slots stay distinct: id 14 in slot 0
    // gets 1400. A shop of id 5 in the first slot below would share 500 with the burger bar above.
    // The build time is now, so an unfinished building has its whole construction ahead.
    static Json Record(const Shop& shop, int slot, const char* row) {
        return Json::Map{{"ID", shop.id},
                         {"SlotIndex", slot},
                         {"UniqueKey", shop.id * 100 + slot},
                         {"GoldLevel", shop.price},
                         {"SeatLevel", shop.seats},
                         {"WatingLevel", shop.queue},
                         {"mGradeLevel", shop.grade},
                         {"mBuildTime", WallClock::Now().ToString()},
                         {"IsOperateBuilding", shop.complete},
                         {"Direction", row}};
    }
};

}  // namespace

TEST_F(BuildingScreens, CappingThePriceLastOpensOneRemodel) {
    // At the first grade the caps are 10, 2 and 2, so a single price upgrade fills the last line
    // and brings up the offer unasked.
    Enter(100'000, {{.price = 9, .seats = 2, .queue = 2}});
    Tap(Slot(0, "OnClickBuilding"));
    Tap("priceLine/upgrade");
    EXPECT_THAT(Popups(), ElementsAre("BuildingInfoPopup", "RemodelingPopup"));
    // The flourishes of that upgrade go on playing under the offer, not over it.
    const auto flourishes = Node::Root().GetAllBelow<UpgradeSkeleton>();
    EXPECT_EQ(flourishes.size(), 2u);
    // Both flourishes must sort below the lowest depth of the topmost popup, which is the offer.
    for (UpgradeSkeleton* flourish : flourishes) {
        for (const Drawable* drawing : flourish->GetNode().GetAllBelow<Drawable>())
            EXPECT_LT(drawing->SortingOrder(), PopupUI::popupStack().back()->LowDepth);
    }

    Tap("RemodelingPopup/close");
    Look("building-info-capped");
    EXPECT_FALSE(CanTap("upgrade"));
    // A line at its grade's cap offers no next value, though the next grade would raise it further.
    for (const char* line : {"priceLine", "seatLine", "waitLine"}) {
        EXPECT_THAT(Text(Format("{0}/current", line)), testing::EndsWith(" (MAX)")) << line;
    }
    EXPECT_THAT(Texts("next"), IsEmpty());
    // Once closed, the offer can still be opened by hand.
    Tap("remodel/offer");
    EXPECT_THAT(Popups(), ElementsAre("BuildingInfoPopup", "RemodelingPopup"));
}

TEST_F(BuildingScreens, TheLastPlotCostsDiamondsOnce) {
    // 9 diamonds are one short of the price of 10. With the 3 added later, 12 - 10 leaves the 2
    // checked at the end.
    Enter(0, {{}}, "set SAVE_BUILDING_SLOT_KEY text 4/4\nset SAVE_CASH_KEY text 9");
    // The plot lies far to the right, so the street is dragged left until it comes into reach.
    for (int swipe = 0; swipe < 6; ++swipe) Drag({600, 720}, {100, 720});
    Tap("OnClick_DiaLock");
    EXPECT_THAT(Popups(), ElementsAre("WealthLackPopup"));
    Tap("WealthLackPopup/close");

    Wealth::Instance().AddDiamond(3);
    Tap("OnClick_DiaLock");
    Tap("DiaSlotBuyPopup/buy");
    WaitUntil([&] { return CanTap(Slot(3, "OnClickEmpty")); });
    EXPECT_EQ(Diamonds(), 2);
    // The purchase must also reach the save, where the street's record marks the plot as bought.
    EXPECT_EQ(Json::Parse(Prefs::GetString(Config::SAVE_STREET_KEY)).AsList().at(0)["DiaSlot_B"].AsInt(), 1);
}

TEST_F(BuildingScreens, AHoldEndsWithTheGold) {
    Enter(0, {{.grade = 3, .price = 40, .seats = 5, .queue = 5}});
    Tap(Slot(0, "OnClickBuilding"));
    Look("building-info");
    // Exactly the price of three levels, 40 to 43, so the hold has to stop by itself at the
    // fourth.
    Wealth::Instance().AddGold(CostOfLevels(BuildStat::Price, 40, 43));
    Hold("priceLine/upgrade", 2);
    // Checked with the finger still down: the message must not wait for the release.
    EXPECT_TRUE(Shows(kNoGold));
    Game().Release();
    EXPECT_EQ(SavedBuilding(0)["GoldLevel"].AsInt(), 43);
    // The balance began at 0 and is back at 0, so the added gold went entirely into the three
    // levels.
    EXPECT_EQ(Spent(), 0);
}

TEST_F(BuildingScreens, TooLittleToBuildChangesNothingAndSaysSo) {
    Enter(10, {{}},
          "set SAVE_SELECT_STAGE_KEY int 4\nset SAVE_STREET_KEY text [{\"ID\":4,\"IsComplete\":0,\"IsFirst\":0}]");
    Tap(Slot(1, "OnClickEmpty"));
    Tap("type0/BuildingCell[2]/buy");
    // Lack of gold shows as a message, while lack of diamonds, further down, opens a popup of its
    // own.
    WaitUntil([&] { return Shows(kNoGold); });

    Tap("tabs/tab[1]");
    EXPECT_FALSE(CanTap("type1/BuildingCell[2]/buy"));
    EXPECT_EQ(Text("type1/BuildingCell[2]/condition"), "Unlocks on Snowbell Square");
    Tap("type1/BuildingCell[3]/buy");
    EXPECT_THAT(Popups(), ElementsAre("BuildingPopup", "WealthLackPopup"));
    EXPECT_EQ(Spent(), 0);
    // All 20 diamonds are still there. The building costs 30, so the 10 added below pay for it and
    // leave none.
    EXPECT_EQ(Diamonds(), 20);
    // No record for the slot means that neither failed purchase left a building behind.
    EXPECT_TRUE(SavedBuilding(1).IsNull());

    Tap("WealthLackPopup/close");
    Wealth::Instance().AddDiamond(10);
    Tap("type1/BuildingCell[3]/buy");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(SavedBuilding(1)["ID"].AsInt(), 8);
}

TEST_F(BuildingScreens, TheLastRemodelTakesBothCurrenciesOrNeither) {
    Enter(0, {{.grade = 4, .price = 100, .seats = 10, .queue = 10}}, "set SAVE_CASH_KEY text 0");
    // Index 3 is the step from grade 4 to grade 5: costs are listed from the first remodel on, so
    // the index is the current grade less one.
    const int gold = CoffeeShop().RemodelingCosts_Gold[3];
    const int diamonds = CoffeeShop().RemodelingCosts_Dia[3];
    Tap(Slot(0, "OnClickBuilding"));
    Tap("remodel/offer");
    Look("remodel-top");

    // The same button is tried four times: with neither currency, with gold alone, with diamonds
    // alone and with both. Each shortage has its own wording.
    Tap("forBoth");
    WaitUntil([&] { return Shows("more gold and diamonds"); });
    Tap("WealthLackPopup/close");
    Wealth::Instance().AddGold(gold);
    // Called to take the new balance as the starting point; otherwise the gold just added would
    // distort the next check.
    Spent();
    Tap("forBoth");
    WaitUntil([&] { return Shows("need more diamonds"); });
    EXPECT_EQ(Spent(), 0);
    Tap("WealthLackPopup/close");

    // Takes the gold away again, so that diamonds are now the one currency at hand.
    Wealth::Instance().UseGold(gold);
    Wealth::Instance().AddDiamond(diamonds);
    Tap("forBoth");
    WaitUntil([&] { return Shows(kNoGold); });
    // Both balances have to be checked before either is charged, or the diamonds would be gone
    // here without a remodel.
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(SavedBuilding(0)["mGradeLevel"].AsInt(), 4);

    Wealth::Instance().AddGold(gold);
    Spent();
    Tap("forBoth");
    EXPECT_EQ(Spent(), gold);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(SavedBuilding(0)["mGradeLevel"].AsInt(), 5);
    EXPECT_THAT(Events(), Contains("upgrade_5"));
    // Reaching the top grade completes one office award, and no other may be complete.
    EXPECT_EQ(std::ranges::count_if(MyOfficeBoxAwardManager::Instance().AwardList(), &Award::IsComplete), 1);
}

TEST_F(BuildingScreens, TheTopGradeOffersNothingMore) {
    Enter(0, {{.grade = 5, .price = 100, .seats = 10, .queue = 10}});
    Tap(Slot(0, "OnClickBuilding"));
    Look("building-info-top");
    EXPECT_FALSE(CanTap("Click_Remodeling"));
    // Seat level 10 reads as 13: the line shows the resulting value, not the level.
    EXPECT_EQ(Text("seatLine/current"), "13 (MAX)");
    EXPECT_THAT(Texts("next"), IsEmpty());
    Tap("Click_InfoPopup");
    Look("grade-preview");
    EXPECT_THAT(Popups(), ElementsAre("BuildingInfoPopup", "RemodelingPreviewPopup"));
}

TEST_F(BuildingScreens, AnAdShortensAConstructionEvenAfterItsPopupHasClosed) {
    // The script makes the ad close without a reward at first. Slot 0 holds the building under
    // construction.
    Enter(0, {{.id = 14, .complete = false}, {}}, "ad close");
    Tap(Slot(0, "Click_UnderConstructionShortenPopup"));
    Look("speed-up");
    Tap("Click_ADView");
    Wait(3);
    // The record was written without this count, so 0 is the fallback as well as the expected
    // value.
    EXPECT_EQ(SavedBuilding(0)["mADViewCount"].AsInt(0), 0);

    Script("ad reward");
    Tap("Click_ADView");
    // A rewarded ad closes the popup by itself; nothing is tapped for it.
    WaitUntil([&] { return Popups().empty(); });
    EXPECT_EQ(SavedBuilding(0)["mADViewCount"].AsInt(), 1);
    EXPECT_THAT(Events(), Contains("ad_construction"));

    Tap(Slot(0, "Click_UnderConstructionShortenPopup"));
    Tap("Click_ADView");
    PopupUI::HidePopup();
    // Proves that the reward is still outstanding when the popup goes. Without this the wait below
    // could pass on a reward that came in time, and the late case would go untested.
    ASSERT_EQ(SavedBuilding(0)["mADViewCount"].AsInt(), 1);
    WaitUntil([&] { return SavedBuilding(0)["mADViewCount"].AsInt() == 2; });
}

TEST_F(BuildingScreens, ANewMarkLastsUntilItsTabIsSeenInTheBuildList) {
    Enter(0);
    Tap("POP_BuildingBook");
    Tap("tabs/tab[2]");
    Look("guide-book");
    EXPECT_FALSE(CanTap("Click_Buy"));
    Tap("BuildingGuideBookPopup/close");

    Tap(Slot(1, "OnClickEmpty"));
    Wait(0.5);
    // Still three marks, although the third tab was just seen in the guide book: looking there
    // does not count.
    EXPECT_EQ(Texts("marks/label").size(), 3);
    Tap("tabs/tab[2]");
    Tap("BuildingPopup/close");
    // The list is opened anew, since the mark of the tab seen before should be missing from then
    // on.
    Tap(Slot(1, "OnClickEmpty"));
    Wait(0.5);
    EXPECT_EQ(Texts("marks/label").size(), 2);
}

TEST_F(BuildingScreens, TheStreetInformationFollowsADemolitionAndTheLastBuildingStays) {
    // One building in each row: the pizzeria below and the burger bar above, so a single
    // demolition leaves the last one.
    Enter(0, {{.id = kPizzeria}});
    Tap("Click_StreetInformation");
    Look("street-map");
    EXPECT_EQ(Targets("Click_buildInfo").size(), 7);
    Tap("Click_InfoBtn");
    Look("street-legend");
    Tap("Click_InfoBtn");
    Tap("tabs/tab[1]");
    Look("street-standings");
    EXPECT_EQ(Text("best/name"), "Little Pizzeria");
    EXPECT_EQ(Text("worst/name"), "Little Burger Bar");

    // The building's popup opens over the street information, which stays open underneath and has
    // to follow the change.
    Tap("Click_BestBuildingInfo");
    Tap("Click_DestoryBuilding");
    Tap("Click_Remove");
    WaitUntil([&] { return CanTap("BuildingLessWarningPopup/ok"); });
    Look("one-building-left");
    Tap("BuildingLessWarningPopup/ok");
    // With the pizzeria gone, the burger bar moves from worst to best, and the worst place
    // explains why it is empty.
    EXPECT_EQ(Text("best/name"), "Little Burger Bar");
    EXPECT_EQ(Text("worst/why"), "It takes a second building to compare.");

    Tap("tabs/tab[0]");
    Tap("bottom/plot[0]");
    // The pizzeria's plot is vacant now, so tapping it opens nothing further.
    EXPECT_THAT(Popups(), ElementsAre("InformationPopup"));
    Tap("top/plot[0]");
    Tap("Click_DestoryBuilding");
    Tap("Click_Remove");
    WaitUntil([&] { return Shows("your last building"); });
    // Leaves time for a demolition that would only take effect later, so the count below is not
    // read too early.
    Wait(2);
    EXPECT_EQ(BuildingManager::Instance().GetBuildingsTotalCount(), 1);
}

TEST_F(BuildingScreens, ARemodelClosesTheStreetInformationToo) {
    // All three lines stand at the caps of the first grade, so the remodel is on offer at once.
    Enter(100'000, {{.price = 10, .seats = 2, .queue = 2}});
    Tap("Click_StreetInformation");
    Tap("bottom/plot[0]");
    Tap("remodel/offer");
    Tap("forGold");
    // The remodel was started from a popup above the street information, and both must be gone
    // afterwards.
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(BuildingScreens, TheMapOfTheLongestStreetScrollsToItsLastSlot) {
    // Uses the full save as it is, without Enter, which would replace its buildings.
    LoadSave("full");
    EnterGame();
    Tap("Click_StreetInformation");
    Wait(0.5);
    for (int drags = 0; drags < 3; ++drags) Drag({540, 560}, {100, 560});
    // Lets the map come to rest, so the tap lands on the tenth plot and not on one still moving.
    Wait(1);
    Look("street-map-end");
    Tap("bottom/plot[9]");
    EXPECT_THAT(Popups(), ElementsAre("InformationPopup", "BuildingInfoPopup"));
}

// A text that lacks a glyph or does not fit is a problem, and fails the test.
TEST_F(BuildingScreens, EveryScreenReadsWellInEveryLanguage) {
    Enter(0, {{.id = 16}, {.id = 14, .complete = false}});
    GameUI& hud = *GameUI::Instance();
    const auto inSlot = [](int index) {
        return BuildingSlotManager::Instance()->GetSlot(BuildingSlotLocateDir::Bottom, index)->mBuilding;
    };
    for (int index = 0; index < kLanguageCount; ++index) {
        // Relies on the language values running without gaps from 0 to kLanguageCount - 1.
        const auto language = static_cast<LangType>(index);
        LangPack::ChangeLangType(language);
        // Expects a popup to be open already, because the topmost one names the picture.
        // VisibleLabels is called for the checks it makes on the texts, so its result is dropped,
        // and it runs again after each tap because a tap can bring up new ones. Pictures are taken
        // in German alone.
        const auto read = [&](std::initializer_list<const char*> taps = {}) {
            const std::string shot = Format("{0}-{1}", language, Popups().back());
            Wait(0.4);
            VisibleLabels();
            if (language == LangType::GER) Shot(shot);
            for (const char* name : taps) {
                Tap(name);
                Wait(0.1);
                VisibleLabels();
            }
            // Clears the stack, so the next popup opened is the one on top and each call starts
            // from the same state.
            PopupUI::HideAllPopup();
        };
        hud.POP_Building(1, BuildingSlotLocateDir::Top);
        read({"tabs/tab[1]", "tabs/tab[2]", "tabs/tab[3]"});
        hud.POP_BuildingBook();
        read({"tabs/tab[1]", "tabs/tab[2]", "tabs/tab[3]"});
        hud.POP_BuildInfo(inSlot(0), nullptr, nullptr);
        read({"Click_Info_PriceBtn", "Click_InfoPopup"});
        hud.POP_InformationPopup();
        read({"Click_InfoBtn", "tabs/tab[1]"});
        for (const PopupType type : {PopupType::RemodelingPopup, PopupType::RemodelingMaxPopup,
                                     PopupType::DemolitionPopup, PopupType::ConstructionTimeReducePopup,
                                     PopupType::BuildingSlotOpenPopup, PopupType::BuildingLessWarningPopup}) {
            // All six popups get the building in slot 1, the one under construction, which the
            // popup for shortening a construction needs.
            hud.POPUPShow(type, std::make_shared<PopupData_ContainBuilding>(inSlot(1)));
            read();
        }
    }
}
