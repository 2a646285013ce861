/*
 * Plays a small two-animation skeleton through engine steps of a quarter second and compares the
 * names that its signals send. Completed and Signalled append to one list, so the order between
 * events and animation ends is checked too. Each Wait hands over that list and empties it, so an
 * expectation covers its own stretch of time only.
 */
#include "engine/skeleton/Skeleton.h"

#include <gmock/gmock.h>

#include "engine/base/Logging.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "engine/skeleton/SkeletonData.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        skeleton->SetData(&mData);
        skeleton->Completed.Add([this](std::string_view name) { heard.emplace_back(name); });
        skeleton->Signalled.Add([this](std::string_view name) { heard.emplace_back(name); });
    }
    void TearDown() override { Destroy(mNode); }

    // Runs whole quarter seconds, and gives what was heard in them.
    std::vector<std::string> Wait(float seconds) {
        // A length between two steps is rounded up: 0.6 would run three steps.
        for (; seconds > 0; seconds -= 0.25f) Engine::Step(0.25f);
        return std::exchange(heard, {});
    }

    // The skeleton gets a pointer to this data, so the node has to go first, which TearDown sees
    // to. The events are listed out of time order on purpose of the checks: ready at 0 must be
    // heard before bang at .55.
    const SkeletonData mData = SkeletonData::Parse(R"(
        bone dot show fx_dot at 50 0
        skin big dot=fx_ring
        animation start .6
          dot x 0:0 .6:100
          event bang .55
          event ready 0
        animation idle .9)",
                                                   "test");
    Ref<Node> mNode = &Node::Create("skeleton");
    Ref<Skeleton> skeleton = &mNode->Add<Skeleton>();
    std::vector<std::string> heard;
};

// Start ends at 0.6, so at 0.75 idle is already 0.15 in. After 1.75 more it stands at 1.9 and has
// ended at 0.9 and 1.8. Were the 0.15 lost, only one end would be heard.
TEST_F(SkeletonTest, AQueuedLoopFollowsWithoutLosingTimeAndCompletesEveryTime) {
    skeleton->Play("start", false);
    skeleton->Queue("idle", true);
    EXPECT_THAT(Wait(0.5f), ElementsAre("ready"));
    EXPECT_THAT(Wait(0.25f), ElementsAre("bang", "start"));
    EXPECT_THAT(Wait(1.75f), ElementsAre("idle", "idle"));
}

TEST_F(SkeletonTest, PlayedOnceItKeepsItsLastPose) {
    skeleton->Play("start", false);
    EXPECT_THAT(Wait(3), ElementsAre("ready", "bang", "start"));
    // The rest place 50 plus the track's last value 100.
    EXPECT_FLOAT_EQ(skeleton->PoseBounds().Centre().x, 150);

    skeleton->SetFlipX(true);
    EXPECT_FLOAT_EQ(skeleton->PoseBounds().Centre().x, -150);
    EXPECT_TRUE(skeleton->Bounds().Contains(skeleton->PoseBounds().min));

    skeleton->Queue("idle", false);
    EXPECT_THAT(Wait(1), ElementsAre("idle"));
}

TEST_F(SkeletonTest, FollowsItsSpeedAndItsClock) {
    skeleton->Play("idle", true);
    skeleton->SetSpeed(2);
    EXPECT_EQ(Wait(1).size(), 2u);
    Time::SetScale(0);
    EXPECT_THAT(Wait(1), IsEmpty());
    skeleton->SetRealTime(true);
    EXPECT_EQ(Wait(1).size(), 2u);
}

TEST_F(SkeletonTest, InitialisingDropsHandlersAndPutsOnTheInitialSkin) {
    skeleton->SetInitialSkin("big");
    EXPECT_EQ(skeleton->SkinName(), "default");
    skeleton->Initialize();
    EXPECT_EQ(skeleton->SkinName(), "big");
    skeleton->Play("start", true);
    EXPECT_THAT(Wait(1), IsEmpty());
}

// The replayed start begins afresh in the step that ends at 0.75 and is over by 1.5. The third run
// has no step left in which to send ready.
TEST_F(SkeletonTest, WhatAHandlerPlaysReplacesTheQueue) {
    skeleton->Completed.Add([&](std::string_view) { skeleton->Play("start", false); });
    skeleton->Play("start", false);
    skeleton->Queue("idle", true);
    EXPECT_THAT(Wait(1.5f), ElementsAre("ready", "bang", "start", "ready", "bang", "start"));
}

TEST_F(SkeletonTest, AHandlerMayDestroyIt) {
    skeleton->Signalled.Add([&](std::string_view name) {
        if (name == "bang") mNode->Destroy();
    });
    skeleton->Play("start", true);
    // The end of start at 0.6 falls in the same step as bang, yet must not be heard once the node
    // is gone.
    EXPECT_THAT(Wait(2), ElementsAre("ready", "bang"));
}

TEST_F(SkeletonTest, UnknownNamesAreReportedAndChangeNothing) {
    skeleton->Play("idle", true);
    skeleton->Play("dance", true);
    skeleton->SetSkin("tiny");
    EXPECT_EQ(skeleton->AnimationName(), "idle");
    skeleton->SetData("Nowhere");
    EXPECT_EQ(TakeProblems().size(), 3u);
    // A loop of idle still running would have ended at 0.9, so after the unknown data name nothing
    // plays.
    EXPECT_THAT(Wait(1), IsEmpty());
}

}  // namespace
