/*
 * Checks the plots on which landscapes stand and the bubbles that some of them grow for the player
 * to tap. A plot's wait runs from a time stored under its own key, so the tests move the clock
 * either by playing on or by reloading the scene at a later time, and both must agree. Tapping
 * pays into the purse and starts the wait again.
 */
#include "world/landscapes/LandScapeSlot.h"

#include "foundation/ConfigTable.h"
#include "tests/support/SlotsFixture.h"
#include "world/landscapes/LandScapeSlotManager.h"

namespace {

constexpr int kFlowerBed = 1;
// A gold bubble of grade 1, and a diamond bubble of grade 3 that comes a tenth sooner.
constexpr int kStreetLamp = 5;
constexpr int kPond = 14;

class LandScapeSlotTest : public SlotsFixture {
protected:
    // A gold bubble pays by what the street earns per second, so there must be a building that
    // earns.
    LandScapeSlotTest() { EnterStreet(1, {{.grade = 2, .price = 20}}); }

    static LandScapeSlot& Slot(int index) { return *LandScapeSlotManager::Instance()->GetSlot(index); }
    static bool HasBubble(int index) { return Shown(Slot(index), "collect"); }
    void ComeBackAt(std::string_view dateAndTime) {
        SetClock(dateAndTime);
        ReloadScene();
    }
};

TEST_F(LandScapeSlotTest, OneSlotMoreShowsThanPlotsAreOpen) {
    Place(kFlowerBed, 4);
    EXPECT_TRUE(Shown(Slot(4), "landscape") && !Shown(Slot(4), "empty"));
    EXPECT_FALSE(Place(kPond, 5).IsEquip());
    EXPECT_FALSE(IsActive(&Slot(5)));
    // All the plots have a node from the start; the closed ones are merely inactive.
    EXPECT_EQ(LandScapeSlotManager::Instance()->GetNode().ChildCount(), LandScape::kSlotCount);
}

TEST_F(LandScapeSlotTest, AGoldBubbleComesTenMinutesAfterTheLastTap) {
    Place(kStreetLamp, 1);
    EXPECT_EQ(Prefs::GetString("SAVE_LANDSCAPE_GOLDPOP_1"), "01/03/2024 12:00:00");
    Play(599);
    EXPECT_FALSE(HasBubble(1));
    EXPECT_EQ(TextOf(Slot(1), "countdown"), "00:00:01");
    Play(61);
    ASSERT_TRUE(HasBubble(1));
    EXPECT_FALSE(Shown(Slot(1), "remain"));

    // The rate is cut to a whole number before the grade multiplies it, and the product is cut
    // again after the 1.05, so the order of the steps matters.
    const int base =
        FloorToInt(Buildings().GetBuildingGoldPerSecDefault()) * ConfigTable::LandScapeBubbleGoldGrades()[0];
    Slot(1).Click_GoldDiaPop();
    EXPECT_EQ(Purse().Gold(), 5000 + FloorToInt(1.05f * static_cast<float>(base)));
    EXPECT_FALSE(HasBubble(1));
    // The tap came at 12:11, 660 seconds into play, though the bubble was due at 12:10. No bubble
    // at 12:20 shows that the wait runs from the tap.
    ComeBackAt("2024-01-03 12:20");
    EXPECT_FALSE(HasBubble(1));
    ComeBackAt("2024-01-03 12:21");
    EXPECT_TRUE(HasBubble(1));
}

TEST_F(LandScapeSlotTest, ADiamondBubblePaysTheGradeAfterItsShortenedWait) {
    Place(kPond, 0);
    // Nine tenths of twelve hours are 10 h 48 min, so a bubble due at 22:48 is still missing here.
    ComeBackAt("2024-01-03 22:47");
    EXPECT_FALSE(HasBubble(0));
    Play(61);
    ASSERT_TRUE(HasBubble(0));
    Slot(0).Click_GoldDiaPop();
    EXPECT_EQ(Purse().Diamond(), 3);
    EXPECT_TRUE(Shown(Slot(0), "remain"));
}

TEST_F(LandScapeSlotTest, ABubbleLeavesWithItsLandscape) {
    Place(kStreetLamp, 0);
    ComeBackAt("2024-01-03 12:30");
    Lands().GetLandScape(kStreetLamp)->RealeaseSlot();
    LandScape& pond = Place(kPond, 0);
    EXPECT_FALSE(HasBubble(0));

    pond.RealeaseSlot();
    Lands().EquipAndRealease();
    EXPECT_EQ(Prefs::GetString("SAVE_LANDSCAPE_GOLDPOP_0"), "01/01/0001 00:00:00");
}

TEST_F(LandScapeSlotTest, AnUnusableTimeStartsTheWaitAnew) {
    Place(kStreetLamp, 0);
    // The last one can be read but lies far ahead, and counting from it would hold the bubble back
    // for good.
    for (const PrefValue& time : std::vector<PrefValue>{"01/03/20x", "", 7, "12/31/9999 23:59:59"}) {
        Prefs::Set("SAVE_LANDSCAPE_GOLDPOP_0", time);
        ReloadScene();
        EXPECT_EQ(Prefs::GetString("SAVE_LANDSCAPE_GOLDPOP_0"), "01/03/2024 12:00:00");
    }
}

}  // namespace
