#pragma once

#include "engine/scene/Node.h"

class TweenAlpha;

// The first scene: the maker's logo fades in and out, and the title follows.
class SplashUI final : public Component {
public:
    static void Describe(Schema<SplashUI>& schema);

    void PlayLogoAnimation();
    // For the end of each of the logo's two fades.
    void FinishTweenAlpha();
    void GoToLobby();

    void Start() override { PlayLogoAnimation(); }

private:
    Ref<TweenAlpha> m_logo1;
    Ref<Node> m_brelvaneLogoObject;
    int count = 0;
};
