/*
 * Opens, stacks, animates and removes popups, with one stack and one waiting queue shared by them
 * all. Show builds the layout, sets its depths from the height of the stack, runs the virtual
 * set-up and only then stacks the popup. Update drives the pop-in and pop-out, while a popup with
 * a movePosition slides by that tween instead. The ways of closing meet in _hideUI, which takes
 * the popup off the stack before it runs the stored action. OnDestroy then lets the next queued
 * popup open.
 */
#include "ui/popups/PopupUI.h"

#include <deque>

#include "engine/base/Immortal.h"
#include "engine/base/Time.h"
#include "engine/input/Collider.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/particles/Particles.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Anchors.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "foundation/Config.h"
#include "foundation/resources/ResourcesManager.h"
#include "screens/street/hud/GameUI.h"
#include "ui/UIManager.h"
#include "ui/popups/WindowTransition.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

REGISTER_COMPONENT(PopupUI, Component);

namespace {

constexpr int kDepthStep = 10;
constexpr float kAnimSeconds = 0.3f;
constexpr float kDeafShare = 0.8f;
constexpr float kRemovedAtShare = 0.6f;
constexpr float kFaintestBackground = 0.1f;
constexpr float kPopOutBackground = 0.7f;

struct PopupQueueData {
    PopupType popupType;
    PopupDataPtr popupData;
    Action okAction;
    Action cancelAction;
};

// A popup leaves the stack when it is destroyed, so no entry dangles.
std::vector<PopupUI*>& Stack() {
    return Immortal<std::vector<PopupUI*>>();
}

std::deque<PopupQueueData>& Queue() {
    return Immortal<std::deque<PopupQueueData>>();
}

void SetUITouch(bool touched) {
    if (GameUI::HasInstance()) GameUI::Instance()->muitouch = touched;
}

}  // namespace

void PopupUI::Describe(Schema<PopupUI>& schema) {
    schema.Field("popupPanel", &PopupUI::popupPanel);
    schema.Field("SequenceDepthObjects", &PopupUI::SequenceDepthObjects);
    schema.Field("boxArea", &PopupUI::boxArea);
    schema.Field("backGround", &PopupUI::backGround);
    schema.Field("backGroundSpirte", &PopupUI::backGroundSpirte);
    schema.Field("minBgAlpha", &PopupUI::minBgAlpha);
    schema.Field("movePosition", &PopupUI::movePosition);
    schema.Field("autoHide", &PopupUI::autoHide);
    schema.Field("defaultDrawOrder", &PopupUI::defaultDrawOrder);
    schema.Field("isAndroidBackButtonClose", &PopupUI::isAndroidBackButtonClose);
    schema.Handler("OnClickOK", &PopupUI::OnClickOK);
    schema.Handler("OnClickCancel", &PopupUI::OnClickCancel);
    schema.Handler("HideAction_OK", &PopupUI::HideAction_OK);
    schema.Handler("HideAction_Cancel", &PopupUI::HideAction_Cancel);
    schema.Handler("HideAnimation", &PopupUI::HideAnimation);
    schema.Handler("HideUI", &PopupUI::HideUI);
}

void PopupUI::OnCreate() {
    Node& node = GetNode();
    // The root may have no panel, which is why SetDepths checks each entry for null.
    if (popupPanel.empty()) popupPanel.emplace_back(node.Get<Panel>());
    for (Node* child : node.Children()) {
        // A node assigned in the layout stays; otherwise the first child of that name is taken.
        if (!boxArea && child->Name() == "box") boxArea = child;
        if (!backGround && child->Name() == "dim") backGround = child->Get<Sprite>();
    }
}

PopupUI* PopupUI::CreateUI(PopupType type, Node* parent, Vec2 position) {
    return CreateFromLayout(NameOf(type), parent, position);
}

PopupUI* PopupUI::CreateFromLayout(std::string_view name, Node* parent, Vec2 position) {
    const Layout* layout =
        ResourcesManager::LoadAsset<Layout>(AssetBundleType::Prefab, "Velloran/Popup/" + std::string(name));
    auto* popup = Instantiate<PopupUI>(layout, parent);
    if (!popup) return nullptr;
    popup->GetNode().SetPosition(position);
    popup->SetDepths();
    popup->GetNode().SetActive(true);
    ExtentionMethods::OnWindowLoad(popup->GetNode());
    return popup;
}

