#pragma once

#include <cstdint>
#include <vector>

#include "foundation/BVBehaviour.h"
#include "world/buildings/SlotGuest.h"

class Building;
class Collider;
class ConstructionStateController;
class GoldEffect;
class Label;
class Panel;
class ProgressBar;
class Skeleton;
class Sprite;
class Texture;

enum class BuildingInfoState { None, Lock, Empty, Building };
enum class BuildingEntranceState { Entrance, Wait, Fail };

// Ties a node to a building and to the place of its slot.
class BuildingObject final : public Component {
public:
    Building* mBuilding = nullptr;
    Ref<Node> m_SlotTransform;
};

// One plot of the street. It shows what stands there, answers taps, and takes guests through its line and its seats
// to the payment.
class BuildingSlot final : public BVBehaviour {
public:
    static void Describe(Schema<BuildingSlot>& schema);

    // Empties the slot and gives it its row and its place in the draw order.
    void Init(BuildingSlotLocateDir direction);
    void SetBuilding(Building* building);
    // Also destroys the guests inside and in the line.
    void RemoveBuilding();
    void Refresh();

    BuildingSlotLocateDir Direction() const { return mDirection; }
    int SlotIndex() const { return ChildNum(); }
    BuildingInfoState BuildingState() const { return mBuildingState; }
    ConstructionState State() const { return mState; }
    bool IsEmpty() const { return !mBuilding; }
    bool IsOperating() const { return mBuilding && mState == ConstructionState::Operate; }
    bool IsLock() const { return mBuildingState <= BuildingInfoState::Lock; }
    bool IsActive() const { return mBuildingState != BuildingInfoState::None; }
    bool IsDiaLock() const { return mIsDiaLock; }
    bool IsPurchaseDiaSlot() const { return !mIsDiaLock; }
    bool IsStreetType() const;

    int WaitSlotCount() const { return static_cast<int>(mWaitSlots.size()); }
    // Null outside the waiting places.
    Node* GetWaitSlotTransform(int index) const;

    int MaxSeat() const;
    int MaxWait() const;
    int GuestUsingCount() const { return static_cast<int>(UsingGuests.size()); }
    int GuestWatiingCount() const { return static_cast<int>(WaitingGuests.size()); }
    bool CheckAvailableSeat() const { return GuestUsingCount() < MaxSeat(); }
    bool CheckAvailableWait() const { return GuestWatiingCount() < MaxWait(); }

    // What a guest calls, in the order of its visit.
    BuildingEntranceState GetBuildingEntranceState() const;
    // Both give the position in the line, from 0; -1 for a guest that is not in it.
    int ResistGuestWaitBuilding(SlotGuest* guest);
    int GetWaitngIndex(const SlotGuest* guest) const;
    // They count the guests that wait unseen beyond the last waiting place.
    void PlusWaitingCount();
    void MinusWaitingCount();
    int HiddenGuestCount() const { return mwatingFrameCountMax; }
    void ArriveGuestCheckState() { CallGuest(); }
    void GuestEntranceBuilding(SlotGuest* guest);
    void GaugeStart();
    void GuestPayBuilding(SlotGuest* guest);

    // The gold paid here since the last call.
    float GetRealTimeTotalPrice();

    void OnClickBuilding();
    void OnClickEmpty();
    void OnClickLock();
    void OnClick_DiaLock();
    void Click_CompleteConstruction();
    void Click_UnderConstructionShortenPopup();
    // `action` runs when the building's popup is cancelled.
    void BuildingInfo_Click(Action action, Action closePopupAction);
    void Click_Remodeling();
    // What the popups of a diamond lock and of a construction site do on success.
    void OnDiaSlotBought();
    void OnConstructionAdWatched();

    void Update() override;

    Building* mBuilding = nullptr;
    Ref<BuildingObject> BulidingObj;
    Ref<Node> mCenterAnchor;
    // A guest walks to `mPurpose`, on to the x of `mPath_1`, up to the y of `mPath_2`, along the waiting places, and
    // from the first of those up to the y of `mBuildingEntrance`.
    Ref<Node> mPurpose;
    Ref<Node> mPath_1;
    Ref<Node> mPath_2;
    std::vector<Ref<Node>> mWaitSlots;
    Ref<Node> mBuildingEntrance;

private:
    void SetState(ConstructionState state);
    void HideLooks();
    void ShowOperatingBuilding();
    void EmptySetting();
    void ActivedLockObj(bool locked);
    void DiaLockSetting(bool open);
    void RefreshWaitBadge();

    bool WaitingGuestToUsingGuest() const { return !WaitingGuests.empty() && CheckAvailableSeat(); }
    void CallGuest();
    void GaugeInit();
    void ShowGauege();
    void CreateGoldEffect(int price);

    Ref<Panel> mPanel;
    Ref<Panel> mOtherPanel;
    std::vector<Ref<Skeleton>> mSkeletonsDepth;
    Ref<Skeleton> mBuffSkeleton;
    Ref<Texture> mBuildingTexture;
    Ref<ProgressBar> mGauge;
    Ref<Sprite> mGaugeIcon;
    Ref<Node> mEmpty;
    Ref<Collider> mEmptyBoxColider;
    Ref<Node> SaleSkeletonObj;
    Ref<Node> mLock;
    Ref<Collider> LockCollder;
    Ref<Node> mLevelLock;
    Ref<Node> mDiaLock;
    Ref<Sprite> mDiaBtn;
    Ref<Sprite> mDiaimg;
    Ref<Label> mDiaCost;
    Ref<ConstructionStateController> mConstruction;
    Ref<Node> mWaitSlotGrid;
    Ref<Node> mWaitFrame;
    Ref<Label> mWaitValue;
    Ref<Skeleton> mWaitEffect;
    // Used in turn, so that a payment builds no nodes.
    std::vector<Ref<GoldEffect>> mGoldEffects;
    size_t mNextGoldEffect = 0;

    BuildingSlotLocateDir mDirection = BuildingSlotLocateDir::None;
    BuildingInfoState mBuildingState = BuildingInfoState::None;
    ConstructionState mState = ConstructionState::None;
    bool mIsDiaLock = false;

    // Both in order of arrival.
    std::vector<Ref<SlotGuest>> UsingGuests;
    std::vector<Ref<SlotGuest>> WaitingGuests;
    // The head of the line when the line was last told to move.
    Ref<SlotGuest> mpeek;
    int mwatingFrameCountMax = 0;
    int64_t TotalGoldValue = 0;
    // The first seated guest's use time when the gauge started.
    std::optional<float> minitRemainTime;
};
