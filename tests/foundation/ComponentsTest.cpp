/*
 * Builds small node trees, mostly from layout text, and checks the components and helpers that
 * work on them. Engine steps drive the clock and the tweens, and Quit drives the end of the
 * singletons. Several checks depend on an earlier call in the same test, such as a picture name
 * that must survive a failed change.
 */
#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/base/Logging.h"
#include "engine/layout/Layout.h"
#include "engine/render/Pictures.h"
#include "foundation/BVBehaviour.h"
#include "foundation/SlotController.h"
#include "foundation/UI_Singleton.h"
#include "foundation/components/LocalTimeObject.h"
#include "foundation/util/Nodes.h"
#include "foundation/util/TweenHelpers.h"
#include "foundation/util/Widgets.h"

class Doorman final : public UI_Singleton<Doorman> {};

// Asks for the doorman while the game quits, when the doorman is still standing.
class LastGuest final : public Component {
public:
    void OnApplicationQuit() override {
        found = Doorman::Instance();
        known = Doorman::HasInstance();
    }

    inline static const Doorman* found = nullptr;
    // Starts as the opposite of what the test expects, so the test fails if OnApplicationQuit is
    // never called.
    inline static bool known = true;
};

namespace {

Node& Build(const std::string& xml) {
    return Layout("Test", xml).Instantiate(nullptr);
}

}  // namespace

TEST(UI_Singleton, IsFoundOrMadeUntilTheGameQuits) {
    EXPECT_FALSE(Doorman::HasInstance());
    EXPECT_EQ(Doorman::Instance()->GetNode().Name(), "Doorman");
    const Doorman& spare = Node::Create("Spare").Add<Doorman>();
    // Hiding the first doorman removes its node: the spare is found in its place and is the root's
    // only child.
    Doorman::Instance()->HideUI();
    EXPECT_EQ(Doorman::Instance(), &spare);
    EXPECT_EQ(Node::Root().ChildCount(), 1);

    Node::Create("Guest").Add<LastGuest>();
    Engine::Quit();
    EXPECT_EQ(LastGuest::found, nullptr);
    EXPECT_FALSE(LastGuest::known);
    // Once the game has quit, Instance gives null instead of making a new doorman.
    EXPECT_EQ(Doorman::Instance(), nullptr);
    EXPECT_FALSE(Doorman::HasInstance());
}

TEST(SlotController, SlotsAreTheGridsChildrenAndRememberTheirPlace) {
    auto& row = *Build(R"(<Node><SlotController mGrid="#grid"/><Grid id="grid">
                            <Node/><Node/><Node><BVBehaviour/></Node>
                          </Grid></Node>)")
                     .Get<SlotController>();
    row.InitSlot();
    ASSERT_EQ(row.TotalSlot, 3);
    const BVBehaviour& last = *row.mSlots[2]->Get<BVBehaviour>();
    EXPECT_EQ(last.ChildNum(), 2);
    row.mSlots[0]->Destroy();
    // The number is the one given by InitSlot, not the present place among the grid's children,
    // which has moved to 1.
    EXPECT_EQ(last.ChildNum(), 2);
}

TEST(LocalTimeObject, ADayLastsAnHour) {
    // One real hour holds a whole day, so only the minutes and seconds count: 40.5 / 60 * 24 =
    // 16.2 hours, or 16:12. The 1170 seconds stepped below reach the full hour, which is midnight,
    // and 5 more seconds are two minutes of the short day.
    WallClock::Set(*DateTime::From(2031, 3, 5, 12, 40, 30));
    Node& clock =
        Build(R"(<Node><LocalTimeObject mText="#time" AmSprite="#sun"/><Label id="time"/><Sprite id="sun"/></Node>)");
    Engine::Step(0.5f);
    EXPECT_EQ(clock.GetBelow<Label>()->Text(), "p.m 16:12");
    EXPECT_FALSE(clock.Find("sun")->IsActive());
    Engine::Step(1170);
    Engine::Step(5);
    EXPECT_EQ(clock.GetBelow<Label>()->Text(), "a.m 0:02");
    EXPECT_TRUE(clock.Find("sun")->IsActive());
}

TEST(Widgets, SettersSizeOnlyWhenAskedAndFound) {
    Sprite& sprite = *Build(R"(<Sprite size="10 10"/>)").Get<Sprite>();
    Util::SetUISpriteFileName(&sprite, "icon_gold", false);
    Util::SetUITexture(&sprite, "nothing", "Building");
    EXPECT_EQ(sprite.PictureName(), "icon_gold");
    Util::SetUISpriteFileName(&sprite, "nothing", true);
    EXPECT_EQ(sprite.Size(), Vec2(10));
    // One problem for each picture that was not found. Neither miss touched the name or the size,
    // even where sizing was asked for.
    EXPECT_EQ(TakeProblems().size(), 2u);
    Util::SetUITexture(&sprite, "coffee_1", "Building");
    EXPECT_EQ(sprite.Size(), Pictures::Find("Building/coffee_1")->size);
}

TEST(TweenHelpers, ANewTweenReplacesOnlyThatOfItsProperty) {
    Node& node = Node::Create("Box");
    // MoveBy replaces this before a step has run, so x never leaves 0. ScaleFrom works on another
    // property and leaves the move alone; it sets 3 at once and runs back to the node's own scale
    // of 1.
    TweenHelpers::MoveTo(&node, {100, 0}, 0.5f);
    TweenHelpers::MoveBy(&node, {0, 10}, 0.25f);
    TweenHelpers::ScaleFrom(&node, {3, 3}, 0.5f);
    EXPECT_EQ(node.Scale(), Vec2(3));
    for (int i = 0; i < 10; ++i) Engine::Step(0.1f);
    EXPECT_EQ(node.Position(), Vec2(0, 10));
    EXPECT_EQ(node.Scale(), Vec2(1));
}

TEST(Nodes, OnlyWhatIsDrawnIsCounted) {
    Node& purse = Build(R"(<Node><Sprite size="10 10"/><Sprite size="10 10"/><Sprite size="10 10"/></Node>)");
    for (Node* coin : purse.Children()) SetSprite(coin->Get<Sprite>(), "icon_gold");
    // A plain sprite is a quad of two triangles and four vertices. Below, one coin is inactive and
    // one has lost its mesh, which leaves a single quad.
    EXPECT_EQ(Util::PolyCounter(&purse), purse.Name() + " triangles = 6, vertices = 12");
    Util::Deactive(purse.Child(0));
    Util::RemoveMesh(purse.Child(1));
    EXPECT_EQ(Util::PolyCounter(&purse), purse.Name() + " triangles = 2, vertices = 4");
}
