/*
 * Parses short skeleton texts, samples them at chosen times and compares places, colours and
 * sprites with values worked out by hand. Faulty lines must raise an error that gives file and
 * line. The last test loads the listed skeleton assets, so a broken data file fails here as well
 * as a broken parser.
 */
#include "engine/skeleton/SkeletonData.h"

#include <gmock/gmock.h>

#include "engine/base/Assets.h"
#include "engine/base/Logging.h"

namespace {

// Samples the animation that stands last in the text. The bone number counts copies: a root
// followed by four copies of a ray takes 0, and the rays 1 to 4.
PosedBone BoneAt(const SkeletonData& data, int bone, float time, std::string_view skin = "default") {
    return data.Pose(data.FindSkin(skin), &data.animations.back(), time)[bone];
}

TEST(SkeletonDataTest, CurvesEaseHoldAndRepeat) {
    const struct {
        const char* track;
        float time, x;
    } cases[] = {
        {"7", 3, 7},
        {"1:10 2:20", 0, 10},
        {"1:10 2:20", 3, 20},
        {"0:0 linear 2:20", 0.5f, 5},
        {"0:0 in 2:20 4:40", 1, 5},
        {"0:0 in 2:20 4:40", 3, 30},
        {"0:0 hold 2:20", 1.9f, 0},
        {"every 2 0:0 1:8 linear", 3.25f, 6},
        {"every 2 delay .5 0:0 linear 2:8", 0, 6},
    };
    // The bone rests at x = 100 and the track adds to it. In the repeating case 3.25 lies 1.25
    // into a round of 2, a quarter of the way from 8 back to 0, which gives 6. With a delay of .5,
    // time 0 reads the round at 1.5: 8 * 1.5 / 2 = 6.
    for (const auto& [track, time, x] : cases) {
        const auto data = SkeletonData::Parse(std::string("bone a at 100 0\nanimation go 4\na x ") + track, "test");
        EXPECT_FLOAT_EQ(BoneAt(data, 0, time).transform.origin.x, 100 + x) << track << " at " << time;
    }
}

TEST(SkeletonDataTest, BonesInheritAndCopiesFanOutInTurn) {
    const auto data = SkeletonData::Parse(R"(
        bone root at 100 0 scale 2 color #FF0000  # a comment
        bone ray in root show one copies 4 fan 90
        skin other ray=two
        animation base 1
          root alpha .5
        animation go 2 like base
          ray x stagger .5 0:0 linear 1:10
          root show 0:- 1.5:one)",
                                          "test");

    // The second copy runs .5 late, so at 1 its track stands at x = 5. The root's scale doubles
    // that and the fan turns it 90 degrees, onto y. The half alpha comes from base.
    const PosedBone second = BoneAt(data, 2, 1);
    EXPECT_NEAR(second.transform.origin.x, 100, 0.001);
    EXPECT_NEAR(second.transform.origin.y, 10, 0.001);
    EXPECT_EQ(second.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(data.sprites[BoneAt(data, 4, 1, "other").sprite], "two");
    EXPECT_EQ(BoneAt(data, 0, 1.4f).sprite, kNoSprite);
    EXPECT_EQ(data.sprites[BoneAt(data, 0, 1.5f).sprite], "one");
}

TEST(SkeletonDataTest, AFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"bone b in c", "unknown bone 'c'"},
        {"bone a", "second bone"},
        {"bone b at 1", "ends too early"},
        {"bone b copies 0", "copies go from"},
        {"bone b color red", "bad colour"},
        {"skin s a", "no '='"},
        {"animation none 0", "length of time"},
        {"animation b 1 like c", "unknown animation"},
        {"a wobble 1", "unknown channel"},
        {"a x", "needs a key"},
        {"a x 1:0 .5:1", "must rise"},
        {"a x 0:far", "bad number"},
        {"event late 2", "outside"},
        {"event soon 0 1", "unexpected word"},
        {"include Nowhere", "no file"},
    };
    for (const auto& [line, complaint] : cases) {
        // The fault is on the third line each time, after an open animation that channel and event
        // lines can belong to.
        const std::string text = std::string("bone a\nanimation go 1\n") + line;
        EXPECT_THAT([&] { SkeletonData::Parse(text, "bad.skel"); },
                    testing::ThrowsMessage<AssetError>(
                        testing::AllOf(testing::HasSubstr("bad.skel:3"), testing::HasSubstr(complaint))));
    }
}

TEST(SkeletonDataTest, EveryShippedSkeletonLoadsAndHasItsSprites) {
    int count = 0;
    for (const std::filesystem::path file : Assets::List("skeletons")) {
        if (file.extension() != ".skel") continue;
        const SkeletonData* data =
            SkeletonData::Find(file.lexically_relative("skeletons").replace_extension().string());
        ASSERT_TRUE(data) << file;
        EXPECT_GT(data->Reach().Size().x, 60) << file;
        ++count;
    }
    // Without this, an empty list would pass.
    EXPECT_GT(count, 0);
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

}  // namespace
