/*
 * Plays one visit to the first street through its buttons and compares gold, save and open popups
 * along the way. The steps share one game and need their order: a building goes up on plot 1,
 * gains levels, is remodelled and later demolished, a landscape is drawn and sold in between, and
 * the refilled street leads to the second one. Some steps start in a popup that the one before
 * left open. Spent() counts from its last call, so each payment has to be read before the next is
 * checked.
 */
#include "engine/base/Format.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "tests/support/StreetScreensTest.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/streets/StreetManager.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The steps of one long visit to the first street. Each checks the save, and that its price went exactly once.
class FirstStreet : public StreetScreensTest {
protected:
    void BuildAndComplete() {
        Tap(Slot(1, "OnClickEmpty"));
        Look("build-list");
        Tap("type0/BuildingCell[0]/buy");
        EXPECT_THAT(Popups(), IsEmpty());
        EXPECT_EQ(Spent(), CoffeeShop().BuildRequireValue);
        EXPECT_EQ(SavedBuilding(1)["IsOperateBuilding"].ToText(), "False");

        Tap(Slot(1, "Click_UnderConstructionShortenPopup"));
        // Nothing is paid to shorten the work: the popup is left until it closes by itself, at the
        // latest a second after the build time.
        WaitUntil([&] { return Popups().empty(); }, CoffeeShop().BuildTime + 1);
        Tap(Slot(1, "Click_CompleteConstruction"));
        // Opens the building's popup, which UpgradeByTapAndByHold needs and finds still open.
        Tap(Slot(1, "OnClickBuilding"));
        EXPECT_EQ(SavedBuilding(1)["IsOperateBuilding"].ToText(), "True");
        Look("building-info-new");
        EXPECT_EQ(Text("seatLine/condition"), Format("Needs Price Lv. {0}", ConfigTable::SeatToGoldTimes()));
    }

    void UpgradeByTapAndByHold() {
        Tap("priceLine/upgrade");
        EXPECT_EQ(Spent(), CostOfLevels(BuildStat::Price, 0, 1));
        EXPECT_EQ(SavedBuilding(1)["GoldLevel"].AsInt(), 1);

        // Each level of a hold is stored with its price, before the finger lifts.
        Hold("priceLine/upgrade", 1.1);
        EXPECT_EQ(SavedBuilding(1)["GoldLevel"].AsInt(), 3);
        EXPECT_EQ(Spent(), CostOfLevels(BuildStat::Price, 1, 3));
        // The finger is still down: 1.1 seconds gave two levels, and these three more give seven,
        // up to level 10.
        Wait(3);
        Game().Release();
        EXPECT_EQ(SavedBuilding(1)["GoldLevel"].AsInt(), 10);
        EXPECT_EQ(Spent(), CostOfLevels(BuildStat::Price, 3, 10));

        // With price 10, seat 2 and wait 2 reached, RemodelingPopup stands open for Remodel
        // without a tap of its own.
        for (const char* line : {"seatLine", "waitLine", "seatLine", "waitLine"}) Tap(std::string(line) + "/upgrade");
        EXPECT_EQ(Spent(), CostOfLevels(BuildStat::Seat, 0, 2) + CostOfLevels(BuildStat::Wait, 0, 2));
    }

    void Remodel() {
        EXPECT_THAT(Popups(), ElementsAre("BuildingInfoPopup", "RemodelingPopup"));
        Look("remodel");
        Tap("forGold");
        EXPECT_EQ(Spent(), CoffeeShop().RemodelingCosts_Gold[0]);
        EXPECT_EQ(SavedBuilding(1)["mGradeLevel"].AsInt(), 2);
        EXPECT_THAT(Popups(), IsEmpty());
    }

    // Sixteen levels in the row open its third slot, once the popup closes.
    void OpenASlot() {
        Tap(Slot(1, "OnClickBuilding"));
        Tap("priceLine/upgrade");
        Tap("priceLine/upgrade");
        // Price 12, seat 2 and wait 2 make the sixteen levels.
        EXPECT_EQ(Spent(), CostOfLevels(BuildStat::Price, 10, 12));
        Tap("Click_Info_PriceBtn");
        Look("building-info-details");
        Tap("Click_Cancel");
        EXPECT_THAT(Popups(), ElementsAre("BuildingSlotOpenPopup"));
        EXPECT_EQ(Prefs::GetString(Config::SAVE_BUILDING_SLOT_KEY), "3/2");
        Look("slot-open");
        Tap("BuildingSlotOpenPopup/ok");
    }

