#include "screens/progress/tutorial/SynopsisPopup.h"

#include "engine/layout/Schema.h"
#include "engine/scene/Scenes.h"
#include "screens/street/hud/GameUI.h"
#include "ui/AppLifecycle.h"
#include "ui/alerts/CommonIndicatorManager.h"
#include "ui/sound/SoundManager.h"

REGISTER_COMPONENT(SynopsisPopup, PopupUI);
REGISTER_COMPONENT(SynopBtn, SettingClick);

void SynopsisPopup::Describe(Schema<SynopsisPopup>& schema) {
    schema.Field("SynopSceneName", &SynopsisPopup::SynopSceneName);
    schema.Handler("Click_SceneChange", &SynopsisPopup::Click_SceneChange);
}

void SynopsisPopup::Click_SceneChange() {
    if (std::exchange(mLoading, true)) return;
    CommonIndicatorManager::Show();
    StartRoutine(LoadStory());
}

Routine SynopsisPopup::LoadStory() {
    const auto load = Scenes::LoadAsync(SynopSceneName);
    load->allowActivation = false;
    while (load->progress < SceneLoad::kReady) co_await NextFrame{};
    SoundManager::instance().StopBgm();
    // Otherwise the street would count the time played so far as time away, and pay gold and boxes for it.
    AppLifecycle::StorePlay();
    load->allowActivation = true;
}

void SynopsisPopup::OnDestroy() {
    // The indicator's count outlives the scene, and would keep the back key dead.
    if (mLoading) CommonIndicatorManager::Hide(1);
    PopupUI::OnDestroy();
}

void SynopBtn::OnClick() {
    GameUI::Instance()->POP_Synop();
}
