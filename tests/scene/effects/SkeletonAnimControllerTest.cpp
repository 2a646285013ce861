/*
 * Plays the three construction animations on a small skeleton built in the test and checks when
 * the caller's action runs and when the figure disappears. Construction runs its action as soon as
 * it is asked to play, whereas an upgrade holds the action back until the end animation completes.
 * Both go on from start to idle by themselves and hide the node after the end. Time moves only
 * through Wait, so the half-second animations finish at known steps.
 */
#include "scene/effects/SkeletonAnimController.h"

#include <gmock/gmock.h>

#include "engine/scene/Engine.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace {

// A building's construction figure.
class SkeletonAnimControllerTest : public testing::Test {
protected:
    SkeletonAnimControllerTest() { skeleton->SetData(&mData); }
    void TearDown() override { Destroy(mNode); }

    // Advances in quarter seconds, half the length of an animation, so a completion is handled
    // before the next animation can finish too.
    static void Wait(float seconds) {
        for (; seconds > 0; seconds -= 0.25f) Engine::Step(0.25f);
    }
    static SkeletonAnimController& Controller() { return SkeletonAnimController::Instance(); }
    bool IsShown() const { return mNode->IsActiveInTree(); }

    // The skeleton is given a pointer to this data, so it has to stay alive until TearDown has
    // destroyed the node.
    const SkeletonData mData = SkeletonData::Parse(R"(
        bone crane show fx_dot
        animation start .5
        animation idle .5
        animation end .5)",
                                                   "test");
    // Must be declared before skeleton, whose initialiser adds the component to this node.
    Ref<Node> mNode = &Node::Create("construction");
    Ref<Skeleton> skeleton = &mNode->Add<Skeleton>();
    int actions = 0;
    Action count = [this] { ++actions; };
};

TEST_F(SkeletonAnimControllerTest, ConstructionRunsItsActionAtOnceAndHidesAfterTheEnd) {
    mNode->SetActive(false);
    Controller().PlayConstruction(skeleton, ConstructionSkeletonType::start, count);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(skeleton->AnimationName(), "start");
    Wait(2);
    EXPECT_EQ(skeleton->AnimationName(), "idle");

    Controller().PlayConstruction(skeleton, ConstructionSkeletonType::idle);
    int loops = 0;
    // Two seconds of a half-second idle give 4 completions, which shows that it loops without
    // hiding the figure.
    skeleton->Completed.Add([&](std::string_view) { ++loops; });
    Wait(2);
    EXPECT_EQ(loops, 4);
    EXPECT_TRUE(IsShown());

    Controller().PlayConstruction(skeleton, ConstructionSkeletonType::end, count);
    EXPECT_EQ(actions, 2);
    Wait(1);
    EXPECT_FALSE(IsShown());

    // Without a skeleton the action is dropped, not run: the count stays at 2.
    Controller().PlayConstruction(nullptr, ConstructionSkeletonType::start, count);
    EXPECT_EQ(actions, 2);
}

TEST_F(SkeletonAnimControllerTest, ARemodelsActionWaitsForTheEndAnimation) {
    Controller().PlayUpgrade(skeleton, ConstructionSkeletonType::start, count);
    Wait(2);
    EXPECT_EQ(skeleton->AnimationName(), "idle");
    EXPECT_EQ(actions, 0);

    Controller().PlayUpgrade(skeleton, ConstructionSkeletonType::end, count);
    // Whatever else completes on the figure meanwhile is not its end.
    skeleton->Play("idle", true);
    Wait(2);
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(IsShown());

    // Playing the end again by hand completes it and releases the action still pending from
    // PlayUpgrade.
    skeleton->Play("end", false);
    Wait(1);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(IsShown());
}

}  // namespace
