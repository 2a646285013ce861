/*
 * Sets up the title screen and, on a tap, fades to black and goes on to the next scene. Start
 * plays the logo and sets off the popup pictures, the language table, the notifications and the
 * analytics check. The subtitle appears when the logo's opening animation completes. The tap
 * starts LoadAsyncScene, which loads in the background and holds the new scene back until the fade
 * is done.
 */
#include "scene/startup/TitleUI.h"

#include "engine/base/Logging.h"
#include "engine/base/Prefs.h"
#include "engine/base/Time.h"
#include "engine/host/Host.h"
#include "engine/layout/Schema.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/Config.h"
#include "platform/Reporting.h"
#include "player/VLUser.h"
#include "services/NotificationManager.h"
#include "ui/AppLifecycle.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"

namespace {

constexpr char GameSceneName[] = "Game";
constexpr char SynopSceneName[] = "Synop";
constexpr int kFrameRate = 60;

// Runs as the callback of CheckDependencies. Any status but Available counts as a failure and
// leaves the collection setting alone.
void EnableAnalytics(Analytics::Status status) {
    Config::IsAnalyticsEnabled = status == Analytics::Status::Available;
    if (!Config::IsAnalyticsEnabled) return LogError("Analytics is unavailable");
    Analytics::SetCollectionEnabled(true);
    LogInfo("Analytics is enabled");
}

}  // namespace

REGISTER_COMPONENT(TitleUI, Component);

void TitleUI::Describe(Schema<TitleUI>& schema) {
    schema.Field("mBgSkeleton", &TitleUI::mBgSkeleton);
    schema.Field("FadeOut", &TitleUI::FadeOut);
    schema.Field("mSubTitle", &TitleUI::mSubTitle);
    schema.Field("speedFade", &TitleUI::speedFade);
    schema.Handler("SceneLoad", &TitleUI::SceneLoad);
}

void TitleUI::OnCreate() {
    AppLifecycle::ReportActivation();
}

void TitleUI::Start() {
    Time::SetScale(1);
    TheHost().targetFrameRate = kFrameRate;
    VLUser::Scene = Scene::Title;
    SetActive(mSubTitle, false);
    if (mBgSkeleton) PlayLogo();

    for (const std::string_view atlas : kPopupAtlases) Pictures::Prefetch(atlas);

    SetLoggingEnabled(false);
    LangPack::LoadLocalTable();
    NotificationManager::Instance().Init_Notification();
    Analytics::CheckDependencies(EnableAnalytics);
}

void TitleUI::PlayLogo() {
    SetActive(mBgSkeleton, true);
    mBgSkeleton->Initialize();
    // Added before Play, so that the end of the opening animation can't be missed.
    mBgSkeleton->Completed.Add(this, &TitleUI::State_Complete);
    mBgSkeleton->Play("start", /*loop=*/false);
    SoundController::Instance().EffectLogo();
    mBgSkeleton->Queue("idle", /*loop=*/true);
}

void TitleUI::State_Complete(std::string_view animation) {
    // The handler isn't tied to one animation, so the name keeps the queued idle from counting.
    if (animation == "start") SetActive(mSubTitle, true);
}

void TitleUI::SceneLoad() {
    if (std::exchange(isclick, true)) return;
    SoundController::Instance().EffectMainBTN();
    StartRoutine(LoadAsyncScene());
}

Routine TitleUI::LoadAsyncScene() {
    const bool hasPlayed = Prefs::GetInt(Config::SAVE_FIRST_ENTER_GAME_KEY) != 0;
    const auto load = Scenes::LoadAsync(hasPlayed ? GameSceneName : SynopSceneName);
    load->allowActivation = false;
    // With speedFade at 2 and frames of 0.5 seconds, black goes 0.25, 0.5, 0.75, 1 and then 1.25,
    // since 1 still passes the test; the clamp keeps the alpha at 1.
    for (float black = 0; black <= 1;) {
        co_await NextFrame{};
        black += Time::Delta() / speedFade;
        if (FadeOut) FadeOut->SetAlpha(Clamp01(black));
    }
    load->allowActivation = true;
}