void PopupUI::SetDepths() {
    // Must run before the popup itself is stacked. With the default order of 200 and one popup
    // open, the new one starts at 200 + 10 * 1 = 210.
    LowDepth = defaultDrawOrder + kDepthStep * static_cast<int>(Stack().size());
    int order = LowDepth;
    for (Panel* panel : popupPanel) {
        if (panel) panel->SetOrder(order);
        // An absent panel still uses up its number, so the later ones keep the order that their
        // place in the list gives them.
        ++order;
    }
    // These start one above the first panel: from 210, the panels get 210, 211 and so on, and
    // these objects 211, 212 and so on.
    order = LowDepth + 1;
    for (const Node* node : SequenceDepthObjects) {
        if (Panel* panel = node ? node->Get<Panel>() : nullptr) {
            panel->SetOrder(order);
        } else if (node && node->GetDrawable()) {
            node->GetDrawable()->SetSortingOrder(order);
        }
        ++order;
    }

    // While active, this screen-wide collider lies over the popup's own widgets and catches the
    // presses meant for them. Its panel takes the last order of the popup's ten, for example 219
    // for a popup at 210, just below a next one at 220.
    Node& shield = Node::Create("shield", &GetNode());
    shield.Add<FitScreen>();
    shield.Add<Collider>();
    mShield = &shield.Add<Panel>();
    mShield->SetOrder(LowDepth + kDepthStep - 1);
    UpdateShield();
}

PopupUI* PopupUI::ShowPopup(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    return Show(NameOf(type), type, std::move(data), std::move(ok), std::move(cancel));
}

PopupUI* PopupUI::ShowUntyped(std::string_view layoutName) {
    return Show(layoutName, PopupType::OutOfIndex, nullptr, nullptr, nullptr);
}

PopupUI* PopupUI::Show(std::string_view layoutName, PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    const UIManager* root = UIManager::Instance();
    const Ref<PopupUI> popup = root ? CreateFromLayout(layoutName, root->uiParent(), Vec2{0}) : nullptr;
    if (!popup) return nullptr;
    SetUITouch(true);
    popup->SetPopupInfo(type, std::move(data), std::move(ok), std::move(cancel));
    // The virtual set-up may already have removed the popup. It must not be stacked then: _hideUI
    // returns at once for a removed popup, so HideAllPopup could keep meeting the same entry.
    if (popup && !popup->mRemoved) Stack().push_back(popup);
    return popup;
}

void PopupUI::ShowQueuePopup(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    Queue().push_back({type, std::move(data), std::move(ok), std::move(cancel)});
    ShowQueuePopup();
}

void PopupUI::ShowQueuePopup() {
    // An entry leaves the queue before it is shown, so a nested call from OnDestroy can't show it
    // twice. If its layout can't be created, the stack stays empty and the loop tries the next
    // one.
    while (Stack().empty() && !Queue().empty()) {
        const PopupQueueData next = std::move(Queue().front());
        Queue().pop_front();
        ShowPopup(next.popupType, next.popupData, next.okAction, next.cancelAction);
    }
}

void PopupUI::HidePopup() {
    if (!Stack().empty()) Stack().back()->OnClickCancel();
}

void PopupUI::HideAllPopup() {
    while (!Stack().empty()) Stack().front()->_hideUI();
}

void PopupUI::RefreshAll() {
    // Goes over a copy, because a Refresh may open or close popups and so change the stack during
    // the loop.
    for (PopupUI* popup : std::vector<Ref<PopupUI>>(Stack().begin(), Stack().end())) {
        if (popup) popup->Refresh();
    }
}

const std::vector<PopupUI*>& PopupUI::popupStack() {
    return Stack();
}

void PopupUI::SetPopupInfo(PopupType type, PopupDataPtr, Action ok, Action cancel) {
    mPopupType = type;
    m_okAction = std::move(ok);
    m_cancelAction = std::move(cancel);
    // A popup either slides or pops in. With a movePosition the pop-in branch of Update never
    // runs, and so autoHide has no effect either.
    m_showAnim = !movePosition;
    m_hideAnim = false;
    m_showAnimTimer = m_hideAnimTimer = 0;
    mShownAt = Time::RealNow();
    // A popup that hides by itself gets no press to choose an action, so OK is stored beforehand
    // for _hideUI to run.
    m_callBack = m_showAnim && autoHide ? m_okAction : nullptr;
    if (movePosition) {
        Pose(1, 1);
        movePosition->PlayForward();
    } else {
        Pose(0, 0);
    }
    UpdateShield();
    if (IsOpening()) Engine::FrameStarted().Add(this, &PopupUI::DropShieldOnceOpen);
}

void PopupUI::SetParticleSorting(Node* effects) const {
    if (!effects) return;
    for (Particles* particles : effects->GetAllBelow<Particles>()) {
        SetSorting(particles, SortingLayer::ForeGround, LowDepth + Config::ParticleSortingNum);
    }
}

void PopupUI::Pose(float boxScale, float backgroundAlpha) {
    if (boxArea) boxArea->SetScale(boxScale);
    for (Sprite* background : {backGround.Get(), backGroundSpirte.Get()}) {
        // The background never gets fainter than 0.1. With a minBgAlpha of 0.64 the pop-in stays
        // at that floor until t passes about 0.16, roughly 0.05 seconds in.
        if (background) background->SetAlpha(std::max(backgroundAlpha, kFaintestBackground));
    }
}

