/*
 * Runs the widgets of the kit in two test scenes and checks positions, pictures and texts after
 * taps, drags and waits. Open starts a scene and numbers the rows; the helpers then find nodes by
 * name, and Rows hands pointers to the numbered rows to a list. The small components at the top
 * stand in the scenes, where they make it visible which row a cell is bound to and which touches
 * arrive.
 */
#include "engine/layout/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "scene/touch/AxisControllerBase.h"
#include "scene/touch/DragScripts.h"
#include "tests/support/PlayTest.h"
#include "ui/kit/KitButtons.h"
#include "ui/kit/KitLayout.h"
#include "ui/kit/KitMotion.h"
#include "ui/kit/RollingLabels.h"
#include "ui/lists/ListGridBase.h"
#include "ui/lists/ListParts.h"
#include "ui/numbers/NumberLabels.h"
#include "ui/numbers/SpriteNumber.h"
#include "ui/numbers/SpriteTable.h"

namespace {

struct NumberedRow : ListDataBase {
    int number = 0;
    // Makes the cell throw when it loads this row.
    bool broken = false;
};

class NumberedCell final : public ListObjectBase {
public:
    // The cast holds because the lists here are filled from mRows alone.
    int Number() const { return static_cast<const NumberedRow*>(data)->number; }
    void setLoad() override {
        if (static_cast<const NumberedRow*>(data)->broken) throw std::runtime_error("A broken row");
        GetNode().GetBelow<Label>()->SetText("Row " + std::to_string(Number()));
    }
};

class NumberedList final : public ListGridBase {};

// Counts touches, begun ones in x and ended ones in y, so that one comparison checks both.
class TouchCounter final : public Component {
public:
    static void Describe(Schema<TouchCounter>& schema) {
        schema.Handler("TouchBegan", &TouchCounter::Began);
        schema.Handler("TouchEnd", &TouchCounter::End);
    }

    void Began() { ++counts.x; }
    void End() { ++counts.y; }

    IVec2 counts{0};
};

REGISTER_COMPONENT(TouchCounter, Component);
REGISTER_COMPONENT(NumberedCell, ListObjectBase);
REGISTER_COMPONENT(NumberedList, ListGridBase);

class KitScene : public PlayTest {
protected:
    void SetUp() override { Open("Kit"); }

    void Open(const std::string& scene) {
        Start(scene);
        Wait(0.1);
        // The number equals the index, which is what lets ShowsTheRightRows tell a wrongly bound
        // cell.
        for (int i = 0; NumberedRow & row : mRows) row.number = i++;
    }

    // The name must exist in the scene, as the result of the search is used unchecked.
    static Node& At(std::string_view name) { return *Node::Root().Find(name); }
    template <class T>
    static T& The(std::string_view name) {
        return *At(name).Get<T>();
    }
    // Gives the node's place in window coordinates, which are what presses and drags take.
    static Vec2 PointOf(std::string_view name) { return Camera::Main()->ToWindow()(At(name).ToRoot().origin); }

    // Lists the visible pictures in the order of the nodes, each followed by a blank, so counting
    // blanks counts pictures and nothing visible gives an empty text.
    static std::string PicturesOf(std::string_view name) {
        std::string shown;
        for (const Sprite* sprite : At(name).GetAllBelow<Sprite>()) {
            if (IsActive(sprite)) shown += sprite->PictureName() + " ";
        }
        return shown;
    }

    // The pointers lead into mRows, so that vector must keep its size while a list uses them, and
    // count may not exceed it.
    ListGridBase::Rows Rows(int count) const {
        ListGridBase::Rows rows;
        for (int i = 0; i < count; ++i) rows.push_back(&mRows[i]);
        return rows;
    }

    // Whether each row in view has exactly one cell, which is bound to it.
    static bool ShowsTheRightRows(int count) {
        const float scroll = The<ScrollView>("view").Scroll();
        const Vec2 step =
            The<NumberedList>("list").currentMovement() == Movement::Vertical ? Vec2{0, -100} : Vec2{100, 0};
        const auto cells = At("list").GetAllBelow<NumberedCell>();
        // Rows are 100 apart and the view is 400 long. At a scroll of 250 the loop checks rows 2
        // to 6, the first and last of them cut off. A list pulled beyond its start has a negative
        // scroll, hence the lower bound of 0.
        for (int row = std::max(FloorToInt(scroll / 100), 0); row < count && row * 100 < scroll + 400; ++row) {
            const auto showsRow = [&](const NumberedCell* cell) {
                return IsActive(cell) && cell->GetNode().Position() == step * static_cast<float>(row) &&
                       cell->Number() == row;
            };
            // None would be a gap, and two would be a cell left behind in the same place.
            if (std::ranges::count_if(cells, showsRow) != 1) return false;
        }
        return true;
    }

