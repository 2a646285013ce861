/*
 * Plays the logo's alpha tween forwards, then backwards, then loads the title scene. Each end of
 * the tween must reach FinishTweenAlpha, which counts them to know which fade is over.
 */
#include "scene/startup/SplashUI.h"

#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Tween.h"

namespace {

constexpr char TitleSceneName[] = "Title";

}  // namespace

REGISTER_COMPONENT(SplashUI, Component);

void SplashUI::Describe(Schema<SplashUI>& schema) {
    schema.Field("m_logo1", &SplashUI::m_logo1);
    schema.Field("m_brelvaneLogoObject", &SplashUI::m_brelvaneLogoObject);
    schema.Handler("FinishTweenAlpha", &SplashUI::FinishTweenAlpha);
    schema.Handler("GoToLobby", &SplashUI::GoToLobby);
}

void SplashUI::PlayLogoAnimation() {
    if (!m_logo1) return;
    SetActive(m_brelvaneLogoObject, true);
    m_logo1->Restart();
    LogInfo("Foward");
}

void SplashUI::FinishTweenAlpha() {
    // The first end starts the reverse, the second loads the title, and further ones do nothing.
    ++count;
    if (count == 1 && m_logo1) {
        LogInfo("reverse");
        m_logo1->PlayReverse();
    } else if (count == 2) {
        GoToLobby();
    }
}

void SplashUI::GoToLobby() {
    Scenes::Load(TitleSceneName);
}