void PopupUI::Update() {
    // The pop-in comes first: a HideAnimation called during it only sets the flag, and the pop-out
    // begins once the pop-in is over.
    if (m_showAnim) {
        m_showAnimTimer += Time::RealDelta();
        const float t = Clamp01(m_showAnimTimer / kAnimSeconds);
        Pose(Eased(Ease::CubicInOut, t), t * minBgAlpha);
        if (m_showAnimTimer >= kAnimSeconds) {
            m_showAnim = false;
            Run(EndShowAnimate);
            // Or-ed in, so that a HideAnimation called earlier or from EndShowAnimate isn't lost
            // when autoHide is off.
            m_hideAnim |= autoHide;
        }
    } else if (m_hideAnim) {
        m_hideAnimTimer += Time::RealDelta();
        const float t = Clamp01(m_hideAnimTimer / kAnimSeconds);
        Pose(Eased(Ease::CubicInOut, 1 - t), (1 - t) * kPopOutBackground);
        // The popup goes in the first frame at or past 0.18 of the 0.3 seconds. At that point the
        // background is down to 0.4 * 0.7 = 0.28.
        if (t >= kRemovedAtShare) {
            // The node can outlive _hideUI while a WindowTransition plays, and the pop-out must
            // not go on posing it.
            m_hideAnim = false;
            _hideUI();
        }
    }
    UpdateShield();
}

bool PopupUI::IsOpening() const {
    // Holds for the first 0.8 * 0.3 = 0.24 seconds of the pop-in. A popup that slides in has no
    // such guard, since its m_showAnim stays false.
    return m_showAnim && Time::RealNow() - mShownAt < kDeafShare * kAnimSeconds;
}

// Runs as a frame starts, so that the first press of the frame in which the guard ends reaches the buttons.
void PopupUI::DropShieldOnceOpen() {
    if (IsOpening()) return;
    Engine::FrameStarted().Remove(this);
    UpdateShield();
}

bool PopupUI::TakesPresses() const {
    return !IsOpening() && !m_hideAnim && !mSlidingOut && !mRemoved;
}

// Has to follow a change to what TakesPresses reads. Update repeats it each frame; the direct
// calls make the shield right at once.
void PopupUI::UpdateShield() {
    SetActive(mShield, !TakesPresses());
}

void PopupUI::Close(const Action& action) {
    if (IsOpening() || mRemoved) return;
    SoundManager::instance().PlayUISound(SoundType::effect, "btn_main");
    // The action is only stored here. It runs in _hideUI, after any slide-out and once the popup
    // is off the stack.
    m_callBack = action;
    HideUI();
}

void PopupUI::HideAction_OK() {
    Run(m_okAction);
    _hideUI();
}

void PopupUI::HideAction_Cancel() {
    Run(m_cancelAction);
    _hideUI();
}

void PopupUI::HideUI() {
    SoundController::Instance().StopEffectSound();
    if (!movePosition) return _hideUI();
    // Subscribed only now, or the end of the slide-in would remove the popup too. The exchange
    // keeps a repeated call from subscribing again.
    if (!std::exchange(mSlidingOut, true)) movePosition->finished.Add(this, &PopupUI::_hideUI);
    movePosition->PlayReverse();
    UpdateShield();
}

void PopupUI::_hideUI() {
    // The tween, the pop-out and the actions can each lead here, but the removal may happen only
    // once.
    if (std::exchange(mRemoved, true)) return;
    UpdateShield();
    if (GameUI::HasInstance()) GameUI::Instance()->OnPopupRemoved(mPopupType);
    // Comes before the action, so that a popup opened by it isn't stacked above one that is going,
    // and a queued one finds the stack free.
    std::erase(Stack(), this);
    Run(std::exchange(m_callBack, nullptr));
    // A window with a transition is destroyed or hidden by it at its end; any other is destroyed
    // now.
    if (!ExtentionMethods::OnWindowRemove(GetNode())) GetNode().Destroy();
}

void PopupUI::OnDestroy() {
    mRemoved = true;
    // Needed again for a popup whose node is destroyed without passing through _hideUI.
    std::erase(Stack(), this);
    if (Scenes::IsUnloading()) {
        // What waits belongs to the scene that is going.
        Queue().clear();
        FinishQueuePopup = nullptr;
    }
    // Cleared before the queue moves on, because Show sets it again for the next popup.
    if (Stack().empty()) SetUITouch(false);
    ShowQueuePopup();
    // An empty stack here means that the queue brought up nothing more. The action is taken out
    // before it runs, so one that it assigns for a later round is kept.
    if (Stack().empty()) Run(std::exchange(FinishQueuePopup, nullptr));
    Run(onDestoryCallback);
}

void PopupUI::OnApplicationQuit() {
    std::erase(Stack(), this);
}
