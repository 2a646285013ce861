/*
 * Runs one plot of the street, from an empty or locked place to a working building that serves
 * guests. Refresh works out the look and the two states from the player's slot counts and the
 * building, and the tap handlers change that data and then refresh. A guest joins the line, is
 * told to move once a seat is free, takes the seat in GuestEntranceBuilding and gives it up in
 * GuestPayBuilding, which calls the next one. Init has to come before the first Refresh, because
 * the slot counts are looked up by row.
 */
#include "world/buildings/BuildingSlot.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/input/Collider.h"
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Config.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "player/missions/MissionManager.h"
#include "player/tutorial/TutorialManager.h"
#include "scene/GameLayer.h"
#include "scene/effects/GoldEffect.h"
#include "scene/guests/GuestManager.h"
#include "screens/street/hud/GameUI.h"
#include "services/NotificationManager.h"
#include "ui/alerts/AlertManager.h"
#include "ui/sound/SoundController.h"
#include "world/buildings/BuildingManager.h"
#include "world/buildings/BuildingSlotManager.h"
#include "world/buildings/ConstructionStateController.h"
#include "world/landscapes/LandScapeSlotManager.h"
#include "world/streets/StreetManager.h"

namespace {

// The guests of a row are drawn between its buildings and its overlays.
struct RowOrder {
    int building;
    int overlay;
    int pictureDepth;
};
// The slot index is added to these, so the top row's building orders start at 50 and its overlays
// at 80. A row with 30 or more slots would run its building orders into its overlays.
constexpr RowOrder kTopOrder{50, 80, 1};
constexpr RowOrder kBottomOrder{140, 170, 2};

// A slot whose direction is still None gets the bottom order.
const RowOrder& OrderOf(BuildingSlotLocateDir direction) {
    return direction == BuildingSlotLocateDir::Top ? kTopOrder : kBottomOrder;
}

// With fewer seconds of construction left, an ad would save nothing.
constexpr float kShortestSpeedUp = 2;

// A guest that was destroyed from outside must not hold up those behind it.
void DropVanished(std::vector<Ref<SlotGuest>>& guests) {
    while (!guests.empty() && !guests.front()) guests.erase(guests.begin());
}

}  // namespace

REGISTER_COMPONENT(BuildingObject, Component);
REGISTER_COMPONENT(BuildingSlot, Component);

// The strings are keys of their own and do not follow the member names. Renaming a member must
// leave its string as it is, odd spelling included, or layouts that use the key lose the field.
void BuildingSlot::Describe(Schema<BuildingSlot>& schema) {
    schema.Field("mPanel", &BuildingSlot::mPanel);
    schema.Field("mOtherPanel", &BuildingSlot::mOtherPanel);
    schema.Field("mSkeletonsDepth", &BuildingSlot::mSkeletonsDepth);
    schema.Field("mBuffSkeleton", &BuildingSlot::mBuffSkeleton);
    schema.Field("BulidingObj", &BuildingSlot::BulidingObj);
    schema.Field("mCenterAnchor", &BuildingSlot::mCenterAnchor);
    schema.Field("mBuildingEntrance", &BuildingSlot::mBuildingEntrance);
    schema.Field("mPath_1", &BuildingSlot::mPath_1);
    schema.Field("mPath_2", &BuildingSlot::mPath_2);
    schema.Field("mBuildingTexture", &BuildingSlot::mBuildingTexture);
    schema.Field("mGauge", &BuildingSlot::mGauge);
    schema.Field("mGaugeIcon", &BuildingSlot::mGaugeIcon);
    schema.Field("mEmpty", &BuildingSlot::mEmpty);
    schema.Field("mEmptyBoxColider", &BuildingSlot::mEmptyBoxColider);
    schema.Field("SaleSkeletonObj", &BuildingSlot::SaleSkeletonObj);
    schema.Field("mLock", &BuildingSlot::mLock);
    schema.Field("LockCollder", &BuildingSlot::LockCollder);
    schema.Field("mLevelLock", &BuildingSlot::mLevelLock);
    schema.Field("mDiaLock", &BuildingSlot::mDiaLock);
    schema.Field("mDiaBtn", &BuildingSlot::mDiaBtn);
    schema.Field("mDiaimg", &BuildingSlot::mDiaimg);
    schema.Field("mDiaCost", &BuildingSlot::mDiaCost);
    schema.Field("mConstruction", &BuildingSlot::mConstruction);
    schema.Field("mWaitSlotGrid", &BuildingSlot::mWaitSlotGrid);
    schema.Field("mWaitSlots", &BuildingSlot::mWaitSlots);
    schema.Field("mWaitFrame", &BuildingSlot::mWaitFrame);
    schema.Field("mWaitValue", &BuildingSlot::mWaitValue);
    schema.Field("mWaitEffect", &BuildingSlot::mWaitEffect);
    schema.Field("mGoldEffects", &BuildingSlot::mGoldEffects);
    schema.Handler("OnClickBuilding", &BuildingSlot::OnClickBuilding);
    schema.Handler("OnClickEmpty", &BuildingSlot::OnClickEmpty);
    schema.Handler("OnClickLock", &BuildingSlot::OnClickLock);
    schema.Handler("OnClick_DiaLock", &BuildingSlot::OnClick_DiaLock);
    schema.Handler("Click_CompleteConstruction", &BuildingSlot::Click_CompleteConstruction);
    schema.Handler("Click_UnderConstructionShortenPopup", &BuildingSlot::Click_UnderConstructionShortenPopup);
}