    // A number does not convert to a row, so the braces give the vector its size and not a single
    // element.
    std::vector<NumberedRow> mRows{10'000};
};

TEST_F(KitScene, TenThousandRowsScrollFromEndToEndOnTenCells) {
    auto& list = The<NumberedList>("list");
    auto& view = The<ScrollView>("view");
    list.setData(Rows(10'000), 0);
    Wait(1.2);
    Drag(PointOf("view"), PointOf("view") - Vec2{0, 150});
    Wait(2);
    EXPECT_GT(list.currentIndex(), 0);
    EXPECT_TRUE(ShowsTheRightRows(10'000));

    // Ten thousand rows of 100 less the view of 400.
    constexpr float kEnd = 999'600;
    // The steps are shorter than a row, longer than a row and longer than the whole view, so the
    // last pair replaces all visible rows at once. Each positive step runs to the end and its
    // negative partner back to 0.
    for (const float step : {37.0f, -37.0f, 190.0f, -190.0f, 730.0f, -730.0f}) {
        const float goal = step > 0 ? kEnd : 0;
        // The clamp lands exactly on the goal, which is why comparing floats for inequality ends
        // the loop.
        while (view.Scroll() != goal) {
            view.SetScroll(std::clamp(view.Scroll() + step, 0.0f, kEnd));
            // Called directly, so each position is checked without running a frame for it.
            list.Update();
            ASSERT_TRUE(ShowsTheRightRows(10'000)) << view.Scroll() << " by " << step;
        }
    }
    EXPECT_EQ(At("list").ChildCount(), 10);
}

TEST_F(KitScene, AListFollowsItsRowsAsTheyGrowAndShrink) {
    auto& list = The<NumberedList>("list");
    list.setData(Rows(10'000), 9'999);
    Wait(3);
    EXPECT_TRUE(Shows("Row 9998"));
    // The counts fall below the four rows that fit the view, reach 0 and rise again, so cells must
    // be hidden and brought back.
    for (const int count : {50, 3, 1, 2, 30, 0, 5}) {
        list.UpdateData(Rows(count), ListGridBase::kNoRow);
        Wait(1.5);
        EXPECT_TRUE(ShowsTheRightRows(count)) << count;
        // With four rows in view, 50 rows allow a first row of at most 46, and a list shorter than
        // the view stays at 0.
        EXPECT_LE(list.currentIndex(), std::max(count - 4, 0));
        EXPECT_EQ(std::ranges::count_if(At("list").Children(), &Node::IsActive), std::min(count, 10));
    }
}

TEST_F(KitScene, ButtonsMenusAndPagesAnswerTaps) {
    The<NumberedList>("list").setData(Rows(10'000), 5'000);
    The<SpriteTable>("score").SetNumber(1234);
    The<UINumberUVLabel>("variants").SetValue(12345, 0);
    The<zkUILabelProgressBar>("bar").ShowUI(3.7f, 10);
    The<PaginationUI>("pages").Show(3, 1);
    for (const int count : {3, 1, 0, 2}) {
        The<zkUIWidgetAlign>("stars").Show(count);
        EXPECT_EQ(std::ranges::count_if(At("stars").Children(), &Node::IsActive), count);
        EXPECT_EQ(std::ranges::count(PicturesOf("stars"), ' '), count) << "each item is a star";
    }

    std::vector<int> changes;
    // Both groups report to the same function, so the list holds their changes in the order of the
    // taps. Four taps on toggles and locks give only two changes.
    The<zkToggleButtons>("toggles").changeCallback =
        The<zkToggleButtonsB>("locks").OnChange = [&](int index) { changes.push_back(index); };
    // The last tap opens the menu once more, so that the check marks are looked at while it is
    // open.
    for (const char* name : {"toggle1", "toggle1", "lock1", "lock2", "next", "next", "opener", "choice2", "opener"})
        Tap(name);
    Wait(4);
    EXPECT_EQ(changes, (std::vector{0, 1}));
    EXPECT_EQ(The<Sprite>("toggle1").PictureName(), "btn_yellow_m");
    EXPECT_EQ(The<Sprite>("lock1").PictureName(), "btn_gray");
    EXPECT_TRUE(At("dots").Child(2)->Get<PaginationItemUI>()->isSelect());
    EXPECT_EQ(Text("opener/title"), "Choice 2");
    EXPECT_FALSE(At("choice1/check").IsActive());
    // The 3.7 is cut to 3, not rounded to 4.
    EXPECT_EQ(Text("amount"), "3/10");
    Shot("widget-kit");

    // A maximum of 0 must give an empty bar and not a division by zero.
    The<zkUILabelProgressBar>("bar").ShowUI(3, 0);
    EXPECT_EQ(The<ProgressBar>("bar").Value(), 0);
    EXPECT_NEAR(At("corner").Position().x, Screen::ViewSize().x / 2, 0.01);
    EXPECT_EQ(At("corner").Position().y, -568);
}

TEST_F(KitScene, ScoreDigitsStopOnTheirNumber) {
    auto& score = The<SpriteTable>("score");
    score.SetNumber(907);
    Wait(0.5);
    EXPECT_TRUE(score.IsScoring());
    WaitUntil([&] { return !score.IsScoring(); });
    // The digits stand from the units upwards, so 907 reads 7, 0, 9, and the icon comes last.
    EXPECT_EQ(PicturesOf("score"), "score_num_7 score_num_0 score_num_9 icon_gold ");
    EXPECT_EQ(score.TotalWidth(), 3 * 42 + 56);
    // Three digits of 42 and an icon of 56 make 182. The node moves by half of that, 91, from its
    // place at -150.
    EXPECT_EQ(At("score").Position().x, -150 + 91);
}

TEST_F(KitScene, ADigitLabelSpacesItsQuadsAndDrawsWhatFits) {
    EXPECT_EQ(At("digits").Child(4)->Get<Texture>()->Offset(), Vec2(0.4375f, 0.5f));
    The<UINumberLabel>("digits").SetValue(10);
    Wait(0.1);
    EXPECT_EQ(At("digits").Position().x, -14);
    EXPECT_EQ(At("digits").Child(1)->Position().x, -19);
    // The value 10 needs two quads, and the third is hidden by a scale of 0.
    EXPECT_EQ(At("digits").Child(2)->Scale(), Vec2{0});
}

TEST_F(KitScene, CountersSlidesAndFadesRunToTheirEnds) {
    int finished = 0;
    The<zkLabelRolling>("rolling").MoveToTime(0, 2000);
    The<zkMoveObject>("slide").setMoveFinishCallback([&] { ++finished; });
    The<zkMoveObject>("slide").Left(true);
    The<zkFadeManager>("fade").FadeOut([&] { ++finished; });
    Wait(0.6);
    // Halfway through, the counter must be somewhere from 1,000 to 1,999, which also shows the
    // separator.
    EXPECT_TRUE(Text("rolling").starts_with("1,"));
    EXPECT_NEAR(The<Sprite>("fade").GetColor().a, 0.5, 0.05);
    Wait(1);
    EXPECT_EQ(Text("rolling"), "2,000");
    EXPECT_EQ(At("slide").Position().x, -547);
    EXPECT_FALSE(At("fade").IsActive());
    // Two widgets share the counter, so 2 means that each reported its end, and none twice unless
    // the other failed to.
    EXPECT_EQ(finished, 2);

    // A counter also has to run downwards and stop on its goal.
    The<zkLabelRollingB>("rolling").Show(9000, 1500);
    Wait(1.4);
    EXPECT_EQ(Text("rolling"), "1,500");
}

TEST_F(KitScene, DragsMoveTheStripAndTheCoinAndQuickOnesAreSwipes) {
    auto& axis = *Node::Root().GetBelow<AxisControllerBase>();
    std::vector<Vec2> swipes;
    float furthest = 0;
    axis.OnSwipe.Add(&axis, [&](Vec2 direction) { swipes.push_back(direction); });
    // The axis returns to 0 after the release, so its peak can be caught only while the finger
    // moves.
    axis.OnAxisMove.Add(&axis, [&](Vec2) { furthest = std::max(furthest, axis.AxisX()); });

    Drag(PointOf("handle"), PointOf("strip"), 0.1);
    Wait(1);
    EXPECT_EQ(At("strip").Position().x, -150);
    EXPECT_NEAR(furthest, 1, 0.001);
    EXPECT_EQ(axis.AxisX(), 0);

    // This drag takes half a second, five times as long as the first, and so must not add a swipe
    // to the list.
    Drag(PointOf("coin"), PointOf("slide"), 0.5);
    EXPECT_LT(glm::distance(PointOf("coin"), PointOf("slide")), 10);
    EXPECT_EQ(swipes, (std::vector{Vec2{-1, 0}}));
}

class KitVariants : public KitScene {
protected:
    // Replaces the base's SetUp, so only this scene is opened.
    void SetUp() override { Open("KitVariants"); }
};

TEST_F(KitVariants, ASidewaysListScrollsSpringsAndMayBeEmpty) {
    auto& list = The<NumberedList>("list");
    // The list is empty and the wanted row lies far outside it. The calls that follow must cope
    // with that, and only the pictures of the end line remain.
    list.setData({}, 5);
    Wait(0.5);
    list.setAllItemImgLoad();
    list.GoScrollTop();
    EXPECT_EQ(PicturesOf("list"), "star_off star_on ");

    list.setData(Rows(100), 0);
    Wait(1.2);
    Drag(PointOf("view"), PointOf("view") - Vec2{250, 0});
    Wait(2);
    EXPECT_GT(list.currentIndex(), 1);
    EXPECT_TRUE(ShowsTheRightRows(100));
    // The chosen row is centred: row 50 has its middle at 5050, and half the view of 400 less
    // gives 4850. Row 999 does not exist and stops at the end, 100 * 100 - 400 = 9600. Row 1 would
    // give -50 and stops at 0.
    for (const auto& [row, scroll] : {std::pair{50, 4850}, {999, 9600}, {1, 0}}) {
        list.SetSelectedIndex(row, true, 13);
        Wait(1.5);
        EXPECT_EQ(The<ScrollView>("view").Scroll(), scroll);
        EXPECT_TRUE(ShowsTheRightRows(100)) << row;
    }
    EXPECT_EQ(At("list").ChildCount(), 11) << "ten cells and one end line";
}

TEST_F(KitVariants, ACellThatFailsOnNewRowsIsHiddenUntilTheyAreSound) {
    auto& list = The<NumberedList>("list");
    list.setData(Rows(4), 0);
    Wait(1);
    for (const bool broken : {true, false}) {
        // Rows 0 and 2 throw while loading. Their cells must vanish without taking the other two
        // along, and return on the next update with sound rows.
        mRows[0].broken = mRows[2].broken = broken;
        list.UpdateData(Rows(4), ListGridBase::kNoRow);
        Wait(0.1);
        EXPECT_EQ(Texts("list/row").size(), broken ? 2 : 4);
    }
    EXPECT_TRUE(ShowsTheRightRows(4));
}

TEST_F(KitVariants, OnlyTheFirstFingerAloneSteersAndPicks) {
    auto& axis = The<AxisControllerBase>("twoFingers");
    const IVec2& counts = The<TouchCounter>("pad").counts;
    const Vec2 pad = PointOf("pad");
    const Vec2 away{200, 0};
    Game().Press(pad);
    Game().Press(pad, 1);
    // The second finger moves and lifts while the first still rests on the pad, so the axis has to
    // stay at 0.
    Game().Move(pad + away, 1);
    Game().Release(1);
    EXPECT_EQ(axis.AxisX(), 0);
    Game().Move(pad + away);
    EXPECT_NEAR(axis.AxisX(), -1, 0.001);
    Game().Release();
    // Two presses count as one touch, and since the first finger was lifted 200 away from the pad,
    // no end is counted. The tap below adds one of each.
    EXPECT_EQ(counts, IVec2(1, 0));
    Tap(pad);
    EXPECT_EQ(counts, IVec2(2, 1));
}

TEST_F(KitVariants, WithoutACameraThereIsNoSwipeAndADragKeepsItsGrip) {
    std::vector<std::string> swiped;
    for (const char* name : {"twoFingers", "blind"}) {
        auto& axis = The<AxisControllerBase>(name);
        // The name is captured by value because the loop variable is gone when the swipe arrives.
        axis.OnSwipe.Add(&axis, [&swiped, name](Vec2) { swiped.emplace_back(name); });
    }
    const Vec2 start = PointOf("pad");
    auto& drag = The<zkDragScript>("pad");
    // The finger takes the pad 10 beside its middle and ends at 110, so the pad moves by 100 and
    // keeps that distance to the finger.
    Game().Press(start + Vec2{10, 0});
    drag.StartRoutine(drag.OnDrag());
    Game().Move(start + Vec2{110, 0});
    Game().Release();
    EXPECT_EQ(swiped, std::vector<std::string>{"twoFingers"});
    // The pad has left this place, so a drag that begins here must not move it.
    Drag(start, start + Vec2{0, 50}, 0.5);
    EXPECT_LT(glm::distance(PointOf("pad"), start + Vec2{100, 0}), 0.1);
}

TEST_F(KitVariants, MarkersGridsAndLabelsTakeTheirPlaces) {
    The<ListScrollBar>("marker").SetValue(0.25f);
    EXPECT_EQ(At("marker").Position(), Vec2(0, 50));

    const auto items = The<ScrollViewGrid>("filled").Create(3);
    // Three items span two gaps, so the grid sets them 60 apart.
    EXPECT_EQ(items.at(2)->Position().x - items.at(0)->Position().x, 120);

    auto& pages = The<PaginationUI>("pages");
    // The starting page 7 lies outside the two pages, and so do 2 and -1 below. Only the selection
    // of page 1 may show.
    pages.Show(2, 7);
    for (const int page : {1, 2, -1}) pages.Select(page);
    EXPECT_EQ(PicturesOf("pages"), "star_off star_off star_on ");
    The<PaginationUI>("dotless").Show(2, 0);
    // Without dots there is nothing to mark, and paging on must still work.
    The<PaginationUI>("dotless").NextSelect();

    At("words").Send("Set");
    EXPECT_EQ(At("word1").Position(), Vec2(-105, 0));
    // The second word wraps to a new line, below the first by the height of its text box and a gap
    // of 4. The height is read from the label, so it need not be known here.
    EXPECT_EQ(At("word2").Position(), Vec2(5, -The<Label>("word1").TextBox().Size().y - 4));
}

TEST_F(KitVariants, NumberArtShowsOnlyWhatCounts) {
    // Digits come units first. Leading zeros are left out, yet 0 itself shows one digit, and 1203
    // loses its thousand because the timer has room for three.
    for (const auto& [value, shown] : {std::pair{40, "score_num_0 score_num_4 "},
                                       {0, "score_num_0 "},
                                       {1203, "score_num_3 score_num_0 score_num_2 "}}) {
        The<SpriteNumber>("timer").SetValue(value);
        EXPECT_EQ(PicturesOf("timer"), shown);
    }
    The<SpriteTable>("icons").ShowIcon(2);
    EXPECT_EQ(PicturesOf("icons"), "icon_gold icon_gold ");
    // Two icons of 56 are 112 wide, and half of that is the offset. With no icons it falls back to
    // 0.
    EXPECT_EQ(At("icons").Position().x, 56);
    The<SpriteTable>("icons").ShowIcon(0);
    EXPECT_EQ(PicturesOf("icons"), "");
    EXPECT_EQ(At("icons").Position().x, 0);

    // The label has never been active, and has room for one digit between its icons. Variant 1 owns cells 12 to 23.
    The<UINumberUVLabel>("price").SetValue(93, 1);
    // The sheet has 8 cells in a row, with y counted from the bottom. Cell 4,6 is thus number 12,
    // the first icon, and 7,5 is number 23, the last. Between them the digits start at 13, so 0,5,
    // number 16, is the 3 of 93; the 9 has no room.
    for (int quad = 0; const Vec2 cell : {Vec2{4, 6}, Vec2{0, 5}, Vec2{7, 5}}) {
        EXPECT_EQ(At("price").Child(quad++)->Get<Texture>()->Offset(), cell / 8.0f);
    }
    EXPECT_EQ(At("price").Child(2)->Position().x, -86);
}

TEST_F(KitVariants, FlipBooksAndPanelsPlayAndEnd) {
    for (const auto& [name, seconds] : {std::pair{"once", 0.35}, {"twice", 0.8}}) {
        The<AutoSpriteAnim>(name).Play();
        // The first look comes 0.15 seconds before the expected end and the second 0.05 after it,
        // which bounds the playing time from both sides.
        Wait(seconds - 0.15);
        EXPECT_TRUE(At(name).IsActive()) << name;
        Wait(0.2);
        EXPECT_FALSE(At(name).IsActive()) << name;
    }

    for (int round = 0; round < 2; ++round) {
        // The second showing starts where the first hiding left the note, without a jump.
        const Vec2 start = At("note").Position();
        The<zkUIShowAndHideScript>("note").Show();
        Wait(0.15);
        EXPECT_NEAR(At("note").Position().y, start.y + 41.0f / 2, 3) << round;
        Wait(0.35);
        EXPECT_EQ(At("note").Position(), Vec2(1, 1));
        EXPECT_EQ(At("note").Alpha(), 1);
        // Called by hand here to start the hiding, which ends at 0,40 with the note fully clear.
        The<zkUIShowAndHideScript>("note").FinishedCallback();
        Wait(1.5);
        EXPECT_EQ(At("note").Position(), Vec2(0, 40));
        EXPECT_EQ(At("note").Alpha(), 0);
    }
    // Each toggle runs towards the other end, so two of them bring the note back to where the loop
    // above left it.
    for (const Vec2 end : {Vec2{1, 1}, Vec2{0, 40}}) {
        The<zkTweenPosition>("note").PlayToggle();
        Wait(0.5);
        EXPECT_EQ(At("note").Position(), end);
    }
}

}  // namespace
