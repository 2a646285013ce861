/*
 * Drives one guest from its first step to its removal, as a state machine that advances by frames.
 * ChangeState does what a state needs on entry, mostly setting a walking target, and Update calls
 * Step, which moves the guest and picks the next state on arrival. A guest tries the slots of
 * mPurPoseList, strolling past the row when the list offers nothing new, until it joins a line and
 * pays or runs out of tries and turns to Out. Bus guests pass the legs of mBusState first and
 * enter the manager's list through InitGuestObj.
 */
#include "scene/guests/GuestObject.h"

#include "engine/base/Logging.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/Config.h"
#include "foundation/VLUtil.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "scene/GameLayer.h"
#include "scene/effects/SkeletonEffectManager.h"
#include "scene/guests/GuestManager.h"
#include "scene/guests/GuestTable.h"
#include "ui/sound/SoundController.h"
#include "world/buildings/Building.h"
#include "world/buildings/BuildingSlot.h"
#include "world/buildings/BuildingSlotManager.h"

REGISTER_COMPONENT(GuestObject, Component);

namespace {

using enum GuestState;

// Draw orders: on the pavement, to which the height is added, and in a line.
constexpr int TopWaitBefore = 110;
constexpr int BottomWaitBeforeSortNum = 200;
// A guest in line has 65 against a base of 110 on the pavement, and 155 against 200 in the bottom
// row, so a line keeps its own band of orders.
constexpr int TopWaitLine = 65;
constexpr int BottomWaititinLineSortNum = 155;
// Negative, so that a greater height gives a lower order; ten units make one step.
constexpr float kOrdersPerUnit = -0.1f;

constexpr float kWishBubbleRate = 0.1f;
constexpr float kWishBubbleDelay = 1.5f;
// From this many buildings on, a row's guests give up sooner.
constexpr int kBusyRow = 4;
// ApproachMove covers a share of the remaining way in each frame and so only creeps up to its
// target; this near counts as there.
constexpr float kApproachTolerance = 0.01f * kUnitsPerWorldUnit;
constexpr float kFadedOut = 0.1f;
constexpr float kLeavingHaste = 2;
// A wide window shows the end of the pavement, so a leaving guest fades over this last stretch.
constexpr float kLeavingFade = 60;
// Half a guest's width and a little more, so that none vanishes at the edge of the view.
constexpr float kViewMargin = 70;

}  // namespace

void GuestObject::Describe(Schema<GuestObject>& schema) {
    schema.Field("WalkSpeed", &GuestObject::WalkSpeed);
    schema.Field("UpWalkSpeed", &GuestObject::UpWalkSpeed);
    schema.Field("DisApearSpeed", &GuestObject::DisApearSpeed);
    schema.Field("DefaultScale", &GuestObject::DefaultScale);
    schema.Field("DefaultScale_Top", &GuestObject::DefaultScale_Top);
    schema.Field("UpLocalScale", &GuestObject::UpLocalScale);
    schema.Field("UpLocalScale_Top", &GuestObject::UpLocalScale_Top);
    schema.Field("BusScale", &GuestObject::BusScale);
    schema.Field("mCharacterSkeleton", &GuestObject::mCharacterSkeleton);
    schema.Field("mEffect", &GuestObject::mEffect);
    schema.Field("mBubbleTemplate", &GuestObject::mBubbleTemplate);
    schema.Field("mBubbleTr", &GuestObject::mBubbleTr);
}

// Puts the guest on the pavement and into the manager's list. The position has to be set before
// RefreshGuest, because WalkAlongTo keeps the height that the guest has at that moment.
void GuestObject::InitGuestObj(const GuestData& data, BuildingSlotLocateDir row, int slotIndex, bool fromBus) {
    GuestManager& manager = *GuestManager::Instance();
    SlotDirection = row;
    ControllerSlot = slotIndex;
    manager.mListGuest.push_back(this);
    VLUser::Instance().SetTimeMissionValue(TimeMissionType::GuestEntranceCount, 1);

    if (fromBus) GetNode().SetWorldPosition(manager.GetTransformPosition(row));
    GetNode().SetScale(IsOnTopRow() ? DefaultScale_Top : DefaultScale);
    Dress(data, SortingLayer::Default);
    SortByHeight();

    RefreshGuest(true);
    // A guest with no building to try asks for the bubble in any case, the others about one time
    // in ten.
    if (mPurPoseList.empty() || VLUtil::Randvalue() <= kWishBubbleRate) {
        Invoke(&GuestObject::TypeBubble, kWishBubbleDelay);
    }
}

