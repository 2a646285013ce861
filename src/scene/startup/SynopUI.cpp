/*
 * Leads through the sets of story pages and then loads the game. Start sets full black with the
 * first page already beneath it, and Update lifts the black. Accepted taps go to SynopSetting
 * until the last text stands; the next one, or the skip button before that, leads to
 * GameSceneChange. From there Update darkens the screen while SceneLoad waits for IsFadeIn to
 * drop.
 */
#include "scene/startup/SynopUI.h"

#include "engine/base/Prefs.h"
#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Config.h"
#include "platform/Reporting.h"
#include "scene/LogEventName.h"
#include "scene/startup/IntroScene.h"
#include "ui/sound/SoundController.h"

namespace {

// A fade that comes this near its end is over.
constexpr float kFadeSlack = 0.05f;

}  // namespace

REGISTER_COMPONENT(SynopUI, Component);

void SynopUI::Describe(Schema<SynopUI>& schema) {
    schema.Field("FadeOut", &SynopUI::FadeOut);
    schema.Field("mBackImage", &SynopUI::mBackImage);
    schema.Field("mLastText", &SynopUI::mLastText);
    schema.Field("introScenes", &SynopUI::introScenes);
    schema.Field("speedFade", &SynopUI::speedFade);
    schema.Handler("Click_NextPage", &SynopUI::Click_NextPage);
    schema.Handler("Click_SkipBtn", &SynopUI::Click_SkipBtn);
}

void SynopUI::Start() {
    // The flag is stored along with the event, so later visits don't log it again.
    if (Prefs::GetInt(Config::SAVE_FIRST_TITLE) == 0) {
        Analytics::LogEvent(NameOf(LogEventName::first_play));
        Prefs::SetInt(Config::SAVE_FIRST_TITLE, 1);
    }
    SetActive(mLastText, false);
    SetBlack(1);
    SynopSetting();
    IsFadeOut = true;
}

void SynopUI::Update() {
    const float step = Time::Delta() * speedFade;
    if (IsFadeOut) {
        // With a step of 0.02, a black of 0.08 goes to 0.06 and the fade runs on; next, 0.04 is
        // within the slack, so it snaps to 0.
        IsFadeOut = mBlack - step > kFadeSlack;
        SetBlack(IsFadeOut ? mBlack - step : 0);
    }
    if (IsFadeIn) {
        IsFadeIn = mBlack + step < 1 - kFadeSlack;
        SetBlack(IsFadeIn ? mBlack + step : 1);
    }
}

void SynopUI::SetBlack(float alpha) {
    mBlack = alpha;
    if (FadeOut) FadeOut->SetAlpha(alpha);
}

void SynopUI::SynopSetting() {
    if (SynopIndex >= introScenes.size()) return;
    // With sets of three and two pages, the first three calls show the first set, the fourth hides
    // it and shows the second set's first page, and the sixth shows the last text.
    if (introScenes[SynopIndex]->IsLast()) SetActive(introScenes[SynopIndex++], false);
    if (SynopIndex == introScenes.size()) return ShowLastText();
    SetActive(introScenes[SynopIndex], true);
    introScenes[SynopIndex]->NextPage();
}

void SynopUI::ShowLastText() {
    IsSceneChange = true;
    ChangeBackImage(Color::Rgb(0x000000));
    SetActive(mLastText, true);
    SoundController::Instance().Intro_BGMStop();
}

void SynopUI::ChangeBackImage(Color color) {
    SetColor(mBackImage, color);
}

void SynopUI::Click_NextPage() {
    if (IsLoadScene || IsFading()) return;
    SoundController::Instance().EffectMainBTN();
    if (IsSceneChange) return GameSceneChange();
    SynopSetting();
}

void SynopUI::Click_SkipBtn() {
    if (IsFading()) return;
    SoundController::Instance().EffectMainBTN();
    GameSceneChange();
}

void SynopUI::GameSceneChange() {
    // The skip button doesn't look at IsLoadScene, so a tap between the end of the fade and the
    // change of scene is stopped here.
    if (std::exchange(IsLoadScene, true)) return;
    IsFadeIn = true;
    StartRoutine(SceneLoad());
}

Routine SynopUI::SceneLoad() {
    const auto load = Scenes::LoadAsync("Game");
    // Holds the loaded scene back, so that the change happens behind full black.
    load->allowActivation = false;
    while (IsFadeIn) co_await NextFrame{};
    // A skipped story's music would otherwise play on over the street's.
    SoundController::Instance().Intro_BGMStop();
    load->allowActivation = true;
}
