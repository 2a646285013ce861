#pragma once

#include <vector>

#include "foundation/UI_Singleton.h"

class IntroScene;
class Sprite;

// The story scene: one page a tap, set after set, then a last word, and on to the street.
class SynopUI final : public UI_Singleton<SynopUI> {
public:
    static void Describe(Schema<SynopUI>& schema);

    // Shows the next page, or the last text when none is left.
    void SynopSetting();
    // Both are ignored during a fade.
    void Click_NextPage();
    void Click_SkipBtn();
    void GameSceneChange();
    void ChangeBackImage(Color color);

    void Start() override;
    void Update() override;

private:
    bool IsFading() const { return IsFadeOut || IsFadeIn; }
    void SetBlack(float alpha);
    void ShowLastText();
    Routine SceneLoad();

    Ref<Node> FadeOut;
    Ref<Sprite> mBackImage;
    Ref<Node> mLastText;
    std::vector<Ref<IntroScene>> introScenes;
    // The change of alpha in a second.
    float speedFade = 1;

    size_t SynopIndex = 0;
    float mBlack = 1;
    // It is the black that fades out at the start, and in at the end.
    bool IsFadeOut = false;
    bool IsFadeIn = false;
    bool IsLoadScene = false;
    // Every page has been shown.
    bool IsSceneChange = false;
};