void BuildingSlot::Init(BuildingSlotLocateDir direction) {
    mDirection = direction;
    mPurpose = &GetNode();
    mBuilding = nullptr;

    // In the top row, slot 3 puts its construction site at 53, its skeletons one above at 54 and
    // its overlay panel at 83. Without mPanel the site and the skeletons fall back to 0 and 1 on
    // the default layer.
    const RowOrder& row = OrderOf(direction);
    const int order = mPanel ? row.building + SlotIndex() : 0;
    const SortingLayer layer = mPanel ? mPanel->GetSortingLayer() : SortingLayer::Default;
    if (mPanel) mPanel->SetOrder(row.building);
    if (mConstruction) mConstruction->initDepthSetting(order, layer);
    for (Skeleton* skeleton : mSkeletonsDepth) SetSorting(skeleton, layer, order + 1);
    if (mOtherPanel) mOtherPanel->SetOrder(row.overlay + SlotIndex());
}

void BuildingSlot::SetBuilding(Building* building) {
    mBuilding = building;
    Refresh();
}

// The building goes first, so a guest that calls back while it is destroyed finds none, and
// GuestPayBuilding returns at once. Each list is moved out and left empty before its guests are
// destroyed, so such a call cannot change the list being walked.
void BuildingSlot::RemoveBuilding() {
    mBuilding = nullptr;
    for (auto* guests : {&UsingGuests, &WaitingGuests}) {
        for (SlotGuest* guest : std::exchange(*guests, {})) {
            if (guest) guest->DestroyGuest();
        }
    }
    mwatingFrameCountMax = 0;
    Refresh();
}

bool BuildingSlot::IsStreetType() const {
    return IsOperating() && mBuilding->IsStreetType();
}

// Starts from a blank slot so that each branch only has to switch on what it needs. It may be
// called at any time and leaves the guest lists alone.
void BuildingSlot::Refresh() {
    HideLooks();
    if (SlotIndex() >= StreetManager::Instance().SelectStreet()->SlotCount(mDirection)) {
        GetNode().SetActive(false);
        return;
    }

    if (!mBuilding) {
        EmptySetting();
        SetState(ConstructionState::None);
    } else if (mBuilding->CheckOperateBuilding()) {
        mBuildingState = BuildingInfoState::Building;
        // The state must be set before the building is shown: IsStreetType asks IsOperating, which
        // reads mState, and the buff skeleton would otherwise stay hidden.
        SetState(ConstructionState::Operate);
        ShowOperatingBuilding();
    } else {
        mBuildingState = BuildingInfoState::Building;
        SetState(ConstructionState::UnderConstruction);
    }
    GaugeInit();
}

void BuildingSlot::SetState(ConstructionState state) {
    mState = state;
    if (mConstruction) mConstruction->ShowState(state, mBuilding);
}

void BuildingSlot::HideLooks() {
    SetActive(mLock, false);
    SetActive(mEmpty, false);
    SetActive(mBuildingTexture, false);
    SetActive(mBuffSkeleton, false);
    SetActive(mWaitSlotGrid, false);
    SetActive(mWaitFrame, false);
}

