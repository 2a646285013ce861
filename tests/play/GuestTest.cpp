/*
 * Follows guests from their arrival to payment or an unhappy exit, and checks rewards and zooming
 * on the same street. The fixture switches off the manager's own sending, so a test knows how many
 * guests there are: SendGuests adds them, WaitUntilAllHaveGone lets them finish, and Payments is
 * compared with the number sent. Some tests change the guest or reward tables, which the whole
 * process shares, and the destructor puts them back.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "player/rewards/RewardPoolTable.h"
#include "scene/GameLayer.h"
#include "scene/guests/GuestManager.h"
#include "scene/guests/GuestObject.h"
#include "scene/guests/GuestTable.h"
#include "tests/support/PlayTest.h"
#include "world/buildings/BuildingManager.h"
#include "world/buildings/BuildingSlot.h"
#include "world/buildings/BuildingSlotManager.h"

namespace {

using enum BuildingSlotLocateDir;

// Replaces the rows of the guest table.
struct GuestRows : RowTable<GuestTable, GuestData> {
    using RowTable::InsertData;
};

// A young street that only the test sends guests to.
class QuietStreet : public PlayTest {
protected:
    // The tables live for the process, and are given back as shipped.
    ~QuietStreet() override {
        if (mGuestRowsReplaced) GuestTable::loadDatas();
        for (auto& [pool, types] : mEmptiedPools) pool->RewardTypes = std::move(types);
    }

    void SetUp() override {
        LoadSave("young");
        Start("Game");
        Wait(0.1);
        // The manager sends no more guests on its own, yet CreateGuest and Refresh still work when
        // called.
        Guests().SetEnabled(false);
    }

    static GuestManager& Guests() { return *GuestManager::Instance(); }
    static BuildingSlot& Slot(int index) { return *BuildingSlotManager::Instance()->GetSlot(Bottom, index); }
    static int64_t Payments() { return RecordManager::Instance().Get(RecordType::GuestCount); }

    static void SendGuests(int count) {
        for (int i = 0; i < count; ++i) Guests().CreateGuest(Bottom);
    }

    static int CountIn(GuestState state) {
        return static_cast<int>(std::ranges::count(Guests().mListGuest, state, &GuestObject::State));
    }

    void ReplaceGuestRows(const JSONObject& row) {
        mGuestRowsReplaced = true;
        GuestRows().InsertData({row});
    }

    // A test may empty a pool only once: a second entry would hold an empty list, and the
    // destructor would put that back last.
    void EmptyPool(int id) {
        auto& pool = const_cast<RewardPoolData&>(*RewardPoolTable::GetData(id));
        mEmptiedPools.emplace_back(&pool, std::exchange(pool.RewardTypes, {}));
    }

    void WaitUntilAllHaveGone() {
        WaitUntil([] { return Guests().mListGuest.empty(); }, 120);
    }

private:
    bool mGuestRowsReplaced = false;
    std::vector<std::pair<RewardPoolData*, std::vector<RewardType>>> mEmptiedPools;
};

TEST_F(QuietStreet, AMissedDrawTakesTheLastRowAndATypeWithoutRowsMakesNoGuest) {
    ReplaceGuestRows(JSONObject(R"({"ID":7,"BuildingType":"Cafe","skinName":"default","Model":"guest01"})"));
    // Only row 7 is left, so a draw has to end there whether it hits or misses.
    for (int draw = 0; draw < 100; ++draw) ASSERT_EQ(GuestManager::GetGuestData(BuildingType::Cafe)->id, 7);
    SendGuests(1);
    EXPECT_THAT(Guests().mListGuest, testing::IsEmpty());
}

TEST_F(QuietStreet, GuestsInALineKeepTheirShopWhenABetterOneOpens) {
    const int guests = Slot(0).MaxWait();
    SendGuests(guests);
    WaitUntil([] { return Slot(0).GuestUsingCount() > 0; });
    ASSERT_GT(Slot(0).GuestWatiingCount(), 0);

    // They now prefer the new shop, which would come first in a fresh plan.
    BuildingManager::Instance().AddBuilding(1, 1, Bottom, true);
    for (GuestObject* guest : Guests().mListGuest) guest->ControllerSlot = 1;
    Guests().Refresh();
    Guests().Refresh();

    WaitUntilAllHaveGone();
    EXPECT_EQ(Payments(), guests);
    // With 5 guests at a price of 10 this is 50; one who paid at the new shop instead would leave
    // 40.
    EXPECT_EQ(Slot(0).GetRealTimeTotalPrice(), guests * Slot(0).mBuilding->Buff_Price());
    EXPECT_EQ(Slot(0).GuestWatiingCount() + Slot(0).GuestUsingCount(), 0);
}

TEST_F(QuietStreet, GuestsBeyondTheLastPlaceWaitUnseenAndAreCountedOnce) {
    // Two more than the line has places for. The loop then raises the wait limit to at least this
    // number: with 5 places, 7 guests and a limit of 7.
    const int guests = Slot(0).WaitSlotCount() + 2;
    while (Slot(0).MaxWait() < guests) Slot(0).mBuilding->EnChantUpgrade(BuildStat::Wait);
    SendGuests(guests);
    WaitUntil([] { return Slot(0).HiddenGuestCount() == 2; });
    EXPECT_EQ(CountIn(GuestState::DisApear), 2);
    EXPECT_EQ(Text("bottom/badge/count"), "+2");

    WaitUntilAllHaveGone();
    EXPECT_EQ(Payments(), guests);
    EXPECT_EQ(Slot(0).HiddenGuestCount(), 0);
}

TEST_F(QuietStreet, AGuestWhoFindsNoRoomLeavesUnhappy) {
    SendGuests(40);
    WaitUntil([] { return CountIn(GuestState::Out) > 0; }, 60);
    WaitUntilAllHaveGone();
    // Each guest ends in exactly one of the two counts: 25 payments go with 15 unhappy guests.
    EXPECT_EQ(Payments() + VLUser::Instance().GetGuestSatisfaction(BuildingType::None)->GetBadCount_Bottom(), 40);
}

TEST_F(QuietStreet, AnEmptyPoolGivesNoRewardAndNoLabel) {
    constexpr int kBalloonPool = 41;
    EmptyPool(kBalloonPool);
    EmptyPool(GuestSatisfaction::GoodWowRewardID);
    const int64_t gold = Wealth::Instance().Gold();

    WaitUntil([this] { return CanTap("Click_Ballon"); }, 120);
    Wait(2);
    Tap(Targets("Click_Ballon").at(0).point);
    Wait(0.2);
    // The opening is still counted, which shows that the tap landed and that the missing label is
    // due to the empty pool.
    EXPECT_EQ(RecordManager::Instance().Get(RecordType::BoxOpen), 1);
    EXPECT_THAT(Texts("balloon/amount"), testing::IsEmpty());

    while (Popups().empty()) VLUser::Instance().AddGoodCount(Slot(0).mBuilding);
    Wait(1);
    EXPECT_THAT(Popups(), testing::ElementsAre("WowPopup"));
    // No guests were sent, so none paid; a difference would be a reward.
    EXPECT_EQ(Wealth::Instance().Gold(), gold);
}

TEST_F(QuietStreet, FingersAndKeysZoomAndAPinchDoesNotPan) {
    const Camera& camera = *GameLayer::Instance()->IngameCamera;
    // Finger 0 rests while finger 1 moves by step in each of 60 frames. A call with 20 and 2
    // widens the gap from 40 to 160, one with 100 and -2 narrows it from 200 to 80.
    const auto spread = [&](float from, float step) {
        Input::PressFinger(0, {320 - from, 470});
        Input::PressFinger(1, {320 + from, 470});
        for (float frame = 1; frame <= 60; ++frame) {
            Input::MoveFinger(1, {320 + from + frame * step, 470});
            Wait(1.0 / 60);
        }
        Input::ReleaseFinger(1);
        Wait(0.1);
        const float x = camera.GetNode().Position().x;
        // The finger left over from the pinch now moves, and the camera must stay where it is.
        Input::MoveFinger(0, {150, 470});
        Wait(0.1);
        EXPECT_EQ(camera.GetNode().Position().x, x);
        Input::ReleaseFinger(0);
        Wait(0.1);
    };
    spread(20, 2);
    EXPECT_EQ(camera.OrthographicSize(), 1);
    spread(100, -2);
    EXPECT_EQ(camera.OrthographicSize(), 2);

    // Starts from size 2, where the second pinch ended, so reaching 1 is the key's doing.
    Input::SetKey(Key::X, true);
    Wait(1);
    EXPECT_EQ(camera.OrthographicSize(), 1);
}

}  // namespace
