/*
 * Plays the street from prepared saves and checks what the player would notice over time:
 * payments, guest numbers, queues, camera movement, the bus, the balloon and the praise popup.
 * Tests load a save, start the game scene and let simulated seconds pass, acting partly by input
 * and partly by direct calls to the managers. Settings kept in the save or the screen size must be
 * in place before the scene starts. Where guests arriving by themselves would blur a count, the
 * tests stop them or subtract their payments.
 */
#include <limits>

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "player/missions/MissionManager.h"
#include "scene/GameLayer.h"
#include "scene/camera/ExpandCameraScript.h"
#include "scene/guests/GuestManager.h"
#include "scene/guests/GuestObject.h"
#include "tests/support/PlayTest.h"
#include "ui/popups/PopupUI.h"
#include "world/buildings/BuildingManager.h"
#include "world/buildings/BuildingSlot.h"
#include "world/buildings/BuildingSlotManager.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

class StreetLife : public PlayTest {
protected:
    // The save must be loaded before the scene starts. Popups that greet the player are hidden, as
    // they would take the taps meant for the street.
    void Enter(const std::string& save) {
        LoadSave(save);
        Start("Game");
        Wait(0.5);
        PopupUI::HideAllPopup();
    }
    static GuestManager& Guests() { return *GuestManager::Instance(); }
    static BuildingManager& Buildings() { return BuildingManager::Instance(); }
    static int64_t Record(RecordType type) { return RecordManager::Instance().Get(type); }
    static Camera& StreetCamera() { return *GameLayer::Instance()->IngameCamera; }
    static float CameraX() { return StreetCamera().GetNode().Position().x; }
};

TEST_F(StreetLife, EachPaymentIsTheBuildingsPriceEverywhere) {
    Enter("young");
    // payments * price holds only while every shop left charges the same, so the last one is
    // removed before the price is read.
    Buildings().DestroyBuiliding(Buildings().Buildings().back());
    const int price = Buildings().Buildings().front()->Buff_Price();
    const int64_t gold = Wealth::Instance().Gold();
    Wait(50);

    const int64_t payments = Record(RecordType::GuestCount);
    // Without some payments the equalities below would hold as 0 = 0 and prove nothing.
    EXPECT_GT(payments, 3);
    EXPECT_EQ(Record(RecordType::Revenue), payments * price);
    // Reads the stored value, so the payments must have been saved as well as added. Five payments
    // of 20 should show as 100 in revenue, gold and the gold mission, and as 5 in the guest
    // mission.
    EXPECT_EQ(Stored::GetInt64(Config::SAVE_GOLD_KEY), gold + payments * price);
    for (const Mission* mission : MissionManager::Instance().DayMissions()) {
        if (mission->GetMissionType() == MissionType::GetGold) {
            EXPECT_EQ(mission->GetValue(), payments * price);
        }
        if (mission->GetMissionType() == MissionType::GuestAttract) {
            EXPECT_EQ(mission->GetValue(), payments);
        }
    }
}

// Each spawn brings a guest for every rebirth, but no count of them fills the memory.
class Rebirths : public StreetLife, public testing::WithParamInterface<int> {};

// No time passes between a spawn and its count, so nobody can walk in or out in between.
TEST_P(Rebirths, BringAGuestEachUntilTheStreetIsFull) {
    LoadSave("young");
    Prefs::SetInt(Config::SAVE_REBIRTH_COUNT, GetParam());
    Start("Game");
    Wait(0.5);
    const int before = GameFacts::LiveGuests();
    Guests().CreateGuest(BuildingSlotLocateDir::Bottom);
    // The sum is made in 64 bits because the largest int plus the guests already there would
    // overflow. With 4 guests, a count of 3 expects 7, or the limit if that is lower.
    EXPECT_EQ(GameFacts::LiveGuests(), std::min<int64_t>(int64_t{before} + GetParam(), GuestManager::kMostGuests));
    Guests().CreateGuest(BuildingSlotLocateDir::Top);
    EXPECT_LE(GameFacts::LiveGuests(), GuestManager::kMostGuests);
}

// A small count shows the growth, and the largest possible one shows the limit.
INSTANTIATE_TEST_SUITE_P(StreetLife, Rebirths, testing::Values(3, std::numeric_limits<int>::max()));