    // Draws until some landscape has the pieces for its second level, and places that one.
    OwnedLandscape DrawAndPlace() {
        const auto ripe = [] {
            auto owned = SavedLandscapes();
            std::erase_if(owned, [](const OwnedLandscape& land) { return land.pieces < FirstLevel().NeedCount; });
            return owned;
        };
        PanAndTap("landscapes/slot[1]/empty");
        for (int draws = 0; draws < 10 && ripe().empty(); ++draws) {
            Tap("Click_BasicGach");
            // The first draw costs the initial price, the second one increment more, and each adds
            // five to the saved draws.
            EXPECT_EQ(Spent(), ConfigTable::BasicGachaPriceInit() + draws * ConfigTable::BasicGachaPriceIncresement());
            EXPECT_EQ(SavedDraws(), 5 * (draws + 1));
            FinishDraw();
        }
        // Throws, and so fails the test, if ten draws have left no landscape ripe.
        OwnedLandscape land = ripe().at(0);
        TapCell(land.id);
        Tap("Click_SetupBuilding");
        // The copy dates from before the placing; with the slot set it is the expected record,
        // level and pieces unchanged.
        land.slot = 1;
        EXPECT_THAT(SavedLandscapes(), Contains(land));
        EXPECT_THAT(Popups(), IsEmpty());
        return land;
    }

    void LevelAndSell(const OwnedLandscape& land) {
        Tap("landscapes/slot[1]/landscape");
        Tap("LandScapeDetailPopup/upgrade");
        EXPECT_EQ(Spent(), FirstLevel().EnchantPrice);
        EXPECT_THAT(SavedLandscapes(), Contains(OwnedLandscape{land.id, 2, land.pieces - FirstLevel().NeedCount, 1}));

        // Taken before the sale, which puts the level back to 1 and the pieces to 0.
        const int64_t worth =
            LandScapeManager::GetSellGoldLandScape(LandScapeManager::Instance().GetLandScape(land.id));
        Tap("Click_RemoveDecoratioin");
        Tap("Click_SellLandScape");
        Tap("RewardPopup/ok");
        EXPECT_EQ(Spent(), -worth);
        EXPECT_THAT(SavedLandscapes(), Contains(OwnedLandscape{land.id, 1, 0, 1}));
    }

    void Demolish() {
        PanAndTap(Slot(1, "OnClickBuilding"));
        Tap("Click_DestoryBuilding");
        Look("demolition");
        Tap("Click_Remove");
        Tap("Click_Remove");
        PressBack();
        Look("demolition-blast");
        WaitUntil([&] { return Popups().empty(); });
        EXPECT_TRUE(SavedBuilding(1).IsNull());
        // Whatever the repeated tap and the back key do, only the building on plot 1 may go, with
        // no gold moved.
        EXPECT_FALSE(SavedBuilding(0).IsNull());
        EXPECT_EQ(Spent(), 0);
    }

    void FillTheStreet() {
        // Demolish has emptied bottom slot 1, and OpenASlot has opened the third slot, which is
        // bottom slot 2 counted from 0.
        const std::string slots[] = {"bottom/slot[1]", "top/slot[1]", "bottom/slot[2]"};
        for (const std::string& slot : slots) {
            PanAndTap(slot + "/OnClickEmpty");
            Tap("type0/BuildingCell[0]/buy");
            EXPECT_EQ(Spent(), CoffeeShop().BuildRequireValue);
        }
        // One wait is enough for all three, since it starts after the last purchase.
        Wait(CoffeeShop().BuildTime);
        for (const std::string& slot : slots) PanAndTap(slot + "/Click_CompleteConstruction");
    }

    void BuyTheSecondStreet() {
        Tap("Click_MapPopup");
        // The map counts streets from 0, the table and the save from 1.
        Tap("street[1]/buy");
        Tap("Click_BuyStreet");
        Tap("StreetOpenPopup/ok");
        EXPECT_EQ(Spent(), StreetTable::GetData(2)->GoldPrice());
        EXPECT_EQ(Prefs::GetInt(Config::SAVE_SELECT_STREET_KEY), 2);
    }

private:
    static const LandScapeEnchantsData& FirstLevel() { return *LandScapeEnchantsTable::GetData(1); }

    // Drags the street along its pavement, to its start and then onwards, until the target can be reached.
    void PanAndTap(const std::string& name) {
        constexpr float kPavement = 674;
        Wait(1);
        for (int drags = 0; drags < 12 && !CanTap(name); ++drags) {
            // Four drags move the finger from x 200 to 440, back towards the start; the other
            // eight go from 440 to 200.
            const float half = drags < 4 ? 120 : -120;
            Drag({320 - half, kPavement}, {320 + half, kPavement});
            Wait(0.5);
        }
        Tap(name);
    }
};

TEST_F(FirstStreet, IsPlayedByTapsAloneFromABuildingSiteToTheMove) {
    LoadSave("young");
    EnterWith(100'000'000);
    BuildAndComplete();
    UpgradeByTapAndByHold();
    Remodel();
    OpenASlot();
    LevelAndSell(DrawAndPlace());
    Demolish();
    FillTheStreet();
    BuyTheSecondStreet();
    EXPECT_EQ(Diamonds(), 20);
}

}  // namespace
