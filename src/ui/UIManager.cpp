/*
 * Fits the interface to the window, answers the back key, and hands pause and quit to
 * `AppLifecycle`. Setup happens once in `OnCreate`; after that the resize event repeats the fit
 * and `LateUpdate` polls the key each frame.
 */
#include "ui/UIManager.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/layout/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Anchors.h"
#include "platform/online/GameService.h"
#include "player/tutorial/TutorialManager.h"
#include "ui/AppLifecycle.h"
#include "ui/alerts/CommonIndicatorManager.h"
#include "ui/popups/PopupUI.h"
#include "ui/sound/SoundManager.h"

REGISTER_COMPONENT(UIManager, Component);

void UIManager::Describe(Schema<UIManager>& schema) {
    schema.Field("uiRoot", &UIManager::uiRoot);
    schema.Field("uiCamera", &UIManager::uiCamera);
    schema.Field("BackGround", &UIManager::BackGround);
    schema.Field("ManualWidth", &UIManager::ManualWidth);
    schema.Field("ManualHeight", &UIManager::ManualHeight);
    schema.Field("isDontDestory", &UIManager::isDontDestory);
}

Node* UIManager::uiParent() const {
    return uiCamera ? &uiCamera->GetNode() : &GetNode();
}

void UIManager::OnCreate() {
    // A duplicate leaves before it subscribes to the resize event or shows its background.
    if (Instance() != this) return GetNode().Destroy();
    FitHeight();
    // Unlike a phone's screen, a window can change its shape.
    Screen::Resized().Add(this, &UIManager::FitHeight);
    if (isDontDestory) GetNode().KeepAcrossScenes();
    ShowBackGround();
}

// The formula reduces to `ManualWidth` * height / width, the height at which the full manual width
// still fits. With 640 x 1136, a 1080 x 2340 screen gives 1386.67, floored to 1386; a 1920 x 1080
// window gives 360, so the minimum of 1136 holds.
void UIManager::FitHeight() {
    const Vec2 screen = Screen::Size();
    const float fitted = ManualHeight * (ManualWidth / (ManualHeight / screen.y * screen.x));
    if (uiRoot) uiRoot->SetManualHeight(std::floor(std::max(ManualHeight, fitted)));
}

// The click sounds even when `GoBackState` then ignores the key.
void UIManager::LateUpdate() {
    if (!Input::KeyPressed(Key::Back)) return;
    SoundManager::instance().PlaySound(SoundType::effect, "btn_main");
    GoBackState();
}

void UIManager::GoBackState() {
    if (TutorialManager::IsTutorial) return;
    if (CommonIndicatorManager::IsShowIndicator() || GameService::IsShowingLeaderboard()) return;
    // Beneath the sleep screen a popup would open or close unseen, and closing one can forfeit its offer.
    if (CommonIndicatorManager::IsShowSleep()) return;
    // Only the top popup counts. If its flag is off, the key is swallowed: the popup stays, and no
    // quit question opens over it.
    const auto& popups = PopupUI::popupStack();
    if (popups.empty()) {
        PopupUI::ShowPopup(PopupType::QuitPopup, nullptr, Engine::RequestQuit, nullptr);
    } else if (popups.back()->isAndroidBackButtonClose) {
        PopupUI::HidePopup();
    }
}

void UIManager::OnApplicationPause(bool paused) {
    if (paused) return AppLifecycle::Pause();
    AppLifecycle::Resume();
}

void UIManager::OnApplicationQuit() {
    AppLifecycle::Quit();
}