// Keeps the guest out of mListGuest for now. The row and the slot are stored for InitGuestObj,
// which ChangeBusState calls after the last leg; mstate stays None until then.
void GuestObject::InitBusGuest(const GuestData& data, SortingLayer layer, int order, BuildingSlotLocateDir row,
                               int slotIndex) {
    SlotDirection = row;
    ControllerSlot = slotIndex;
    GetNode().SetScale(BusScale);
    Dress(data, layer);
    SetSortingOrder(order);
    ChangeBusState(BusGuestState::Road);
}

// Each leg sets a target, and Update asks for the next leg on arrival. The last walk ends at the
// start of the bottom row even for a guest of the top row; InitGuestObj then puts it near the
// start of its own.
void GuestObject::ChangeBusState(BusGuestState state) {
    const GuestManager& manager = *GuestManager::Instance();
    mBusState = state;
    switch (state) {
        case BusGuestState::Road:
            WalkTo(PointOf(*manager.GuestRoadPostion));
            // WalkTo has just turned the guest towards its target, so the fixed direction must
            // come after it.
            return CheckLeftRightDirection(GuestMoveDirection::Left);
        case BusGuestState::StartPosition_X: return WalkTo(PointOf(*manager.GuestRoadOutPosition));
        case BusGuestState::StarPosition_Y:
            return WalkTo(PointOf(*manager.GetStartPosition(BuildingSlotLocateDir::Bottom)));
        case BusGuestState::None: return InitGuestObj(*mData, SlotDirection, ControllerSlot, true);
    }
}

// The list decides whether the guest may go: a second call no longer finds it there, logs an error
// and leaves the node alone.
void GuestObject::DestroyGuest() {
    if (!GuestManager::Instance()->RemoveGuestObj(this)) return LogError("DestroyGuest is failed");
    GetNode().Destroy();
}

// A guest past looking whose list is empty is removed, one in line or inside is left as it is, and
// one on its way out gets a new list but keeps walking. The rest choose again, from the head of
// the list when isFirst is set and otherwise from the old position.
void GuestObject::RefreshGuest(bool isFirst) {
    if (!IsLookingForShop() && mPurPoseList.empty()) return ChangeState(None);
    if (!IsLookingForShop() && mstate != Out) return;

    mPurPoseList = BuildingSlotManager::Instance()->GetSlotWithGuest(*this);
    // With up to three buildings the third refusal sends the guest away, from four on the second
    // does.
    limitfailcount = GuestManager::Instance()->GetOperatebuildingCount(SlotDirection) < kBusyRow ? 3 : 2;
    if (mstate == Out) return;
    if (isFirst) pCount = 0;
    SetSelectSlotTransfromList();
    CheckPurPose();
}

// Keeps an old pCount inside a list that has shrunk: 4 in a list of two gives 1. The size is cast
// before the subtraction, so an empty list gives -1 and then 0, not a huge unsigned number.
int GuestObject::purposeCount() const {
    return std::max(std::min(pCount, static_cast<int>(mPurPoseList.size()) - 1), 0);
}

void GuestObject::SetPurposeCount(int position) {
    pCount = position >= 0 && position < std::ssize(mPurPoseList) ? position : 0;
}

void GuestObject::SetSelectSlotTransfromList() {
    mSelectSlot = mPurPoseList.empty() ? nullptr : mPurPoseList[purposeCount()];
}

void GuestObject::CheckPurPose() {
    ChangeState(mSelectSlot ? PurposeMove : StreetMove);
}

// Steps to the next slot and wraps at the end: in a list of three, 2 is followed by 0. If the slot
// is the same as before, as in a list of one, or both are null, the guest strolls on. The stroll
// clears mSelectSlot, so on arrival a single building counts as new and is tried again.
void GuestObject::CheckNextPurpose() {
    const BuildingSlot* before = mSelectSlot;
    SetPurposeCount(purposeCount() + 1);
    SetSelectSlotTransfromList();
    if (mSelectSlot == before) return ChangeState(StreetMove);
    CheckPurPose();
}

void GuestObject::checkValidBuilding() {
    if (mSelectSlot->GetBuildingEntranceState() == BuildingEntranceState::Wait) {
        if (mType != BuildingType::None && VLUtil::Randvalue() <= Config::CONST_GUEST_PICK_RATE) {
            EmotionEffect(BubblePopType::Pick);
        }
        // Comes before Wait_x, since TakePlaceInLine will ask the slot for an index and remove a
        // guest that has none.
        mSelectSlot->ResistGuestWaitBuilding(this);
        return ChangeState(Wait_x);
    }
    // With a limit of 3 the bubble may show from the second refusal on. At the third, Update turns
    // the guest to Out in the same frame.
    const bool isImpatient = ++faileCount >= limitfailcount - 1;
    if (isImpatient && mType != BuildingType::None && VLUtil::Randvalue() <= Config::CONST_GUEST_FAIL_RATE) {
        EmotionEffect(BubblePopType::FailEnter);
    }
    CheckNextPurpose();
}

