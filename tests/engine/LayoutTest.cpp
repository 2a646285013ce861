/*
 * Tests how layout XML becomes a tree of nodes, and how the widgets in such a tree react to time
 * and touch. Build turns a piece of XML into live nodes under the name Test, and a Recorder placed
 * in it receives references from attributes and notes the handlers called on it, so a test can
 * read back both wiring and events. The layout tests cover expansion, copying, errors and the
 * shipped files. The widget tests run frames between inputs, since taps, scrolling and tweens
 * advance with them.
 */
#include "engine/layout/Layout.h"

#include <gmock/gmock.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Tween.h"
#include "tests/support/Frames.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Describe ties attribute and handler names in the XML to these members; a name not listed there
// is an error. Each handler adds one letter to heard, so a full click reads "prc" and a press that
// ends without a click reads "pr".
struct Recorder : Component {
    static void Describe(Schema<Recorder>& schema) {
        schema.Field("nodes", &Recorder::nodes);
        schema.Field("label", &Recorder::label);
        schema.Handler("Press", &Recorder::Press);
        schema.Handler("Release", &Recorder::Release);
        schema.Handler("Click", &Recorder::Click);
    }

    void Press() { heard += 'p'; }
    void Release() { heard += 'r'; }
    void Click() { heard += 'c'; }

    std::vector<Ref<Node>> nodes;
    Ref<Label> label;
    std::string heard;
};

REGISTER_COMPONENT(Recorder, Component);

// The Layout is a temporary, but the nodes outlive it, as they hang in the scene's tree. With a
// null parent they go directly under the root.
Node& Build(const std::string& xml) {
    return Layout("Test", xml).Instantiate(nullptr);
}

TEST(Layout, TemplatesRepeatsAndReferencesComeTogether) {
    Node& root = Build(R"(
        <Node size="400 200">
          <Template name="Row" text="none" marked="">
            <Node height="20" fillX="10 30"><Node if="$marked" id="mark"/><Children/><Label id="name" text="$text"/></Node>
          </Template>
          <Recorder nodes="#rows/* - #last/extra"/>
          <Node id="rows" fill="0"><Repeat count="2"><Row text="row $n" anchor="Top" y="-10-20*$i"/></Repeat></Node>
          <Row id="last" marked="true"><Recorder label="#name"/><Node id="extra"/></Row>
        </Node>)");

    const auto& nodes = root.Get<Recorder>()->nodes;
    // Two children of rows, an empty entry for the dash, and the node called extra.
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[1]->Path(), "Test/rows/Row[1]");
    EXPECT_EQ(nodes[1]->GetBelow<Label>()->Text(), "row 2");
    EXPECT_FALSE(nodes[2]);
    // The marked row has the node mark at 0. Its own children replace the Children element, and
    // the Recorder is a component and takes no place, so extra comes to 1, ahead of the label.
    EXPECT_EQ(nodes[3]->SiblingIndex(), 1);
    EXPECT_EQ(root.Find("last")->Get<Recorder>()->label->Text(), "none");

    root.SetSize({600, 400});
    // The row follows the new width of 600: margins of 10 and 30 turn -300..300 into -290..270. $i
    // is 1 for the second row, so y is -10 - 20 = -30 from the top edge at 200, and a height of 20
    // around 170 gives 160..180.
    EXPECT_EQ(nodes[1]->ToRoot()(nodes[1]->Box()), (Rect{{-290, 160}, {270, 180}}));
}

