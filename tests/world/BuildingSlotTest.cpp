/*
 * Takes the building slots of a street through their states: locked, for sale, empty, under
 * construction, serving guests, remodelled and demolished. EnterStreet sets up a street from a
 * short list of buildings; the tests then act on a slot as guests or the player would and read
 * nodes, money and records. A guest's visit has a fixed order: it joins the line, enters, and
 * pays, which frees the seat for the next in line.
 */
#include "world/buildings/BuildingSlot.h"

#include <gmock/gmock.h>

#include "engine/input/Collider.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "player/RecordManager.h"
#include "player/missions/MissionManager.h"
#include "tests/support/SlotsFixture.h"
#include "world/buildings/BuildingSlotManager.h"

namespace {

using testing::ElementsAre;

constexpr int kCoffee = 1;
constexpr int kBurger = 5;
// It takes ten minutes to build.
constexpr int kSushi = 7;

// Does nothing by itself, and counts what its slot tells it.
struct QuietGuest final : SlotGuest {
    void CheckCallGuest() override { ++calls; }
    void MoveWaitLine() override { ++moves; }
    // Destroys the node at once, without paying or leaving the line, so a test can make a guest
    // vanish in the middle of a visit.
    void DestroyGuest() override { GetNode().Destroy(); }

    int calls = 0;
    int moves = 0;
};

class BuildingSlotTest : public SlotsFixture {
protected:
    // Indices start at 0 in each row, and the slot must exist because the result is dereferenced.
    static BuildingSlot& Slot(int index, BuildingSlotLocateDir row = Bottom) {
        return *BuildingSlotManager::Instance()->GetSlot(row, index);
    }
    static QuietGuest* NewGuest() { return &Node::Create("guest").Add<QuietGuest>(); }
    // Puts the guest in line and no further; it takes no seat until GuestEntranceBuilding is
    // called.
    static QuietGuest* Queue(BuildingSlot& slot) {
        QuietGuest* guest = NewGuest();
        slot.ResistGuestWaitBuilding(guest);
        return guest;
    }
    // Goes through the line first, as entering takes a guest out of it, and starts the gauge once
    // the guest is inside.
    static QuietGuest* Seat(BuildingSlot& slot) {
        QuietGuest* guest = Queue(slot);
        slot.GuestEntranceBuilding(guest);
        slot.GaugeStart();
        return guest;
    }
    // Gives -1 when the mission is not among those of the day, which keeps it apart from a mission
    // that stands at 0.
    static int Progress(MissionType type) {
        const auto& missions = MissionManager::Instance().DayMissions();
        const auto found = std::ranges::find(missions, type, &Mission::GetMissionType);
        return found == missions.end() ? -1 : (*found)->GetValue();
    }
    template <class T>
    static T& PartOf(const BuildingSlot& slot, std::string_view path) {
        return *slot.GetNode().Find(path)->Get<T>();
    }
};

TEST_F(BuildingSlotTest, EachSlotShowsWhatItIs) {
    EnterStreet(1, {{kCoffee, 0}, {kBurger, 0, Top}});
    EXPECT_EQ(PartOf<Sprite>(Slot(0), "building").PictureName(), "Building/coffee_1");
    EXPECT_TRUE(Shown(Slot(0), "buff"));
    EXPECT_FALSE(Shown(Slot(0, Top), "buff"));
    EXPECT_TRUE(Shown(Slot(1), "empty"));
    EXPECT_TRUE(Shown(Slot(2), "lock") && !Shown(Slot(2), "diaLock"));
    EXPECT_FALSE(IsActive(&Slot(4)) || IsActive(&Slot(3, Top)));
    // The row lists three slots, although GetSlot still finds a fourth one, which is inactive.
    EXPECT_EQ(BuildingSlotManager::Instance()->Row(Top)->GetSlots().size(), 3u);
    // Counts the bottom row alone, so the burger building in the top row is left out.
    EXPECT_EQ(BuildingSlotManager::Instance()->BottomCompleteCount(), 1);
}

TEST_F(BuildingSlotTest, ADiamondSlotIsForSaleOnceItsRowHasOpenedIt) {
    EnterStreet(1, {});
    // Before the row has opened the slot, its button is gray and takes no presses, while the fence
    // does. The restart below swaps the two.
    EXPECT_EQ(PartOf<Sprite>(Slot(3), "buy").PictureName(), "btn_gray");
    EXPECT_FALSE(PartOf<Collider>(Slot(3), "buy").IsRunning());
    EXPECT_TRUE(PartOf<Collider>(Slot(3), "fence").IsRunning());

    RestartWith(Config::SAVE_BUILDING_SLOT_KEY, "4/2");
    EXPECT_EQ(TextOf(Slot(3), "price"), "10");
    EXPECT_TRUE(PartOf<Collider>(Slot(3), "buy").IsRunning());
    EXPECT_FALSE(PartOf<Collider>(Slot(3), "fence").IsRunning());

    // Reports the purchase directly, without a payment, and the slot must turn empty without
    // another restart.
    Slot(3).OnDiaSlotBought();
    EXPECT_TRUE(Shown(Slot(3), "empty") && !Shown(Slot(3), "lock"));
}

TEST_F(BuildingSlotTest, TheLineFillsAndMovesOnWhenASeatIsFree) {
    EnterStreet(1, {{kCoffee}});
    BuildingSlot& slot = Slot(0);
    QuietGuest* seated = Seat(slot);
    QuietGuest* head = Queue(slot);
    QuietGuest* second = Queue(slot);
    // With two guests in line the slot still lets others wait; a third fills the line and the
    // state becomes Fail.
    EXPECT_EQ(slot.GetBuildingEntranceState(), BuildingEntranceState::Wait);
    Queue(slot);
    EXPECT_EQ(slot.GetBuildingEntranceState(), BuildingEntranceState::Fail);

    // The only seat is taken, so nobody in line may be called or moved.
    slot.ArriveGuestCheckState();
    RunFrames(3);
    EXPECT_EQ(head->calls + head->moves, 0);

    // Paying frees the seat. The head of the line is called and moved, while the second guest is
    // only moved.
    slot.GuestPayBuilding(seated);
    RunFrames(3);
    EXPECT_THAT((std::array{head->calls, head->moves, second->calls, second->moves}), ElementsAre(1, 1, 0, 1));
    // Entering takes the head out of the line, so its index becomes -1 and the second guest moves
    // up to 0.
    slot.GuestEntranceBuilding(head);
    EXPECT_EQ(slot.GetWaitngIndex(second), 0);
    EXPECT_EQ(slot.GetWaitngIndex(head), -1);
}

TEST_F(BuildingSlotTest, AGuestThatVanishesJamsNeitherSeatNorLine) {
    EnterStreet(1, {{kCoffee}});
    // One guest vanishes from its seat and another from the line. The next one must still come out
    // first in line and be told to move.
    Seat(Slot(0))->DestroyGuest();
    Queue(Slot(0))->DestroyGuest();
    QuietGuest* next = Queue(Slot(0));
    RunFrames(1);
    EXPECT_EQ(Slot(0).GetWaitngIndex(next), 0);
    EXPECT_EQ(next->moves, 1);
}

TEST_F(BuildingSlotTest, APaymentIsCountedEverywhereAlike) {
    // The first look at the missions draws those of the day; the test then replaces the draw.
    MissionManager::Instance().DayMissions();
    Prefs::SetString(Config::SAVE_DAYMISSION_INDEX, "0/1/2/3/4");
    EnterStreet(1, {{.id = kCoffee, .grade = 2, .price = 20}});
    // The price with its buffs is the amount paid, so the expectations use it and not the plain 20
    // of the setup.
    const int price = Slot(0).mBuilding->Buff_Price();
    Slot(0).GuestPayBuilding(Seat(Slot(0)));

    // The purse starts with 5000 gold.
    EXPECT_EQ(Purse().Gold(), 5000 + price);
    EXPECT_EQ(RecordManager::Instance().Get(RecordType::Revenue), price);
    EXPECT_EQ(User().GetGoodCount(BuildingType::Cafe, Bottom), 1);
    EXPECT_EQ(TextOf(Slot(0), "payments"), "$" + std::to_string(price));
    EXPECT_EQ(Progress(MissionType::GetGold), price);
    EXPECT_EQ(Progress(MissionType::GuestAttract), 1);
    // Reading the figure also clears it, which is why the second read gives 0.
    EXPECT_EQ(Buildings().GetRealtimeAllGoldPerMin(), price);
    EXPECT_EQ(Buildings().GetRealtimeAllGoldPerMin(), 0);
}

TEST_F(BuildingSlotTest, TheGaugeFollowsTheRestOfTheLongestVisit) {
    EnterStreet(1, {{.id = kCoffee, .seat = 1}});
    BuildingSlot& slot = Slot(0);
    // Sets how long the guest has been inside and lets one frame pass, so that the gauge takes up
    // the new time.
    const auto gaugeAt = [&](QuietGuest* guest, float seconds) {
        guest->mUsetime = seconds;
        RunFrames(1);
        return PartOf<ProgressBar>(slot, "gauge").Value();
    };
    QuietGuest* first = Seat(slot);
    QuietGuest* second = Seat(slot);
    EXPECT_EQ(gaugeAt(first, 0), 0);
    // The values fit a visit of six seconds: 3 of 6 gives 0.5.
    EXPECT_EQ(gaugeAt(first, 3), 0.5f);
    slot.GuestPayBuilding(first);
    // When the first guest has paid, the gauge starts again from where the second one stands. From
    // 2 seconds on, 4 are left, so at 5 it shows 3 of 4, or 0.75.
    EXPECT_EQ(gaugeAt(second, 2), 0);
    EXPECT_EQ(gaugeAt(second, 5), 0.75f);
    // A refresh must not hide the gauge while a guest is still inside; it goes when the last one
    // pays.
    slot.Refresh();
    EXPECT_TRUE(Shown(slot, "gauge"));
    slot.GuestPayBuilding(second);
    EXPECT_FALSE(Shown(slot, "gauge"));
}

TEST_F(BuildingSlotTest, DemolitionTakesTheGuestsAndTheBadgeAlong) {
    EnterStreet(1, {{kCoffee}});
    // The elements of a braced list are evaluated from left to right, so the first guest is seated
    // before the others queue. The references turn false when their guests are destroyed.
    const std::array<Ref<QuietGuest>, 3> guests{Seat(Slot(0)), Queue(Slot(0)), Queue(Slot(0))};
    Slot(0).PlusWaitingCount();
    // The badge is read after a refresh, which brings the raised count onto the screen.
    Slot(0).Refresh();
    EXPECT_TRUE(Shown(Slot(0), "badge"));
    EXPECT_EQ(TextOf(Slot(0), "badge"), "+1");

    // Must clear the seated guest as well as those in line, and drop the building from the count
    // of completed ones.
    Buildings().DestroyBuiliding(Slot(0).mBuilding);
    for (const auto& guest : guests) EXPECT_FALSE(guest);
    EXPECT_TRUE(Shown(Slot(0), "empty"));
    EXPECT_FALSE(Shown(Slot(0), "badge") || Shown(Slot(0), "buff"));
    EXPECT_EQ(BuildingSlotManager::Instance()->BottomCompleteCount(), 0);
}

TEST_F(BuildingSlotTest, GuestsTryTheirOwnSlotAndThenTheBestOnes) {
    EnterStreet(4, {{kCoffee, 0, Bottom, 1, 2}, {kBurger, 1, Bottom, 1, 9}, {kCoffee, 2}, {kCoffee, 3, Bottom, 1, 5}});
    // This building has not been completed, so slot 4 appears in none of the plans.
    Buildings().AddBuilding(kCoffee, 4, Bottom, false);
    const auto plan = [](BuildingType type, int ownSlot) {
        QuietGuest& guest = *NewGuest();
        guest.mType = type;
        guest.ControllerSlot = ownSlot;
        return BuildingSlotManager::Instance()->GetSlotWithGuest(guest);
    };
    // The guest's own slot comes first. The others follow by the fifth value of their entries,
    // highest first: 9, 5, 2.
    EXPECT_THAT(plan(BuildingType::None, 2), ElementsAre(&Slot(2), &Slot(1), &Slot(3), &Slot(0)));
    // The guest's own slot holds a burger building, which does not suit a Cafe guest, so it is
    // left out and the coffee slots follow in order of that value.
    EXPECT_THAT(plan(BuildingType::Cafe, 1), ElementsAre(&Slot(3), &Slot(0), &Slot(2)));
    // No building suits this guest, and then all four completed ones are offered.
    EXPECT_THAT(plan(BuildingType::Leisure, -1), testing::SizeIs(4));
}

TEST_F(BuildingSlotTest, AConstructionRunsThroughItsStagesAndWaitsForATap) {
    EnterStreet(1, {});
    Buildings().AddBuilding(kSushi, 1, Bottom, false);
    // Gives the index of the first active stage, or the number of stages if none is active.
    const auto stage = [] {
        const auto stages = Slot(1).GetNode().Find("stages")->Children();
        return std::ranges::find_if(stages, &Node::IsActiveInTree) - stages.begin();
    };
    Play(200);
    EXPECT_EQ(stage(), 0);
    // 200 of 600 seconds have passed, so 400 are left, which is 6 minutes and 40 seconds. The next
    // stage begins after a third of the time.
    EXPECT_EQ(TextOf(Slot(1), "countdown"), "00:06:40");
    Play(2);
    EXPECT_EQ(stage(), 1);

    // Brings the time passed to 202 + 98 = 300 seconds, half of the total, and the reloaded scene
    // has to work that out from the clock.
    WallClock::Advance(TimeSpan::FromSeconds(98));
    ReloadScene();
    EXPECT_EQ(PartOf<ProgressBar>(Slot(1), "progress").Value(), 0.5f);
    // At 401 seconds two thirds are over and the last stage shows; the 200 after that pass the end
    // at 600.
    Play(101);
    EXPECT_EQ(stage(), 2);
    Play(200);
    EXPECT_TRUE(Shown(Slot(1), "finished") && !Shown(Slot(1), "site"));
    // A finished building takes no guests until the player has tapped it.
    EXPECT_EQ(Slot(1).GetBuildingEntranceState(), BuildingEntranceState::Fail);

    Slot(1).Click_CompleteConstruction();
    // A second tap must not count the building again, so the record below stays at 1.
    Slot(1).Click_CompleteConstruction();
    Play(2);
    EXPECT_TRUE(Shown(Slot(1), "building"));
    EXPECT_FALSE(Shown(Slot(1), "finished") || Shown(Slot(1), "builders"));
    EXPECT_EQ(RecordManager::Instance().Get(RecordType::BuildngCount), 1);
    // The completion has to be saved: after a reload the building takes guests without another
    // tap.
    ReloadScene();
    EXPECT_EQ(Slot(1).GetBuildingEntranceState(), BuildingEntranceState::Wait);
}

TEST_F(BuildingSlotTest, ARemodellingShowsTheNewGradeWhenTheScaffoldComesDown) {
    EnterStreet(1, {{kCoffee}});
    // Raises the grade in the data first; the click then starts the show on the street. After two
    // seconds the scaffold hides the building, and after four the picture of grade 2 is there.
    Slot(0).mBuilding->BuildingRemodeling();
    Slot(0).Click_Remodeling();
    Play(2);
    EXPECT_TRUE(Shown(Slot(0), "scaffold") && !Shown(Slot(0), "building"));
    Play(2);
    EXPECT_TRUE(Shown(Slot(0), "building") && !Shown(Slot(0), "scaffold"));
    EXPECT_EQ(PartOf<Sprite>(Slot(0), "building").PictureName(), "Building/coffee_2");
}

}  // namespace
