#pragma once

#include <string_view>

#include "engine/scene/Node.h"

class Skeleton;

// The title scene. It prepares what every later scene needs, and one tap leads on to the story or to the street.
class TitleUI final : public Component {
public:
    // Their pictures are decoded while the title waits for its tap, so that no popup waits for them.
    static constexpr std::string_view kPopupAtlases[] = {"Interface", "Figures", "Backdrops"};

    static void Describe(Schema<TitleUI>& schema);

    // Only the first tap counts.
    void SceneLoad();

    void OnCreate() override;
    void Start() override;

private:
    void PlayLogo();
    void State_Complete(std::string_view animation);
    Routine LoadAsyncScene();

    Ref<Skeleton> mBgSkeleton;
    Ref<Node> FadeOut;
    Ref<Node> mSubTitle;
    // The seconds that the fade to black takes.
    float speedFade = 1;
    bool isclick = false;
};