TEST(Layout, ACopyReachesItsOwnPartsAndWhatTheOriginalReaches) {
    Node& root = Build(R"(
        <Node>
          <Label id="title" text="Title"/>
          <Node id="item" scale="2"><Recorder label="#name" nodes="#title"/><Label id="name" text="laid out"/></Node>
        </Node>)");
    Node& item = *root.Find("item");
    // Changes the live label only. The copy below must still say "laid out", as it is made from
    // the layout and not from the item's present state.
    item.Find("name")->Get<Label>()->SetText("changed");

    Node* copy = Layout::Copy(item, &root);
    ASSERT_TRUE(copy);
    const Recorder& copied = *copy->Get<Recorder>();
    EXPECT_EQ(copied.label.Get(), copy->Find("name")->Get<Label>());
    EXPECT_EQ(copied.label->Text(), "laid out");
    // The title lies outside the copied item, so the copy refers to the same node, whereas label
    // was redirected to the copy's own part.
    EXPECT_THAT(copied.nodes, ElementsAre(root.Find("title")));
    EXPECT_EQ(copy->Scale(), Vec2(2));
    // A part of a copy can be copied in turn, even to a parent outside the layout.
    EXPECT_EQ(Layout::Copy(*copy->Find("name"), &Node::Create("Elsewhere"))->Get<Label>()->Text(), "laid out");
    // A node that came from no layout has nothing to be copied from.
    EXPECT_EQ(Layout::Copy(Node::Create("Loose"), &root), nullptr);
}

TEST(Layout, AnErrorNamesTheFileAndLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Sprote/>", "unknown component"},
        {"<Label colour='FF0000'/>", "no field"},
        {"<Label color='red'/>", "expected a colour"},
        {"<Node x='1+'/>", "expected a number"},
        {"<Node x='$i'/>", "unknown parameter"},
        {"<Button click='Nothing'/>", "unknown handler"},
        {"<Recorder label='#nothing'/>", "unknown reference"},
        {"<Recorder label='#.'/>", "lacks the component"},
        {"<Template name='Loop'><Loop/></Template><Loop/>", "contains itself"},
        {"<Node x=1/>", "attribute"},
    };
    for (const auto& [element, message] : cases) {
        EXPECT_THAT([&] { Build(std::string("<Node>\n") + element + "\n</Node>"); },
                    testing::ThrowsMessage<AssetError>(AllOf(HasSubstr("layouts/Test.xml:2:"), HasSubstr(message))));
        // The count covers the whole root, so nothing from an earlier test may remain there
        // either.
        EXPECT_EQ(Node::Root().ChildCount(), 0) << element;
    }
}

TEST(Layout, EveryShippedLayoutIsSound) {
    std::string everything;
    // All texts are joined first, since any layout may include any other.
    for (const std::string& file : Assets::List("layouts")) everything += Assets::ReadText(file).value();

    for (const std::string& file : Assets::List("layouts")) {
        // The pieces of the HUD refer to their surroundings, and are checked where it includes them.
        if (file.starts_with("layouts/templates/") || file.starts_with("layouts/Hud/")) continue;
        // Gives the name as other layouts write it: layouts/Shop/Item.xml would become Shop/Item.
        // The search includes the closing quote, so that Shop does not match Shop/Item.
        const auto path = std::filesystem::path(file).lexically_relative("layouts").replace_extension();
        // An included layout may refer to the one around it, and is checked there.
        if (everything.find(" layout=\"" + path.string() + '"') != everything.npos) continue;
        EXPECT_NO_THROW(Layout::Find(path.string())->Check()) << file;
    }
}

TEST(Widgets, ColourTagsNestAndOtherBracketsStay) {
    // Each closing tag returns to the colour before it, so d is red again after the green c. The
    // last one has nothing left to close and still vanishes, while brackets that hold no colour
    // stay in the text.
    const TaggedText text("a[FF0000]b[00FF00]c[-]d[-][x][12345G][-]");
    EXPECT_EQ(text.plain, "abcd[x][12345G]");
    const std::optional red = Color::Rgb(0xFF0000), green = Color::Rgb(0x00FF00);
    EXPECT_THAT((std::vector{text.ColorAt(0), text.ColorAt(1), text.ColorAt(2), text.ColorAt(3), text.ColorAt(4)}),
                ElementsAre(std::nullopt, red, green, red, std::nullopt));
}