// Taps fill the gauge only in touch mode, which the first button opens. At least six more guests
// are asked for, not exactly six, since others may arrive during the taps.
TEST_F(StreetLife, TappingFillsTheGaugeAndCallsAWave) {
    Enter("young");
    Tap("ClickOpenCloseBtn");
    Wait(0.5);
    const int before = GameFacts::LiveGuests();
    for (int tap = 0; tap < 36; ++tap) {
        Tap(Vec2{320, 500});
        Wait(0.05);
    }
    EXPECT_GE(GameFacts::LiveGuests(), before + 6);
    EXPECT_THAT(Popups(), IsEmpty());
}

// Mixes crowds, buses and shops that vanish, then checks that the guest counters return to zero. A
// guest who left without being counted out would block a place for good.
TEST_F(StreetLife, AfterAnHourOfUpheavalNoLineIsJammedAndNoGuestStranded) {
    Enter("rich");
    // The fixed seed makes a failure repeatable.
    RandomSource dice(7);
    int mostHidden = 0;
    for (int second = 0; second < 3600; ++second) {
        // Calls guests in the first 240 seconds of every 600, so rushes alternate with quiet
        // spells in which the lines can drain.
        if (second % 600 < 240) Guests().CreateGuestTouchEvent();
        if (second % 500 == 0) Guests().CreateBusGuest();
        // A shop is replaced at seconds 45, 135, 225 and so on, and the one under construction is
        // finished 15 seconds later, so guests meet both an emptied slot and an unfinished shop.
        if (second % 90 == 45) {
            Building* victim = Buildings().Buildings()[dice.Range(0, Buildings().GetBuildingsTotalCount())];
            Buildings().DestroyBuiliding(victim);
            Buildings().AddBuilding(dice.Range(1, 6), victim->SlotIndex, victim->SlotDirection, false);
        }
        for (const Building* building : BuildingManager::List(Buildings().Buildings())) {
            if (second % 90 == 60 && !building->CheckOperateBuilding())
                building->GetSlot()->Click_CompleteConstruction();
            mostHidden = std::max(mostHidden, building->GetSlot()->HiddenGuestCount());
        }
        Wait(1);
        PopupUI::HideAllPopup();
    }
    // Shows that the lines did overflow, without which the check of hidden guests at the end would
    // mean little.
    EXPECT_GT(mostHidden, 0);

    // Without newcomers, everyone must be served or leave.
    Guests().SetEnabled(false);
    WaitUntil([] { return GameFacts::LiveGuests() == 0; }, 300);
    for (const Building* building : Buildings().Buildings()) {
        const BuildingSlot& slot = *building->GetSlot();
        EXPECT_EQ(slot.GuestWatiingCount() + slot.GuestUsingCount() + slot.HiddenGuestCount(), 0);
    }
}

TEST_F(StreetLife, TheCameraPansGlidesAndZoomsWithinItsLimits) {
    Enter("full");
    const ExpandCameraScript& limits = *GameLayer::Instance()->mCameraController;
    const float start = CameraX();
    // Dragging left moves the camera right. It must go on gliding after the release, so the
    // position is read at once and again two seconds later.
    Drag({500, 880}, {250, 880}, 0.2);
    const float released = CameraX();
    Wait(2);
    EXPECT_GT(released, start);
    EXPECT_GT(CameraX(), released);

    // The glide has to be over by now, as the tap is then required to leave the camera exactly
    // where it was.
    const float rested = CameraX();
    Tap(Vec2{330, 470});
    Wait(1);
    EXPECT_EQ(CameraX(), rested);
    PopupUI::HideAllPopup();

    // Twenty swipes are meant to overshoot the end, so the camera must rest on the limit itself.
    for (int swipe = 0; swipe < 20; ++swipe) Drag({500, 470}, {100, 470}, 0.1);
    Wait(2);
    EXPECT_FLOAT_EQ(CameraX(), limits.getMaxBuildingPosition().x);
    Shot("StreetEnd");

    // Forty notches are more than the range needs, so the size stops at its bounds, 2 zoomed out
    // and 1 zoomed in. The limit is asked for anew at each size.
    for (const auto& [notches, size] : {std::pair(-1.0f, 2.0f), std::pair(1.0f, 1.0f)}) {
        for (int turn = 0; turn < 40; ++turn) Game().TurnWheel({320, 470}, notches);
        Wait(1);
        EXPECT_NEAR(StreetCamera().OrthographicSize(), size, 0.03f);
        EXPECT_LE(CameraX(), limits.getMaxBuildingPosition().x + 0.01f);
    }
}

