#pragma once

#include <string>
#include <vector>

#include "foundation/BVBehaviour.h"

// A set of story pages that share the screen, with their music and their background colour.
class IntroScene final : public BVBehaviour {
public:
    static void Describe(Schema<IntroScene>& schema);

    // Adds the next page to those that show.
    void NextPage();
    bool IsLast() const { return pageindex + 1 >= std::ssize(mSceneImgs); }

    void OnCreate() override;

private:
    std::string BGMName;
    std::string FirstEffectSoundName;
    std::string SecondEffectSound;
    std::vector<Ref<Node>> mSceneImgs;
    Color BackImageColor;
    int pageindex = -1;
};
