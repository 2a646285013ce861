/*
 * Presents one tutorial step, either as an image or as a talking guide with a light and a finger
 * on the step's target. InitLayer stores the step's row in mData and sets up the parts, so it must
 * come before Show, which does nothing without a row. Show applies depth and camera, looks up the
 * target and places the finger. A tap on the touch box then runs the action for the step's quest
 * and, unless that action is left to finish the step, completes it.
 */
#include "screens/progress/tutorial/TutorialLayer.h"

#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/widgets/Anchors.h"
#include "engine/widgets/Button.h"
#include "player/tutorial/TutorialManager.h"
#include "scene/GameLayer.h"
#include "scene/camera/ExpandCameraScript.h"
#include "scene/touch/TouchController.h"
#include "screens/street/hud/GameUI.h"
#include "ui/popups/PopupText.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(TutorialLayer, Component);

namespace {

// A step with this layout shows the image instead of the guide. It is not an index into kHeights.
constexpr int kImageLayOut = -1;
// This and the next are step ids. Neither step plays the button sound when its touch box is
// tapped.
constexpr int kTouchGaugeStep = 2;
constexpr int kFarewellStep = 16;
constexpr Vec2 kSmallestLight{110};
// The heights of the guide's box, by a step's layout.
constexpr float kHeights[] = {0, -177, -310, 123};
// These two are indices into kHeights, -310 and 123, and must follow any change to its order.
constexpr int kLowLayOut = 2;
constexpr int kHighLayOut = 3;
constexpr float kWordsMargin = 30;

// Where a node lies on the screen, in the interface's units from its middle. None when it is out of sight.
std::optional<Rect> PlaceOnScreen(const Node& node) {
    const auto& cameras = Camera::All();
    // The first camera that shows the node's layer decides where it is seen.
    const auto camera = std::ranges::find_if(cameras, [&](const Camera* c) { return c->Shows(node.GetLayer()); });
    if (camera == cameras.end() || !node.IsActiveInTree()) return std::nullopt;
    const auto* collider = node.Get<Collider>();
    // A collider's area is preferred to the node's box.
    const Rect area = node.ToRoot()(collider ? collider->Area() : node.Box());
    const Rect view = (*camera)->View();
    // The centre alone decides: a target half outside the view still counts while its centre is
    // inside.
    if (!view.Contains(area.Centre())) return std::nullopt;
    // If a view 20 wide fills 1000 units, the scale is 50, and an edge 2 to the right of the
    // view's centre lands at 100.
    const Vec2 scale = Screen::ViewSize() / view.Size();
    return Rect{(area.min - view.Centre()) * scale, (area.max - view.Centre()) * scale};
}

// From the coordinates of `node` into those of `outer`, which lies above it.
Affine Between(const Node& outer, const Node& node) {
    Affine transform;
    // Stops before `outer`, whose own transform must stay out for the result to be in its
    // coordinates.
    for (const Node* at = &node; at && at != &outer; at = at->Parent()) transform = at->ToParent() * transform;
    return transform;
}

// How far `drawn` has to move to lie within `screen`.
Vec2 ShiftInto(const Rect& drawn, const Rect& screen) {
    // On a screen from -500 to 500, something drawn from 450 to 550 gets -50, and something that
    // starts at -520 gets 20. What lies inside gets 0.
    return glm::max(screen.min - drawn.min, Vec2{0}) - glm::max(drawn.max - screen.max, Vec2{0});
}

void ToggleTouchMode(bool withSound) {
    if (TouchController* touch = GameUI::Instance()->mTouchController) touch->ActiveOpenCloseBtn(withSound);
}

}  // namespace