void BuildingSlot::ShowOperatingBuilding() {
    if (mBuildingTexture) {
        Node& picture = mBuildingTexture->GetNode();
        picture.SetActive(true);
        picture.SetDepth(OrderOf(mDirection).pictureDepth);
        Util::SetUITexture(mBuildingTexture, mBuilding->GetBuildingSpriteName(), "Building");
        // The tap area is smaller than the picture and is moved up by half its own height. If the
        // reduction were 0.25, a picture of 200 by 100 would get a box of 150 by 75 with an offset
        // of 37.
        if (auto* collider = picture.Get<Collider>()) {
            const Vec2 size = glm::floor((1 - Config::CONST_BUILDING_COLLIDER_REDUCE) * picture.Size());
            collider->SetBox(size, {0, std::floor(size.y / 2)});
        }
    }
    SetSprite(mGaugeIcon, mBuilding->Data()->TypeIconName);
    SetActive(mWaitSlotGrid, true);
    // HideLooks has just hidden the badge, so it is brought back from the count, which outlives a
    // refresh.
    RefreshWaitBadge();

    if (mBuffSkeleton && IsStreetType()) {
        SetActive(mBuffSkeleton, true);
        mBuffSkeleton->Initialize();
        mBuffSkeleton->Play(std::to_string(mBuilding->GradeLevel()), true);
    }
}

// With 4 slots bought and a maximum of 6, slot 3 is Empty, slots 4 and 5 are Lock, and slot 6 is
// None and disappears. An open slot behind a diamond lock also counts as Empty in mBuildingState,
// so callers have to ask IsDiaLock as well.
void BuildingSlot::EmptySetting() {
    VLUser& user = VLUser::Instance();
    mIsDiaLock = StreetManager::Instance().IsDiaLock(SlotIndex(), mDirection);
    const bool open = SlotIndex() < user.GetBuildingSlotCount(mDirection);
    if (!open && SlotIndex() >= user.GetMaxSlotCount(mDirection)) {
        mBuildingState = BuildingInfoState::None;
        GetNode().SetActive(false);
        return;
    }
    mBuildingState = open ? BuildingInfoState::Empty : BuildingInfoState::Lock;
    ActivedLockObj(!open || mIsDiaLock);
    // Has to follow ActivedLockObj, which has just enabled the lock's collider. On an open slot
    // that collider is turned off again, and the buy button's own collider takes the taps.
    if (mIsDiaLock) DiaLockSetting(open);
}

void BuildingSlot::ActivedLockObj(bool locked) {
    SetActive(mDiaLock, mIsDiaLock);
    SetActive(mLevelLock, !mIsDiaLock);
    SetActive(mLock, locked);
    SetEnabled(LockCollder, locked);
    SetActive(mEmpty, !locked);
    SetEnabled(mEmptyBoxColider, !locked);
    SetActive(SaleSkeletonObj, !locked);
}

void BuildingSlot::DiaLockSetting(bool open) {
    SetEnabled(LockCollder, !open);
    SetSprite(mDiaimg, open ? Util::ActiveDiaIconName : Util::DeActiveDiaIconName);
    SetSprite(mDiaBtn, open ? Util::ActiveBtnColor_Green : Util::DeActiveButtonSpriteName);
    if (mDiaBtn) SetEnabled(mDiaBtn->GetNode().Get<Collider>(), open);
    SetColor(mDiaCost, open ? Util::WhiteColor : Util::DeActiveLabelColor);
    SetText(mDiaCost, std::to_string(StreetManager::Instance().DiaSlotCost()));
}

Node* BuildingSlot::GetWaitSlotTransform(int index) const {
    return index >= 0 && index < WaitSlotCount() ? mWaitSlots[index].Get() : nullptr;
}

int BuildingSlot::MaxSeat() const {
    return mBuilding ? mBuilding->Seat() : 0;
}

int BuildingSlot::MaxWait() const {
    return mBuilding ? mBuilding->Waitng() : 0;
}

// The answer is Wait or Fail and never Entrance: a guest reaches a seat through the line even when
// seats are free. A full line therefore turns guests away whatever the seats are.
BuildingEntranceState BuildingSlot::GetBuildingEntranceState() const {
    return IsOperating() && CheckAvailableWait() ? BuildingEntranceState::Wait : BuildingEntranceState::Fail;
}

// Does not check for room, so GetBuildingEntranceState has to be asked first. The third guest in
// line gets 2, and that number falls as those ahead leave, so GetWaitngIndex gives the current
// one.
int BuildingSlot::ResistGuestWaitBuilding(SlotGuest* guest) {
    WaitingGuests.emplace_back(guest);
    return GuestWatiingCount() - 1;
}

int BuildingSlot::GetWaitngIndex(const SlotGuest* guest) const {
    const auto place = std::ranges::find(WaitingGuests, guest, &Ref<SlotGuest>::Get);
    return place == WaitingGuests.end() ? -1 : static_cast<int>(place - WaitingGuests.begin());
}

