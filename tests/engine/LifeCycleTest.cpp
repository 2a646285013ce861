/*
 * Checks when components are created, started, updated and destroyed, and what becomes of
 * routines, timers, event listeners and scenes when their owners vanish midway. Probe writes its
 * hooks into one shared log, which the tests compare as a whole, so the order of calls counts as
 * well as their number. The fixture empties the log before a test, and TakeCalls empties it in
 * between where earlier calls do not matter.
 */
#include <gmock/gmock.h>

#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "tests/support/Frames.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> gCalls;

std::vector<std::string> TakeCalls() {
    return std::exchange(gCalls, {});
}

struct Probe : Component {
    Action onUpdate;

    void Note(const char* call) { gCalls.push_back(GetNode().Name() + " " + call); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Run(onUpdate); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Tick() { Note("tick"); }

    // The routine's state holds its own share of the counter, so use_count shows whether that
    // state was freed. The first increment comes only after the first wait.
    Routine Count(std::shared_ptr<int> count) {
        for (;; ++*count) co_await Seconds{0.5f};
    }
    Routine DestroyItself() {
        co_await RealSeconds{0.1f};
        GetNode().Destroy();
        // Destroying the owner does not cut the routine off at once. It runs on to its next
        // co_await and is never resumed from there.
        Note("goes on");
        co_await NextFrame{};
        Note("too far");
    }
};

Probe& MakeProbe(const char* name, Node* parent = nullptr) {
    return Node::Create(name, parent).Add<Probe>();
}

// The calls that a test hears are its own, not those of the nodes that an earlier test left to be destroyed.
class LifeCycle : public testing::Test {
protected:
    LifeCycle() { gCalls.clear(); }
};

TEST_F(LifeCycle, HooksRunInOrderAndStartOnlyOnce) {
    Node& node = MakeProbe("a").GetNode();
    RunFrames(1);
    node.SetActive(false);
    node.SetActive(true);
    RunFrames(1);
    node.Destroy();
    // Start waits for the first frame and is not repeated when the node is shown again. Destroy
    // calls its hooks at once, with no frame in between.
    EXPECT_THAT(gCalls,
                ElementsAre("a create", "a enable", "a start", "a disable", "a enable", "a disable", "a destroy"));
}

TEST_F(LifeCycle, AHandlerMayDestroyItsOwnTreeAndGoOn) {
    const Ref<Probe> parent = &MakeProbe("parent");
    const Ref<Probe> child = &MakeProbe("child", &parent->GetNode());
    child->onUpdate = [] { ADD_FAILURE() << "updated after its destruction"; };
    parent->onUpdate = [&] {
        TakeCalls();
        parent->GetNode().Destroy();
        // Both references turn false as soon as Destroy returns, yet the objects stay usable for
        // the rest of this handler, as the call to Tick shows.
        EXPECT_FALSE(parent || child);
        child->Tick();
        // A node made under a destroyed parent runs none of its hooks, so "late" is missing from
        // the expected calls.
        MakeProbe("late", &child->GetNode());
    };
    RunFrames(2);
    EXPECT_THAT(gCalls,
                ElementsAre("parent disable", "child disable", "parent destroy", "child destroy", "child tick"));

    // The freed objects' bookkeeping is used again, and must not revive the old references.
    for (int i = 0; i < 8; ++i) MakeProbe("new");
    EXPECT_FALSE(parent || child);
}

// The frame looks a few components ahead of the one that it updates, so those just after it may go or come meanwhile.
TEST_F(LifeCycle, AnUpdateMayDestroyThoseJustAfterItAndAddACrowd) {
    std::vector<Ref<Probe>> crowd;
    for (int i = 0; i < 12; ++i) crowd.push_back(&MakeProbe("crowd"));
    std::vector<int> updated;
    for (int i = 0; i < 12; ++i) crowd[i]->onUpdate = [&updated, i] { updated.push_back(i); };
    // Replaces the handler given above. It removes 1 to 9 and adds a hundred while the frame is
    // going through the components, which leaves 10 and 11 to be updated, once each.
    crowd[0]->onUpdate = [&] {
        updated.push_back(0);
        for (int i = 1; i < 10; ++i) crowd[i]->GetNode().Destroy();
        for (int i = 0; i < 100; ++i) MakeProbe("late");
    };
    RunFrames(1);
    EXPECT_THAT(updated, ElementsAre(0, 10, 11));
    TakeCalls();
}

TEST_F(LifeCycle, RoutinesEndWithTheirOwnerAndFreeTheirState) {
    const auto count = std::make_shared<int>(0);
    Probe& hidden = MakeProbe("hidden");
    Probe& doomed = MakeProbe("doomed");
    hidden.StartRoutine(hidden.Count(count));
    doomed.StartRoutine(doomed.Count(count));
    RunSeconds(1.1f);
    // Two routines, each counting at 0.5 and 1.0 seconds.
    EXPECT_EQ(*count, 4);

    hidden.GetNode().SetActive(false);
    // Hiding ended the routine, and showing the node again does not bring it back.
    hidden.GetNode().SetActive(true);
    // The node goes after 0.1 seconds, before its counter's next step at 1.5.
    doomed.StartRoutine(doomed.DestroyItself());
    TakeCalls();
    RunSeconds(2);
    EXPECT_THAT(gCalls, ElementsAre("doomed disable", "doomed destroy", "doomed goes on"));
    EXPECT_EQ(*count, 4);
    // Only the test's own share is left, so both counting routines have been freed.
    EXPECT_EQ(count.use_count(), 1);
}

TEST_F(LifeCycle, DelayedCallsFollowGameTimeAndCanBeCancelledByName) {
    Probe& probe = MakeProbe("a");
    // Delayed calls run on an inactive node too, unlike routines.
    probe.GetNode().SetActive(false);
    probe.InvokeRepeating(&Probe::Tick, 1, 2);
    TakeCalls();

    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_THAT(gCalls, IsEmpty());
    // The scale is shared by everything that follows game time, so it has to be restored.
    Time::SetScale(1);
    RunSeconds(3.1f);
    // First after 1 second and then every 2, so at 1 and 3.
    EXPECT_THAT(TakeCalls(), ElementsAre("a tick", "a tick"));

    EXPECT_TRUE(probe.IsInvoking(&Probe::Tick));
    probe.CancelInvoke(&Probe::Tick);
    EXPECT_FALSE(probe.IsInvoking(&Probe::Tick));
    probe.After(1, [] { ADD_FAILURE() << "ran after its owner's death"; });
    probe.GetNode().Destroy();
    RunSeconds(5);
    // No "a disable", as the node was inactive already.
    EXPECT_THAT(gCalls, ElementsAre("a destroy"));
}

TEST_F(LifeCycle, ListenersMayChangeWhileAnEventFires) {
    Event<> event;
    Probe& first = MakeProbe("first");
    Probe& removed = MakeProbe("removed");
    Probe& destroyed = MakeProbe("destroyed");
    Probe& added = MakeProbe("added");
    event.Add(&first, [&] {
        event.Remove(&first);
        event.Remove(&removed);
        destroyed.GetNode().Destroy();
        event.Add(&added, &Probe::Tick);
        // Comes last in the listener, to drop what the destruction above has just logged.
        TakeCalls();
    });
    event.Add(&removed, &Probe::Tick);
    event.Add(&destroyed, &Probe::Tick);

    event();
    // Neither the removed nor the destroyed listener is called any more, and the added one has to
    // wait for the next firing.
    EXPECT_THAT(gCalls, IsEmpty());
    event();
    EXPECT_THAT(gCalls, ElementsAre("added tick"));
}

TEST_F(LifeCycle, AHeldBackSceneWaitsAndSparesWhatIsKept) {
    const Ref<Node> old = &Node::Create("old");
    const Ref<Node> kept = &Node::Create("kept", old);
    kept->KeepAcrossScenes();

    const auto load = Scenes::LoadAsync("Empty");
    load->allowActivation = false;
    RunFrames(10);
    // Held back, the load stops at kReady, and the old scene lives on meanwhile.
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(old && !load->isDone);

    load->allowActivation = true;
    RunFrames(1);
    // The kept node survives although it was a child of one that does not.
    EXPECT_TRUE(load->isDone && kept && !old);
    EXPECT_EQ(Scenes::Current(), "Empty");
}

TEST_F(LifeCycle, AWalkerUnderAScaledParentLandsExactlyOnItsTarget) {
    Node& parent = Node::Create("parent");
    parent.SetPosition({-3211.7f, 13.3f});
    parent.SetScale(0.7f);
    Node& walker = Node::Create("walker", &parent);
    const Vec2 target{1.2345f, -0.777f};
    for (int i = 0; i < 1000; ++i) walker.SetWorldPosition(MoveTowards(walker.WorldPosition(), target, 0.01f));
    // Seen from the parent, x is (1.2345 + 3211.7) / 0.7, about 4590, where neighbouring floats
    // lie almost 0.0005 apart. The position read back must equal the target all the same.
    EXPECT_EQ(walker.WorldPosition(), target);
}

}  // namespace
