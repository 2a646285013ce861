/*
 * Reveals a set of pages one by one, with sounds for the first two. OnCreate hides them all, and
 * NextPage then shows one more at a time. The index is that of the newest page and starts at -1,
 * so that the first call shows page 0.
 */
#include "scene/startup/IntroScene.h"

#include "engine/layout/Schema.h"
#include "scene/startup/SynopUI.h"
#include "ui/sound/SoundController.h"

namespace {

constexpr float kLaterPageScale = 0.95f;
constexpr Vec2 kLaterPagePosition{0, 10};

}  // namespace

REGISTER_COMPONENT(IntroScene, Component);

void IntroScene::Describe(Schema<IntroScene>& schema) {
    schema.Field("BGMName", &IntroScene::BGMName);
    schema.Field("FirstEffectSoundName", &IntroScene::FirstEffectSoundName);
    schema.Field("SecondEffectSound", &IntroScene::SecondEffectSound);
    schema.Field("mSceneImgs", &IntroScene::mSceneImgs);
    schema.Field("BackImageColor", &IntroScene::BackImageColor);
}

void IntroScene::OnCreate() {
    for (Node* page : mSceneImgs) {
        page->SetActive(false);
        // The first set among its siblings keeps the scale and position of its layout.
        if (ChildNum() == 0) continue;
        page->SetScale(kLaterPageScale);
        page->SetPosition(kLaterPagePosition);
    }
}

void IntroScene::NextPage() {
    // With three pages the index goes 0, 1, 2; a fourth call changes nothing, not even the
    // background.
    if (IsLast()) return;
    SynopUI::Instance()->ChangeBackImage(BackImageColor);
    SetActive(mSceneImgs[++pageindex], true);

    SoundController& sound = SoundController::Instance();
    if (pageindex == 0) {
        sound.Intro_BGMStop(BGMName);
        sound.Intro_BGMSound(BGMName);
        sound.Intro_EffectSound(FirstEffectSoundName);
    } else if (pageindex == 1) {
        sound.Intro_EffectSound(SecondEffectSound);
    }
}