void BuildingSlot::PlusWaitingCount() {
    ++mwatingFrameCountMax;
    if (mWaitEffect) {
        SetActive(mWaitEffect, true);
        mWaitEffect->Play("animation", false);
    }
    RefreshWaitBadge();
}

void BuildingSlot::MinusWaitingCount() {
    mwatingFrameCountMax = std::max(mwatingFrameCountMax - 1, 0);
    RefreshWaitBadge();
}

void BuildingSlot::RefreshWaitBadge() {
    SetActive(mWaitFrame, mwatingFrameCountMax > 0);
    SetText(mWaitValue, Format("+{0}", mwatingFrameCountMax));
}

// Calls the head of the line only, and only when a seat is free. The guest keeps its place in the
// line until it reports back through GuestEntranceBuilding, so calling it does not yet use up the
// seat.
void BuildingSlot::CallGuest() {
    DropVanished(WaitingGuests);
    if (WaitingGuestToUsingGuest()) WaitingGuests.front()->CheckCallGuest();
}

void BuildingSlot::GuestEntranceBuilding(SlotGuest* guest) {
    UsingGuests.emplace_back(guest);
    // Forgetting the last head makes the next Update with a free seat tell the whole line to move
    // up.
    mpeek = nullptr;
    std::erase(WaitingGuests, guest);
}

void BuildingSlot::Update() {
    DropVanished(UsingGuests);
    DropVanished(WaitingGuests);
    ShowGauege();

    // The line is told to move once for each new head, not on every frame, and only while a seat
    // is free. With all seats taken it stands still until someone pays or vanishes.
    if (!WaitingGuestToUsingGuest() || WaitingGuests.front().Get() == mpeek.Get()) return;
    mpeek = WaitingGuests.front();
    // Walks by index and checks the size at each step, because a guest that moves may call back
    // into this slot and shorten the list, which would invalidate iterators. A guest in the middle
    // may have vanished, hence the null test.
    for (size_t i = 0; i < WaitingGuests.size(); ++i) {
        if (SlotGuest* guest = WaitingGuests[i]) guest->MoveWaitLine();
    }
}

void BuildingSlot::GaugeStart() {
    SetActive(mGauge, true);
}

// Forgets the starting time, so the bar begins again from empty for whoever is now the first
// seated guest. A Refresh during a visit does the same.
void BuildingSlot::GaugeInit() {
    minitRemainTime.reset();
    SetActive(mGauge, !UsingGuests.empty());
}

// The bar covers only the time left when it started. With a use time of 10 and a first guest
// already at 4, it shows 0 at 4, half at 7 (3 of 6) and full at 10.
void BuildingSlot::ShowGauege() {
    if (UsingGuests.empty() || !mBuilding) return;
    const float elapsed = UsingGuests.front()->mUsetime;
    if (!minitRemainTime) minitRemainTime = elapsed;
    SetValue(mGauge, Ratio(elapsed - *minitRemainTime, mBuilding->GuestUseTime() - *minitRemainTime));
}

// The price is read once, so the wallet, the missions, the record and the label all agree on it.
// TotalGoldValue is a separate tally for the income display and is emptied by
// GetRealTimeTotalPrice.
void BuildingSlot::GuestPayBuilding(SlotGuest* guest) {
    if (!mBuilding) return;
    VLUser& user = VLUser::Instance();
    user.AddGoodCount(mBuilding);

    const int price = mBuilding->Buff_Price();
    Wealth::Instance().AddGold(price);
    TotalGoldValue += price;
    if (user.IsActiveTimeMission()) {
        user.SetTimeMissionValue(TimeMissionType::GetGoldCount, price);
        user.SetTimeMissionGuest(mBuilding->GetBuildingType(), 1);
    }
    MissionManager::Instance().AddValue(MissionType::GuestAttract, 1);
    MissionManager::Instance().AddValue(MissionType::GetGold, price);

    // The guest must leave the seats before the two calls that depend on them: GaugeInit hides the
    // bar when nobody is seated, and CallGuest finds no free seat in a full building until this
    // one is given up.
    std::erase(UsingGuests, guest);
    GaugeInit();
    CreateGoldEffect(price);
    RecordManager::Instance().Add(RecordType::Revenue, price);
    CallGuest();
}

// Without effects it returns early, which also avoids a remainder by zero. With three effects the
// fourth payment takes the first one again, even if that is still playing.
void BuildingSlot::CreateGoldEffect(int price) {
    if (mGoldEffects.empty()) return;
    SoundController::Instance().EffectCoin();
    GoldEffect& effect = *mGoldEffects[mNextGoldEffect++ % mGoldEffects.size()];
    effect.GetNode().SetActive(true);
    effect.SetLabel(Util::NumberSymbol(price, true), false);
    effect.PlayFowardAnimation();
}