void TutorialLayer::Describe(Schema<TutorialLayer>& schema) {
    schema.Field("mFingerObj", &TutorialLayer::mFingerObj);
    schema.Field("mCloseBtnWidget", &TutorialLayer::mCloseBtnWidget);
    schema.Field("mDavidObj", &TutorialLayer::mDavidObj);
    schema.Field("mDavidLayoutObj", &TutorialLayer::mDavidLayoutObj);
    schema.Field("mPopupText", &TutorialLayer::mPopupText);
    schema.Field("mSkipImg", &TutorialLayer::mSkipImg);
    schema.Field("mDavidSkeleton", &TutorialLayer::mDavidSkeleton);
    schema.Field("mtouchObj", &TutorialLayer::mtouchObj);
    schema.Field("mEffectObj", &TutorialLayer::mEffectObj);
    schema.Field("mHighlightBox", &TutorialLayer::mHighlightBox);
    schema.Field("mLightFrame", &TutorialLayer::mLightFrame);
    schema.Field("mTouchBox", &TutorialLayer::mTouchBox);
    schema.Field("mImageObj", &TutorialLayer::mImageObj);
    schema.Field("IsFirstTutorialLast", &TutorialLayer::IsFirstTutorialLast);
    schema.Field("mTargetPath", &TutorialLayer::mTargetPath);
    schema.Field("mPressesTarget", &TutorialLayer::mPressesTarget);
    schema.Handler("Click_TouchBox", &TutorialLayer::Click_TouchBox);
    schema.Handler("Click_TouchFingerTutorial", &TutorialLayer::Click_TouchFingerTutorial);
    schema.Handler("HideUI", &TutorialLayer::HideUI);
}

void TutorialLayer::InitLayer(const TutorialData* row) {
    // A null row is stored too, and turns Show and OnChangeLang into no-ops.
    mData = row;
    if (!row) return;
    SetLayOut(row->TutorialLayOut);
    if (isImageTutorial) {
        if (mCloseBtnWidget) mCloseBtnWidget->GetOrAdd<Anchor>().target = TutorialManager::Instance()->mCloseBtnTr;
        // An image step needs none of the words, finger or touch box set up below.
        return LogInfo("Image Tutorial");
    }
    if (mPopupText) {
        // Set before OnChangeLang hands over the words. Placing the finger again when they start
        // reads the target's position afresh.
        mPopupText->m_StartAction = [this] {
            CharacterTalk();
            FingerObjTransformSetting();
        };
        mPopupText->m_EndCallback = [this] { CharacterIdle(); };
    }
    OnChangeLang();
    SetActive(mtouchObj, row->TouchFingerActive);
    // The finger and these three exclude each other: a step is tapped either on the finger or on
    // the touch box.
    for (Node* node : {mTouchBox.Get(), mSkipImg.Get(), mHighlightBox.Get()}) SetActive(node, !row->TouchFingerActive);
    if (!row->TouchFingerActive && row->id != kTouchGaugeStep) AnchorTouchBox();
    if (mFingerObj) SetEnabled(mFingerObj->Get<Button>(), row->TouchFingerActive);
    SetActive(mEffectObj, true);
}

// Only a tap on the words moves the step on; the step that wants the street tapped takes the whole screen.
void TutorialLayer::AnchorTouchBox() {
    // The anchor needs a first child to cover. Without one the touch box keeps its size.
    if (!mTouchBox || !mDavidLayoutObj || mDavidLayoutObj->ChildCount() == 0) return;
    for (const int axis : {0, 1}) mTouchBox->SetFill(axis, std::nullopt);
    auto& anchor = mTouchBox->GetOrAdd<Anchor>();
    anchor.target = mDavidLayoutObj->Child(0);
    anchor.cover = true;
}

void TutorialLayer::SetLayOut(int index) {
    isImageTutorial = index == kImageLayOut;
    SetActive(mImageObj, isImageTutorial);
    SetActive(mDavidObj, !isImageTutorial);
    // Index 3 gives 123. Index 0, the image layout's -1 and anything past the table give 0.
    if (mDavidLayoutObj)
        mDavidLayoutObj->SetPosition({0, index > 0 && index < std::ssize(kHeights) ? kHeights[index] : 0});
}