TEST(Widgets, ATweenEndsExactlyAndCanBePlayedBack) {
    Node& node = Build(
        "<Node><Recorder/><TweenPosition to='0.1 30' duration='0.5' delay='0.5' ease='Back' finished='Click'/></Node>");
    RunSeconds(0.4f);
    // Still within the delay of 0.5 seconds.
    EXPECT_EQ(node.Position(), Vec2(0));
    RunSeconds(1);
    // Compared exactly, although Back overshoots its target on the way.
    EXPECT_EQ(node.Position(), Vec2(0.1f, 30));
    node.Get<Tween>()->PlayReverse();
    RunSeconds(2);
    EXPECT_EQ(node.Position(), Vec2(0));
    // The finished handler ran at the end of both directions.
    EXPECT_EQ(node.Get<Recorder>()->heard, "cc");
}

// A list of ten buttons, 100 high, in a view 400 high, with a cover that can be laid over it.
class Taps : public testing::Test {
protected:
    // The finger first rests at from and then takes the given number of steps, with a frame after
    // each so that the input is seen. Ten steps of 10 move it by 100.
    void Drag(Vec2 from, Vec2 step, int frames) {
        Input::PressFinger(0, WindowPoint(from));
        for (int i = 0; i <= frames; ++i) {
            Input::MoveFinger(0, WindowPoint(from + step * static_cast<float>(i)));
            RunFrames(1);
        }
        Input::ReleaseFinger(0);
        RunFrames(1);
    }
    std::string& Heard(int row) { return root.Find("rows")->Child(row)->Get<Recorder>()->heard; }

    Node& root = Build(R"(
        <Node>
          <Camera/>
          <Panel id="cover" order="1" size="640 1136" active="false"><Collider/></Panel>
          <ScrollView size="400 400" padding="0">
            <Grid id="rows" columns="1" cell="100" anchor="Top" y="-50">
              <Repeat count="10">
                <Node size="400 100"><Recorder/><Button press="Press" release="Release" click="Click"/></Node>
              </Repeat>
            </Grid>
          </ScrollView>
        </Node>)");
    // Declared after root, as members are initialised in order and this one searches root's tree.
    ScrollView& list = *root.GetBelow<ScrollView>();
};

TEST_F(Taps, ReachOnlyWhatIsInFrontAndNotClipped) {
    TapAt({0, 150});
    EXPECT_EQ(Heard(0), "prc");
    // The view spans -200 to 200. Row centres start at 150 and fall by 100, so row 4 lies at -250,
    // where the view clips it.
    TapAt({0, -250});
    EXPECT_EQ(Heard(4), "");

    Input::PressFinger(0, WindowPoint({0, 50}));
    RunFrames(1);
    root.Find("cover")->SetActive(true);
    // The cover now lies in front, so row 1 hears the release but no click, and the later tap does
    // not reach it.
    Input::ReleaseFinger(0);
    RunFrames(1);
    TapAt({0, 50});
    EXPECT_EQ(Heard(1), "pr");
}

TEST_F(Taps, ADragScrollsGlidesAndStopsAtTheEndsWithoutClicking) {
    Drag({0, -150}, {0, 10}, 10);
    const float atRelease = list.Scroll();
    RunSeconds(3);
    EXPECT_EQ(Heard(3), "pr");
    // The drag itself is over by now; the rest of the way is the glide.
    EXPECT_GT(list.Scroll(), atRelease + 50);

    Drag({0, -150}, {0, 80}, 10);
    RunSeconds(3);
    // Ten rows of 100 in a view of 400 leave 600 to scroll, and the drag of 800 must stop exactly
    // there.
    EXPECT_EQ(list.Scroll(), 600);
    // Scrolled by 600, the place where row 3 used to be shows row 9.
    TapAt({0, -150});
    EXPECT_EQ(Heard(9), "prc");

    Input::TurnWheel(20, WindowPoint({0, 0}));
    RunSeconds(2);
    EXPECT_EQ(list.Scroll(), 0);
}

}  // namespace