// Reading empties the tally, so each payment is reported once: after payments of 30 and 20 the
// first call gives 50 and the next gives 0. A second reader would take gold away from the first.
float BuildingSlot::GetRealTimeTotalPrice() {
    return static_cast<float>(std::max<int64_t>(std::exchange(TotalGoldValue, 0), 0));
}

void BuildingSlot::OnClickBuilding() {
    TutorialManager::TutorialFirstEvent(QuestType::BuildingUpgrade);
    LogInfo(Format("Building Click = {0}", SlotIndex()));
    // The picture is shown only for an operating building, so a construction site opens no popup
    // here. The leading colons pick the free function, which the member IsActive would otherwise
    // hide.
    if (::IsActive(mBuildingTexture)) BuildingInfo_Click({}, {});
}

void BuildingSlot::BuildingInfo_Click(Action action, Action closePopupAction) {
    if (mBuilding) GameUI::Instance()->POP_BuildInfo(mBuilding, std::move(action), std::move(closePopupAction));
}

void BuildingSlot::OnClickEmpty() {
    LogInfo(Format("Empty Click {0}", SlotIndex()));
    GameUI::Instance()->POP_Building(SlotIndex(), mDirection);
}

void BuildingSlot::OnClickLock() {
    LogInfo(Format("Lock Click {0}", SlotIndex()));
    AlertManager::Instance()->ShowNoticeText(AlertManager::NoticeType::BuildingSlot, nullptr, SlotIndex());
}

void BuildingSlot::OnClick_DiaLock() {
    if (!mIsDiaLock) return;
    SoundController::Instance().EffectMainBTN();
    if (Wealth::Instance().Diamond() < StreetManager::Instance().DiaSlotCost()) {
        GameUI::Instance()->POP_DiaLack();
        return;
    }
    LogInfo("Buy Popup !!");
    GameUI::Instance()->POP_DiaSlotBuyPop([this] { OnDiaSlotBought(); });
}

void BuildingSlot::OnDiaSlotBought() {
    StreetManager::Instance().PurchaseDiaSlot(mDirection);
    GameLayer::AnalyticsLogEvent(LogEventName::buy_slot);
}

// The guard keeps a second tap from counting the building twice in the records. Saving comes after
// SetOperateBuilding because the manager's list of complete buildings is brought up to date by the
// save.
void BuildingSlot::Click_CompleteConstruction() {
    if (!mBuilding || mBuilding->CheckOperateBuilding()) return;
    LogInfo("Complete Construction");
    mBuilding->SetOperateBuilding();
    RecordManager::Instance().Add(RecordType::BuildngCount, 1);
    BuildingSlotManager::Instance()->Refresh();
    LandScapeSlotManager::Instance()->Refresh();
    BuildingManager::Instance().SaveBulidingData();

    // While the state is Complete, IsOperating is false. Refresh moves it on to Operate, so the
    // guests are refreshed last, when the slot can take them.
    SetState(ConstructionState::Complete);
    Refresh();
    NotificationManager::Instance().DeleteBuildingComplete(mDirection, SlotIndex());
    if (GuestManager::HasInstance()) GuestManager::Instance()->Refresh();
}

void BuildingSlot::Click_UnderConstructionShortenPopup() {
    LogInfo("ShotenPopup");
    // At 1.9 seconds left nothing opens; at exactly 2 the popup still does.
    if (!mBuilding || mBuilding->GetConstructionRemainTime() < kShortestSpeedUp) return;
    // The ad may end after this slot is gone, so the callback holds a reference that it can test
    // instead of a bare pointer.
    GameUI::Instance()->POP_ConstructionReducePopup(mBuilding, [self = Ref(this)] {
        if (self) self->OnConstructionAdWatched();
    });
}

void BuildingSlot::OnConstructionAdWatched() {
    if (!mBuilding) return;
    mBuilding->ReduceTime_ADView();
    Refresh();
    BuildingManager::Instance().SaveBulidingData();
}

// Only the looks are hidden. The building and both states stay, so guests are still served
// meanwhile. The callback brings the looks back, and without a construction controller that has to
// happen at once or the slot would stay blank.
void BuildingSlot::Click_Remodeling() {
    HideLooks();
    if (mConstruction) {
        mConstruction->UpgradeSetting([this] { Refresh(); });
    } else {
        Refresh();
    }
}