// Keys have no place on the screen: the pointer left resting on the interface holds them back no more than it does the
// wheel, but an open popup does.
TEST_F(StreetLife, ZAndXZoomAfterATapOnTheInterfaceButNotBehindAPopup) {
    Enter("full");
    // Returns the size after the key is up again, so one call is a complete press and the next
    // starts clean.
    const auto hold = [this](Key key) {
        Input::SetKey(key, true);
        Wait(1);
        Input::SetKey(key, false);
        Wait(0.1);
        return StreetCamera().OrthographicSize();
    };
    Tap("Click_SettingPopoup");
    const float opened = StreetCamera().OrthographicSize();
    // Exact equality is meant: behind the popup the zoom must not move at all.
    EXPECT_EQ(hold(Key::Z), opened);
    PressBack();
    Wait(1);
    ASSERT_THAT(Popups(), IsEmpty());
    // The pointer still rests where it tapped the settings button, which must not hold the keys
    // back.
    EXPECT_NEAR(hold(Key::Z), 2.0f, 0.01f);
    EXPECT_NEAR(hold(Key::X), 1.0f, 0.01f);
}

TEST_F(StreetLife, AWideWindowZoomedOutSeesTheLawnDressedToItsEdge) {
    // Six times as wide as high, set before the scene is built, so that the zoomed-out view
    // reaches far along the lawn.
    UseScreenSize({3408, 568});
    Enter("rich");
    for (int turn = 0; turn < 40; ++turn) Game().TurnWheel({1700, 300}, -1);
    Wait(1);
    Shot("WideLawn");
    float furthest = 0;
    for (const Sprite* sprite : Node::Root().Find("scenery")->GetAllBelow<Sprite>()) {
        if (!sprite->PictureName().starts_with("deco_")) continue;
        furthest = std::max(furthest, StreetCamera().ToWindow()(sprite->GetNode().ToRoot().origin).x);
    }
    // No two ornaments of a row stand further apart than this, at the widest zoom.
    constexpr float kWidestGap = 120;
    // At a width of 3408 the last ornament must stand beyond 3288.
    EXPECT_GT(furthest, Screen::Size().x - kWidestGap);
}

TEST_F(StreetLife, TheBusBringsGuestsWhoJoinTheStreet) {
    Enter("rich");
    // The street is emptied first and newcomers stay off, so the three guests awaited below come
    // from the bus.
    Guests().SetEnabled(false);
    WaitUntil([] { return GameFacts::LiveGuests() == 0; }, 100);
    VLUser::Instance().SetBusBuffTime();
    Guests().ShowBusAnimation();
    WaitUntil([] { return GameFacts::LiveGuests() >= 3; }, 40);
    Shot("StreetBus");
}

TEST_F(StreetLife, AGiftBalloonPaysOnce) {
    Enter("young");
    for (int second = 0; second < 120 && !CanTap("Click_Ballon"); ++second) Wait(1);
    ASSERT_TRUE(CanTap("Click_Ballon"));
    Wait(2);
    // Guests go on paying during the test. A payment of 20 raises gold and revenue alike and
    // leaves this difference unchanged, so only other income shows.
    const auto ownGold = [] { return Wealth::Instance().Gold() - Record(RecordType::Revenue); };
    const int64_t before = ownGold();
    // The point is kept because the second tap must land on the same spot even when the balloon is
    // gone.
    const Vec2 balloon = Targets("Click_Ballon").at(0).point;
    Tap(balloon);
    const int64_t after = ownGold();
    Tap(balloon);
    EXPECT_GT(after, before);
    EXPECT_EQ(ownGold(), after);
    EXPECT_EQ(Record(RecordType::BoxOpen), 1);
}

TEST_F(StreetLife, EnoughHappyGuestsBringOneWow) {
    Enter("young");
    const Building* cafe = Buildings().Buildings().front();
    // Far more praise than one popup needs, so a second popup would show up in the count.
    for (int guest = 0; guest < 1000; ++guest) VLUser::Instance().AddGoodCount(cafe);
    EXPECT_THAT(Popups(), Contains("WowPopup").Times(1));
}

}  // namespace