void GuestObject::StreetMovePurPose() {
    const auto* slots = BuildingSlotManager::Instance()->GetSlots(*this);
    if (!slots) return LogError("StreetMovePurPose>  mbuildings is Error");
    if (slots->empty()) return LogError("Slot count is Error");
    streettotalcount = static_cast<int>(slots->size());
    // Counted up before the test: with three slots the fourth call makes it 4, more than the
    // total, and Update ends the search. On the walk to the last slot both are 3, so the guest
    // still finishes it.
    const int next = streetslotnum++;
    if (next >= streettotalcount) return LogInfo("StreetMove -> out");
    WalkAlongTo((*slots)[next]->GetNode());
    mSelectSlot = nullptr;
}

// Enters a state and starts its action at once. Out is final: mstate keeps it whatever is asked
// for later, though None still removes the guest.
void GuestObject::ChangeState(GuestState state) {
    // Stored first, so that a state entered on the way is the one that holds.
    if (mstate != Out) mstate = state;
    switch (state) {
        case None: return DestroyGuest();
        case BuildingFrontAnimation: return Hesitate();
        case StreetMove: return StreetMovePurPose();
        // A stroll clears mSelectSlot, while mPurposeSlot remembers the last building tried.
        case PurposeMove: mPurposeSlot = mSelectSlot; return WalkAlongTo(mSelectSlot->GetNode());
        // The way into the line has a corner: along the pavement to the x of mPath_1, then on to
        // the y of mPath_2.
        case Wait_x: return WalkAlongTo(*mSelectSlot->mPath_1);
        case Wait_y: return WalkTo({GetNode().Position().x, PointOf(*mSelectSlot->mPath_2).y});
        case Waiting: return TakePlaceInLine();
        case DisApear: return SetCharacterAnimation(GuestAnimationState::idle);
        case Apear: return;
        case Enter: return WalkTo({GetNode().Position().x, PointOf(*mSelectSlot->mBuildingEntrance).y});
        case Buy: return GoInside();
        case Out: return Leave();
    }
}

void GuestObject::Update() {
    // These two states hide the guest themselves; the camera test would bring it back into sight
    // while it is inside or waiting unseen.
    if (mstate != DisApear && mstate != Buy) {
        ShowCharacter(GameLayer::Instance()->IsVisibleToCamera(GetNode(), kViewMargin));
    }
    if (Time::Delta() == 0 || IsAnimation) return;
    if (mBusState != BusGuestState::None) {
        // Relies on the order of BusGuestState, with None after the last leg.
        if (FlatMove()) ChangeBusState(static_cast<BusGuestState>(static_cast<int>(mBusState) + 1));
        return;
    }
    Step();
    // Step may have destroyed the guest, hence IsAlive first.
    if (IsAlive() && IsLookingForShop() && (streetslotnum > streettotalcount || faileCount >= limitfailcount)) {
        ChangeState(Out);
    }
}

// FlatMove tests before it moves, so an arrival is noticed one frame after the last step. In
// Waiting it stays true from then on, and StandInLine runs again in each frame.
void GuestObject::Step() {
    switch (mstate) {
        case None: break;
        case BuildingFrontAnimation:
            if (FlatMove()) StartRoutine(LookAround());
            break;
        case StreetMove:
            if (FlatMove()) CheckNextPurpose();
            break;
        case PurposeMove:
            if (FlatMove()) checkValidBuilding();
            break;
        case Wait_x:
            if (FlatMove()) ChangeState(Wait_y);
            break;
        case Wait_y:
            if (ApproachMove()) ChangeState(Waiting);
            break;
        case Waiting:
            if (FlatMove()) StandInLine();
            break;
        case Enter:
            if (ApproachMove()) ChangeState(Buy);
            break;
        case DisApear: return WaitUnseen();
        case Apear: return Reappear();
        case Buy: return UseBuilding();
        case Out: return WalkOut();
    }
}

int GuestObject::WaitSlotIndex() const {
    return mSelectSlot ? mSelectSlot->GetWaitngIndex(this) : -1;
}

