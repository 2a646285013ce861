#pragma once

#include <vector>

#include "scene/effects/BubleSpritePop.h"
#include "world/buildings/SlotGuest.h"

class BuildingSlot;
class Layout;
class Skeleton;
struct GuestData;

// In the order of a visit; the code compares them.
enum class GuestState {
    None,
    BuildingFrontAnimation,
    StreetMove,
    PurposeMove,
    Wait_x,
    Wait_y,
    Waiting,
    DisApear,
    Apear,
    Enter,
    Buy,
    Out
};
// The legs of the way from the bus to the pavement.
enum class BusGuestState { Road, StartPosition_X, StarPosition_Y, None };
enum class GuestAnimationState { walk, idle };
ENUM_NAMES(GuestAnimationState, "walk", "idle");
// `None` is towards the target.
enum class GuestMoveDirection { Left, Right, Up, Down, None };

// One guest. It tries the buildings that suit it in turn, and either queues, goes in and pays, or gives up and leaves.
class GuestObject final : public SlotGuest {
public:
    static void Describe(Schema<GuestObject>& schema);

    void InitGuestObj(const GuestData& data, BuildingSlotLocateDir row, int slotIndex, bool fromBus);
    // Walks to the pavement first.
    void InitBusGuest(const GuestData& data, SortingLayer layer, int order, BuildingSlotLocateDir row, int slotIndex);
    // Plans which buildings to try. A guest that has joined a line stays in it.
    void RefreshGuest(bool isFirst);
    void DestroyGuest() override;

    void CheckCallGuest() override;
    void MoveWaitLine() override;

    GuestState State() const { return mstate; }
    void ChangeState(GuestState state);
    // No state has anything to undo.
    void ExitState() {}
    BusGuestState BusState() const { return mBusState; }
    void ChangeBusState(BusGuestState state);
    // It has neither joined a line nor given up.
    bool IsLookingForShop() const { return mstate <= GuestState::PurposeMove; }

    const GuestData* GetGuestData() const { return mData; }
    // The slot that it last set out for.
    const BuildingSlot* PurposeSlot() const { return mPurposeSlot; }
    // Its position in the line, or -1.
    int WaitSlotIndex() const;
    // Its position in the list of buildings to try. One outside the list is set as 0.
    int purposeCount() const;
    void SetPurposeCount(int position);
    int SortingOrder() const { return msortingorder; }
    void SetSortingOrder(int order);

    // Guests decide at once, without hesitating in front of a building.
    bool CheckWorryAnimationAvailable() const { return false; }
    void CheckBuildingFrontAnimation(const Action& action) const { Run(action); }

    void Update() override;

private:
    // Choosing a building.
    void SetSelectSlotTransfromList();
    void CheckPurPose();
    void CheckNextPurpose();
    void checkValidBuilding();
    void StreetMovePurPose();

    // The states.
    void Step();
    void TakePlaceInLine();
    void StandInLine();
    void WaitUnseen();
    void Reappear();
    void GoInside();
    void EffectCompleteNextBuy();
    void UseBuilding();
    void Leave();
    void WalkOut();
    void Hesitate();
    Routine LookAround();

    // Moving; the first two are true on arrival.
    bool FlatMove();
    bool ApproachMove();
    Vec2 PointOf(const Node& place) const;
    void WalkTo(Vec2 point);
    void WalkAlongTo(const Node& place);

    // The looks.
    bool IsOnTopRow() const { return SlotDirection == BuildingSlotLocateDir::Top; }
    void Dress(const GuestData& data, SortingLayer layer);
    void SortByHeight();
    void ShowCharacter(bool shown);
    void CheckLeftRightDirection(GuestMoveDirection direction);
    void SetCharacterAnimation(GuestAnimationState animation);
    void TypeBubble() { EmotionEffect(BubblePopType::Default); }
    void EmotionEffect(BubblePopType kind);

    GuestState mstate = GuestState::None;
    BusGuestState mBusState = BusGuestState::None;
    const GuestData* mData = nullptr;
    // Where it walks to, in the coordinates of its spawn point.
    Vec2 mPurposeposition{0};

    // The slots that suit it, in the order of trying.
    std::vector<BuildingSlot*> mPurPoseList;
    int pCount = 0;
    BuildingSlot* mSelectSlot = nullptr;
    const BuildingSlot* mPurposeSlot = nullptr;
    // The stroll past the row: the next slot, and how many there are.
    int streetslotnum = 0;
    int streettotalcount = 0;
    int faileCount = 0;
    int limitfailcount = 3;
    // The waiting place that it stands on or walks to.
    int mwaitIndex = -1;
    bool isWatinglineIn = false;
    bool isSlotNum0 = false;

    GuestAnimationState mAnimationState = GuestAnimationState::idle;
    int msortingorder = 0;
    bool mIsShown = true;
    bool IsAnimation = false;

    // World units a second; the share of the remaining way a second; opacity a second.
    float WalkSpeed = 0.5f;
    float UpWalkSpeed = 0.3f;
    float DisApearSpeed = 0.5f;
    Vec2 DefaultScale{1};
    Vec2 DefaultScale_Top{1};
    Vec2 UpLocalScale{1};
    Vec2 UpLocalScale_Top{1};
    Vec2 BusScale{1};
    Ref<Skeleton> mCharacterSkeleton;
    Ref<Skeleton> mEffect;
    const Layout* mBubbleTemplate = nullptr;
    Ref<Node> mBubbleTr;
};