void TutorialLayer::OnChangeLang() {
    if (mData && mPopupText) mPopupText->SetText(mData->descript());
}

void TutorialLayer::Show(bool isStart, int depth) {
    // A layer that is already visible is not set up again.
    if (GetNode().IsActiveInTree() || !mData) return;
    // A depth of 0 or less keeps the one used before.
    if (depth > 0) Depth = depth;
    SetDepth(Depth);
    CameraSetting();

    SoundController& sounds = SoundController::Instance();
    if (IsFirstTutorialLast) {
        sounds.Effect_DavidHaHa();
    } else if (!isImageTutorial) {
        isStart ? sounds.DavidEffect_yo() : sounds.Effect_Popup();
    }
    // Looked up at each Show, and an empty path clears the target of an earlier one.
    mFoundTarget = mTargetPath.empty() ? nullptr : Node::Root().Find(mTargetPath);
    GetNode().SetActive(true);
    FingerObjTransformSetting();

    const TouchController* touch = GameUI::Instance()->mTouchController;
    const bool movesStreet =
        mData->TutorialType == TutorialType::StreetMove || mData->TutorialType == TutorialType::StreetMove_Common;
    // A step that moves the street starts with touch mode closed. It is toggled silently, and only
    // if found open.
    if (movesStreet && touch && touch->IsOpen()) ToggleTouchMode(false);
}

void TutorialLayer::SetDepth(int depth) {
    SetSorting(mDavidSkeleton, SortingLayer::ForeGround, depth);
    SetSorting(mtouchObj, SortingLayer::ForeGround, depth);
    if (!mEffectObj) return;
    for (Drawable* effect : mEffectObj->GetAllBelow<Drawable>()) SetSorting(effect, SortingLayer::ForeGround, depth);
}

void TutorialLayer::CameraSetting() const {
    GameLayer& scene = *GameLayer::Instance();
    // A zoom of 0 or less leaves the camera's size alone.
    if (mData->GameCameraZoom > 0 && scene.IngameCamera) scene.IngameCamera->SetOrthographicSize(mData->GameCameraZoom);
    if (mData->QuestType == QuestType::BuildingUpgrade && scene.mCameraController) {
        scene.mCameraController->CameraForceMove(0, BuildingSlotLocateDir::Bottom);
    }
}

void TutorialLayer::CharacterTalk() {
    if (mDavidSkeleton) mDavidSkeleton->Play("talk", true);
}

void TutorialLayer::CharacterIdle() {
    if (mDavidSkeleton) mDavidSkeleton->Play("idle", true);
}

Node* TutorialLayer::Target() const {
    // EventTransform, when set, wins over the node found by path.
    return EventTransform ? EventTransform : mFoundTarget;
}

void TutorialLayer::FingerObjTransformSetting() {
    if (!mFingerObj || !mData) return;
    const auto place = Target() ? PlaceOnScreen(*Target()) : std::nullopt;
    // A finger without a target stands in the middle, so that the step can always be completed.
    const bool lit = place || mData->TouchFingerActive;
    mFingerObj->SetPosition(place ? place->Centre() : Vec2{0});
    // A target of 60 by 200 is lit as 110 by 200, and a finger step without a target gets 110 by
    // 110. Any other step without a target gets no light.
    mFingerObj->SetSize(lit ? glm::max(place.value_or(Rect{}).Size(), kSmallestLight) : Vec2{0});
    // With no target in sight there is nothing for the words to avoid.
    if (!place) return;
    KeepWordsOff(place->Centre());
    KeepPointerOnScreen();
}