// Runs on reaching the line and again when the index has changed. An index without a place to
// stand leads to DisApear; the PlusWaitingCount on that path is balanced by MinusWaitingCount in
// WaitUnseen.
void GuestObject::TakePlaceInLine() {
    SetSortingOrder(IsOnTopRow() ? TopWaitLine : BottomWaititinLineSortNum);
    mwaitIndex = WaitSlotIndex();
    if (mwaitIndex < 0) return ChangeState(None);
    if (const Node* place = mSelectSlot->GetWaitSlotTransform(mwaitIndex)) return WalkAlongTo(*place);
    mSelectSlot->PlusWaitingCount();
    ChangeState(DisApear);
}

void GuestObject::StandInLine() {
    // The line may have moved up during the walk, so the guest sets off again for its new place.
    if (WaitSlotIndex() != mwaitIndex) return ChangeState(Waiting);
    isWatinglineIn = true;
    SetCharacterAnimation(GuestAnimationState::idle);
    if (mwaitIndex != 0) return;
    // Set before the slot is told, because CheckCallGuest ignores a guest without it.
    isSlotNum0 = true;
    mSelectSlot->ArriveGuestCheckState();
}

// A guest still walking to its place is passed over, as StandInLine compares the index on arrival.
void GuestObject::MoveWaitLine() {
    if (isWatinglineIn && mstate == Waiting && WaitSlotIndex() != mwaitIndex) ChangeState(Waiting);
}

void GuestObject::CheckCallGuest() {
    if (isSlotNum0 && mstate == Waiting) ChangeState(Enter);
}

// Fades out first, then asks in each frame whether its index has a place by now. At the default
// 0.5 a second, the way from 1 to 0.1 takes about 1.8 seconds.
void GuestObject::WaitUnseen() {
    const float opacity = mCharacterSkeleton->Opacity();
    if (opacity > kFadedOut) return mCharacterSkeleton->SetOpacity(opacity - DisApearSpeed * Time::Delta());
    ShowCharacter(false);
    if (!mSelectSlot->GetWaitSlotTransform(WaitSlotIndex())) return;
    mSelectSlot->MinusWaitingCount();
    ChangeState(Apear);
}

// Takes two frames, one for the opacity and one for Waiting, where TakePlaceInLine reads the index
// anew.
void GuestObject::Reappear() {
    if (mCharacterSkeleton->Opacity() < 1) return mCharacterSkeleton->SetOpacity(1);
    ChangeState(Waiting);
}

// The slot is told of the entrance at once; the effect plays on beside it and is switched off when
// it ends.
void GuestObject::GoInside() {
    ShowCharacter(false);
    SoundController::Instance().EffectOrder();
    SetSorting(mEffect, SortingLayer::Default, msortingorder);
    SkeletonEffectManager::Instance().PlayEffectOnce(mEffect, [this] { SetActive(mEffect, false); });
    EffectCompleteNextBuy();
}

void GuestObject::EffectCompleteNextBuy() {
    mSelectSlot->GuestEntranceBuilding(this);
    mSelectSlot->GaugeStart();
}

// The stay must exceed GuestUseTime, not just reach it. The guest pays and is recorded before
// DestroyGuest takes it away.
void GuestObject::UseBuilding() {
    mUsetime += Time::Delta();
    if (mUsetime <= mSelectSlot->mBuilding->GuestUseTime()) return;
    mUsetime = 0;
    mSelectSlot->GuestPayBuilding(this);
    RecordManager::Instance().Add(RecordType::GuestCount, 1);
    DestroyGuest();
}

// Doubles WalkSpeed itself, from 0.5 to 1 by default, so it must run once for a guest. Update
// keeps to that by asking IsLookingForShop, which is false in Out.
void GuestObject::Leave() {
    if (const Node* end = GuestManager::Instance()->GetCloserPosition(*this)) WalkAlongTo(*end);
    WalkSpeed *= kLeavingHaste;
    mCharacterSkeleton->SetSpeed(kLeavingHaste);
    EmotionEffect(BubblePopType::Out);
}

void GuestObject::WalkOut() {
    if (FlatMove()) {
        // Counted at the end of the walk, not on giving up, so a guest removed on the way adds
        // nothing here.
        VLUser::Instance().AddBadCount(mType, SlotDirection);
        return DestroyGuest();
    }
    // Full until 60 units from the end; with 30 left it is 0.5.
    GetNode().SetAlpha(Clamp01(std::abs(mPurposeposition.x - GetNode().Position().x) / kLeavingFade));
}

void GuestObject::Hesitate() {
    const float lineEnd = PointOf(*mSelectSlot->mPath_1).x;
    const float farSide = 2 * PointOf(mSelectSlot->GetNode()).x - lineEnd;
    const float share = GameRandom().Range(Config::CONST_GUEST_WORRY_MIN, Config::CONST_GUEST_WORRY_MAX);
    WalkTo({Lerp(farSide, lineEnd, share), GetNode().Position().y});
}

Routine GuestObject::LookAround() {
    EmotionEffect(BubblePopType::Worry);
    SetCharacterAnimation(GuestAnimationState::idle);
    IsAnimation = true;
    for (int turn = 0; turn < 2; ++turn) {
        co_await Seconds{GuestManager::Instance()->GuestFrontAni};
        mCharacterSkeleton->SetFlipX(!mCharacterSkeleton->FlipX());
    }
    IsAnimation = false;
    CheckPurPose();
}

// Exact equality works because MoveTowards stops on the target instead of passing it.
bool GuestObject::FlatMove() {
    const Vec2 here = GetNode().Position();
    if (here == mPurposeposition) return true;
    GetNode().SetPosition(MoveTowards(here, mPurposeposition, WalkSpeed * Time::Delta() * kUnitsPerWorldUnit));
    return false;
}

bool GuestObject::ApproachMove() {
    SortByHeight();
    Node& node = GetNode();
    const bool hasArrived = glm::distance(node.Position(), mPurposeposition) <= kApproachTolerance;
    const float share = hasArrived ? 1 : UpWalkSpeed * Time::Delta();
    node.SetPosition(hasArrived ? mPurposeposition : Lerp(node.Position(), mPurposeposition, share));
    node.SetScale(Lerp(node.Scale(), IsOnTopRow() ? UpLocalScale_Top : UpLocalScale, share));
    return hasArrived;
}

// A guest's position is relative to its parent, so a place elsewhere in the scene is converted
// through world coordinates.
Vec2 GuestObject::PointOf(const Node& place) const {
    return GetNode().Parent()->WorldToLocal(place.WorldPosition());
}

// The target is stored before the turn, which reads it.
void GuestObject::WalkTo(Vec2 point) {
    mPurposeposition = point;
    SetCharacterAnimation(GuestAnimationState::walk);
    CheckLeftRightDirection(GuestMoveDirection::None);
}

void GuestObject::WalkAlongTo(const Node& place) {
    WalkTo({PointOf(place).x, GetNode().Position().y});
}

// A bus guest comes through here twice. Going back to idle makes the next walk count as a change,
// so SetCharacterAnimation plays it on the newly set data.
void GuestObject::Dress(const GuestData& data, SortingLayer layer) {
    mData = &data;
    mType = data.Type;
    mAnimationState = GuestAnimationState::idle;
    mCharacterSkeleton->SetInitialSkin(data.skinName);
    mCharacterSkeleton->SetSortingLayer(layer);
    mCharacterSkeleton->SetData(SkeletonEffectManager::Instance().GetGuestSkeletonData(data));
}

void GuestObject::SetSortingOrder(int order) {
    msortingorder = order;
    mCharacterSkeleton->SetSortingOrder(order);
}

// In the bottom row a height of 55 gives -5.5, floored to -6, and so 194; a height of -55 gives
// 205.
void GuestObject::SortByHeight() {
    const int base = IsOnTopRow() ? TopWaitBefore : BottomWaitBeforeSortNum;
    SetSortingOrder(base + FloorToInt(GetNode().Position().y * kOrdersPerUnit));
}

void GuestObject::ShowCharacter(bool shown) {
    if (std::exchange(mIsShown, shown) != shown) SetActive(mCharacterSkeleton, shown);
}

// `None`, like Up and Down, compares the x values. On a purely vertical walk they are equal, and
// the guest faces left.
void GuestObject::CheckLeftRightDirection(GuestMoveDirection direction) {
    const bool isRight = direction == GuestMoveDirection::Right ||
                         (direction != GuestMoveDirection::Left && mPurposeposition.x > GetNode().Position().x);
    mCharacterSkeleton->SetFlipX(!isRight);
}

// Asking for the current animation does nothing, so StandInLine can ask for idle in each frame
// without restarting it.
void GuestObject::SetCharacterAnimation(GuestAnimationState animation) {
    if (animation == mAnimationState || IsAnimation) return;
    mAnimationState = animation;
    mCharacterSkeleton->Play(NameOf(animation), true);
}

void GuestObject::EmotionEffect(BubblePopType kind) {
    if (mType == BuildingType::None) return;
    if (kind == BubblePopType::Worry || kind == BubblePopType::Gold) {
        LogError("Guest not " + std::string(NameOf(kind)) + " popup");
    }
    if (auto* bubble = Instantiate<BubleSpritePop>(mBubbleTemplate, mBubbleTr)) {
        bubble->ShowTypeBubble(SortingLayer::Default, msortingorder + 1, mType, kind);
    }
}