// A target at the edge of the screen would push the light's frame and the finger past it. The light gives way, though
// that may leave the outermost strip of the target in the shade, and the finger points from the other side.
void TutorialLayer::KeepPointerOnScreen() {
    const Node& screen = *mFingerObj->Parent();
    if (mLightFrame) {
        const Rect frame = Between(screen, *mLightFrame)(mLightFrame->Box());
        // The light moves first, so that the finger below is judged at its final place.
        mFingerObj->SetPosition(mFingerObj->Position() + ShiftInto(frame, screen.Box()));
    }
    const SkeletonData* finger = mtouchObj ? mtouchObj->Data() : nullptr;
    if (!finger) return;
    const Affine place = Between(screen, mtouchObj->GetNode());
    const Rect reach = finger->Reach();
    const Vec2 strayAsDrawn = glm::abs(ShiftInto(place(reach), screen.Box()));
    // Negating and swapping the corners turns the reach about its origin: 0 to 120 becomes -120 to
    // 0. For a finger at 450 on a screen that ends at 500, the stray falls from 70 to 0, so it
    // flips.
    const Vec2 strayTurned = glm::abs(ShiftInto(place(Rect{-reach.max, -reach.min}), screen.Box()));
    // Each axis is decided by itself, and a tie keeps the finger as drawn.
    mtouchObj->SetFlipX(strayTurned.x < strayAsDrawn.x);
    mtouchObj->SetFlipY(strayTurned.y < strayAsDrawn.y);
}

// No one layout suits a target that scrolls, such as the next street on the map.
void TutorialLayer::KeepWordsOff(Vec2 target) {
    if (!mDavidLayoutObj || !mHighlightBox) return;
    // Subtracting the layout's position puts the target in the terms of the highlight box, which
    // is widened by 30 before the test.
    if (mHighlightBox->Box().Grown(kWordsMargin).Contains(target - mDavidLayoutObj->Position())) {
        // A target at -200 sends the words up to 123, and one at 200 sends them down to -310.
        SetLayOut(target.y < 0 ? kHighLayOut : kLowLayOut);
    }
}

void TutorialLayer::Click_TouchBox() {
    if (mData->id != kTouchGaugeStep && mData->id != kFarewellStep) SoundController::Instance().EffectMainBTN();
    DoEventQuestType(mData->QuestType);
}

void TutorialLayer::DoEventQuestType(QuestType quest) {
    GameUI& hud = *GameUI::Instance();
    const int phase = mData->Phase;
    // A step that presses its target skips the actions by quest.
    if (mPressesTarget) return PressTarget();
    switch (quest) {
        case QuestType::TouchMode: ToggleTouchMode(true); break;
        case QuestType::TouchGauge:
            // The full gauge completes this step.
            if (phase == 0) return hud.Click_TouchController();
            break;
        case QuestType::BuildingUpgrade:
            if (phase == 0) ToggleTouchMode(true);
            break;
        case QuestType::MainMenu: phase == 0 ? hud.AppearMainTutorial() : hud.DisAppearMainTutorial(); break;
        case QuestType::StreetMove:
            if (phase == 1) hud.Click_MapPopup();
            // Phase 1 opens the map, while 2 and -1 run the callback. Other phases just complete.
            if (phase == 2 || phase == -1) Run(mCallback);
            break;
        case QuestType::BuildiBuilding: Run(mCallback); break;
        default: break;
    }
    Complete();
}

void TutorialLayer::PressTarget() {
    // A missing target, or one without a button, still completes the step, so the tutorial moves
    // on.
    if (Button* button = Target() ? Target()->Get<Button>() : nullptr) button->OnClick();
    Complete();
}

void TutorialLayer::Complete() {
    // What the tap did may have completed the step already.
    const Tutorials* current = TutorialManager::Instance()->GetSelectTutorial();
    // Comparing rows tells whether the same step is still current. Without this, a tap whose
    // action had already moved the tutorial on would complete the next step as well.
    if (current && current->m_data == mData) TutorialManager::Instance()->OnComplete();
}

void TutorialLayer::HideUI() {
    Tutorials* current = TutorialManager::Instance()->GetSelectTutorial();
    // Hides the layer when the callback runs, not now, and leaves a callback that is already set
    // in place.
    if (current && !current->m_callBack) current->m_callBack = [this] { GetNode().SetActive(false); };
}
