/*
 * Drives an engine by hand, frame by frame, and checks what its components see: lifecycle calls,
 * per-frame hooks, delayed calls, routines and fixed physics steps. The helper components count or
 * write to a journal owned by the test, so that the order of calls can be compared as plain
 * strings. The fixture points them at that journal and loads the scene Empty before the test body
 * runs; after that, frames pass only when a test calls step, run or frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/registry/Registry.h"
#include "unit/engine/EngineFixture.h"

namespace wl {
namespace {

// Records its lifecycle calls and offers a few operations and routines to schedule by name.
class Recorder : public Component {
public:
    // Static because awake already writes to it while addComponent is still running, before a test
    // could hand the new component anything.
    static std::vector<std::string>* journal;
    std::string label = "r";
    int ticks = 0;

    void note(const std::string& what) { journal->push_back(label + "." + what); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void onDestroy() override { note("destroy"); }

    void Tick() { ++ticks; }
    void Fail() { throw std::runtime_error("boom"); }
    void Speak(std::string words) { note(words); }

    Routine Child() {
        co_await WaitSeconds{0.5};
        note("child done");
    }
    // Leaves a note on each side of both waits, so a test can tell the resume after the child from
    // the one a frame later.
    Routine Parent() {
        note("parent begins");
        co_await Child();
        note("parent resumes");
        co_await NextFrame{};
        note("parent ends");
    }
    Routine Forever() {
        for (;;) {
            co_await WaitSeconds{0.1};
            ++ticks;
        }
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    }
    // Captures more than fit in a small function buffer, inside the co_await expression itself.
    Routine WaitsForTicks(const int* a, const int* b, const int* c) {
        // A coroutine's local lives on across the wait, so the lambda may hold a reference to it.
        // A, B and C belong to the caller and must outlive the wait.
        const int threshold = 3;
        co_await WaitUntil{
            [a, b, c, &threshold, this] { return *a + *b + *c + ticks >= threshold; }};
        note("condition met");
    }
    Routine CatchesChild() {
        try {
            // The child waits a frame before it throws, so the exception arrives here through the
            // await on a later frame, not through an ordinary call.
            co_await Throws();
        } catch (const std::exception& e) {
            note(std::string("caught ") + e.what());
        }
    }
};
std::vector<std::string>* Recorder::journal = nullptr;

// Has a per-frame update and nothing else.
class Ticker : public Component {
public:
    int updates = 0;
    void update() override { ++updates; }
};

// Writes "label.hook" for each per-frame call and runs its ACTION (once) on its first update.
class HookOrder : public Component {
public:
    static std::vector<std::string>* journal;
    std::string label;
    std::function<void()> action;
    void update() override {
        journal->push_back(label + ".update");
        // The member is emptied before the call, so the action runs once and may itself set a new
        // one for the next update.
        if (action) std::exchange(action, nullptr)();
    }
    void lateUpdate() override { journal->push_back(label + ".late"); }
    void fixedUpdate() override { journal->push_back(label + ".fixed"); }
};
std::vector<std::string>* HookOrder::journal = nullptr;

struct RuntimeTest : ::testing::Test, test::EngineFixture {
    RuntimeTest() {
        // Calls by name find their operations and routines through this entry, and logged errors
        // use its name, TestRecorder. Ticker and HookOrder are only ever added by type and do
        // without one.
        Registry::global()
            .add<Recorder>("TestRecorder")
            .field("label", &Recorder::label)
            .field("ticks", &Recorder::ticks)
            .op("Tick", &Recorder::Tick)
            .op("Fail", &Recorder::Fail)
            .op("Speak", &Recorder::Speak)
            .routine("Parent", &Recorder::Parent);
        Recorder::journal = &journal;
        HookOrder::journal = &journal;
        // Provides the object Holder on which the tests below build.
        engine->scenes().loadNow("Empty");
    }
    // The world goes first: its components write to the journal while they are destroyed.
    ~RuntimeTest() override { engine.reset(); }

    Recorder& addRecorder(GameObject& object) { return object.addComponent<Recorder>(); }

    GameObject& root(const std::string& name) { return *engine->find(name); }

    HookOrder& addHooks(GameObject& object, std::string label) {
        auto& hooks = object.addComponent<HookOrder>();
        hooks.label = std::move(label);
        return hooks;
    }
    // One frame of exactly one physics step; the journal holds only that frame's calls.
    std::vector<std::string> frame() {
        // Drops what earlier frames and the setup wrote, such as awake and start notes.
        journal.clear();
        engine->step(0.02);
        return journal;
    }

    std::vector<std::string> journal;
};

// The world position skips the object's own rotation and scale, and must still be the world
// matrix's last column to the bit: the physics (buoyancy, triggers) reads both.
TEST_F(RuntimeTest, WorldPositionIsTheWorldMatrixColumnToTheBit) {
    GameObject& top = root("Holder");
    top.transform = {{1.5f, -2.25f, 7}, {10, 33.3f, -71}, {1, 2.5f, 0.75f}};
    GameObject& middle = top.addChild("Middle");
    middle.transform = {{-4.1f, 0.3f, 12.7f}, {-95, 12, 181}, {3, 3, 3}};
    GameObject& leaf = middle.addChild("Leaf");
    leaf.transform = {{0.01f, 9.99f, -3.33f}, {45, 45, 45}, {0.2f, 1, 7}};
    // The comparison is exact, with no tolerance. Odd angles and uneven scales on three levels
    // make a different order of multiplication show up in the last bits.
    for (const GameObject* object : {&top, &middle, &leaf})
        EXPECT_EQ(object->worldPosition(), glm::vec3(object->worldMatrix()[3])) << object->name();
}

TEST_F(RuntimeTest, LifecycleRunsAwakeEnableThenStartBeforeTheFirstUpdate) {
    GameObject& holder = root("Holder");
    addRecorder(holder);
    // No frame has run yet: adding to an active object wakes and enables the component at once,
    // while start waits for the next step.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.enable"}));
    engine->step(1.0 / 60);
    EXPECT_EQ(journal.back(), "r.start");

    holder.setActive(false);
    EXPECT_EQ(journal.back(), "r.disable");
    holder.setActive(true);
    EXPECT_EQ(journal.back(), "r.enable");
    engine->step(1.0 / 60);
    // The journal was never cleared, so it covers both steps and both times the object was
    // enabled.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.start"), 1) << "start runs once";
}

TEST_F(RuntimeTest, AComponentUnloadedBeforeItsStartNeverStarts) {
    addRecorder(root("Holder"));
    engine->scenes().loadNow("Empty");  // the holder goes before any frame ran
    // The label changes after awake and enable were noted as "r" but before start, so an "r.start"
    // could only come from the first recorder.
    addRecorder(root("Holder")).label = "next";
    engine->step(1.0 / 60);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.start"), 0);
    EXPECT_EQ(journal.back(), "next.start");
}

TEST_F(RuntimeTest, AnObjectQueuedToGoThatLeavesWithItsSceneIsNotDestroyedAgain) {
    GameObject& holder = root("Holder");
    engine->destroyLater(holder.addChild("Copy"));
    engine->scenes().loadNow("Empty");  // the scene goes before the queue is worked off
    addRecorder(root("Holder")).label = "next";
    engine->step(1.0 / 60);
    // The new recorder's start shows that the frame got past a queue whose only object had already
    // gone.
    EXPECT_EQ(journal.back(), "next.start");
}

TEST_F(RuntimeTest, EveryFrameUpdatesTheComponentsThatHaveAnUpdate) {
    GameObject& holder = root("Holder");
    addRecorder(holder);  // no update of its own, first on the object
    Ticker& ticker = holder.addComponent<Ticker>();
    for (int i = 0; i < 3; ++i) engine->step(1.0 / 60);
    holder.setActive(false);
    engine->step(1.0 / 60);
    holder.setActive(true);
    engine->step(1.0 / 60);
    // Three frames while shown, none while hidden and one after: 3 + 0 + 1 = 4.
    EXPECT_EQ(ticker.updates, 4);
}

TEST_F(RuntimeTest, PerFrameHooksRunInTreeOrderWhateverTheOrderTheyWereAddedIn) {
    GameObject& holder = root("Holder");
    GameObject& first = holder.addChild("First");
    GameObject& second = holder.addChild("Second");
    addHooks(second, "second");
    addHooks(first.addChild("Third"), "third");
    addHooks(first, "first");
    addHooks(holder, "holder");
    addRecorder(first);  // has none of the three hooks
    // Uses up the start calls, so the recorder's "r.start" is not in the frame compared next.
    engine->step(0.02);
    // Each hook goes through the whole tree before the next hook begins. A parent comes before its
    // children, and First with its child Third before the sibling Second.
    EXPECT_EQ(frame(), (std::vector<std::string>{"holder.fixed", "first.fixed", "third.fixed",
                                                 "second.fixed", "holder.update", "first.update",
                                                 "third.update", "second.update", "holder.late",
                                                 "first.late", "third.late", "second.late"}));

    // Moved under SECOND, FIRST and its child now come after it.
    second.adoptChild(holder.releaseChild(first));
    const std::vector<std::string> moved = frame();
    // The first four of the twelve entries are the physics pass, which is enough to show the new
    // order.
    EXPECT_EQ(
        std::vector<std::string>(moved.begin(), moved.begin() + 4),
        (std::vector<std::string>{"holder.fixed", "second.fixed", "first.fixed", "third.fixed"}));
}

TEST_F(RuntimeTest, PerFrameHooksFollowActivityChangedDuringTheFrame) {
    GameObject& holder = root("Holder");
    GameObject& a = holder.addChild("A");
    GameObject& b = holder.addChild("B");
    GameObject& c = holder.addChild("C");
    HookOrder& hooksA = addHooks(a, "a");
    HookOrder& hooksB = addHooks(b, "b");
    HookOrder& hooksC = addHooks(c, "c");
    addHooks(c, "c2");
    engine->step(0.02);  // all started

    // Switching off a later object skips it at once; switching off an earlier one does not
    // call it again.
    hooksA.action = [&] { c.setActive(false); };
    hooksB.action = [&] { a.setActive(false); };
    // C goes off before its turn, so c and c2 get neither update nor late. A goes off after its
    // update and loses only its late call.
    EXPECT_EQ(frame(), (std::vector<std::string>{"a.fixed", "b.fixed", "c.fixed", "c2.fixed",
                                                 "a.update", "b.update", "b.late"}));

    // Switching a started component back on calls it later in the same pass.
    hooksB.action = [&] {
        a.setActive(true);
        c.setActive(true);
    };
    // A stands before B, so its update turn has passed when b switches it on, and it joins again
    // at late. C stands after B and gets both.
    EXPECT_EQ(frame(), (std::vector<std::string>{"b.fixed", "b.update", "c.update", "c2.update",
                                                 "a.late", "b.late", "c.late", "c2.late"}));

    // A component disabling itself, or its object, stops the rest of that object.
    hooksC.action = [&] { c.setActive(false); };
    hooksA.action = [&] { hooksB.setEnabled(false); };
    // All are on again at the start of this frame, so the first four entries are physics calls and
    // are cut off. b is disabled before its turn, and c2 is skipped because c has hidden the
    // object they share.
    const std::vector<std::string> switchedOff = frame();
    EXPECT_EQ(std::vector<std::string>(switchedOff.begin() + 4, switchedOff.end()),
              (std::vector<std::string>{"a.update", "c.update", "a.late"}));
}

TEST_F(RuntimeTest, AComponentAddedOrDestroyedInAnUpdateTakesEffectAsInTheTree) {
    GameObject& holder = root("Holder");
    GameObject& a = holder.addChild("A");
    GameObject& b = holder.addChild("B");
    HookOrder& hooksA = addHooks(a, "a");
    addHooks(b, "b");
    engine->step(0.02);

    // Added by a hook: it starts before the next frame's physics step, not in this pass.
    hooksA.action = [&] { addHooks(holder.addChild("New"), "new"); };
    EXPECT_EQ(frame(), (std::vector<std::string>{"a.fixed", "b.fixed", "a.update", "b.update",
                                                 "a.late", "b.late"}));
    // New is Holder's last child, so its calls follow those of b.
    EXPECT_EQ(frame(),
              (std::vector<std::string>{"a.fixed", "b.fixed", "new.fixed", "a.update", "b.update",
                                        "new.update", "a.late", "b.late", "new.late"}));

    // Destroyed by a hook: it still gets this frame's calls and is gone from the next.
    auto& later = addHooks(b, "later");
    // Lets the added component start. Its action is set only afterwards, so that it runs within
    // the frame compared below.
    engine->step(0.02);
    later.action = [&] { engine->destroyLater(a); };
    EXPECT_EQ(frame(),
              (std::vector<std::string>{"a.fixed", "b.fixed", "later.fixed", "new.fixed",
                                        "a.update", "b.update", "later.update", "new.update",
                                        "a.late", "b.late", "later.late", "new.late"}));
    EXPECT_EQ(frame().front(), "b.fixed");
}

TEST_F(RuntimeTest, ChildOfAnInactiveParentWakesWhenTheParentIsShown) {
    GameObject& holder = root("Holder");
    holder.setActive(false);
    GameObject& child = holder.addChild("Child");
    addRecorder(child);
    // Not even awake runs below an inactive parent, although the child itself was never switched
    // off.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(engine->findActiveByName("Child"), nullptr);
    holder.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.enable"}));
    EXPECT_EQ(engine->findActiveByName("Child"), &child);
}

TEST_F(RuntimeTest, DelayedCallsRunOnGameTimeInDeadlineOrder) {
    auto& r = addRecorder(root("Holder"));
    r.invoke("Tick", 1.0);
    r.invokeRepeating("Tick", 0.5, 0.5);
    // run makes whole frames and rounds down: 0.99 s is 59 frames, which reaches only the
    // repeating call at 0.5 s. The 0.02 s after it add the 60th frame, at 1.0 s, where the single
    // and the repeating call are both due: 1 + 2 = 3.
    run(0.99);
    EXPECT_EQ(r.ticks, 1);
    run(0.02);
    EXPECT_EQ(r.ticks, 3);
    engine->setTimeScale(0);
    run(5);
    EXPECT_EQ(r.ticks, 3) << "no game time passes while the time scale is 0";
    engine->setTimeScale(1);
    // The repeating call is still queued after the standstill. Without the cancel it would tick
    // again as soon as game time moves.
    r.cancelInvoke("Tick");
    run(2);
    EXPECT_EQ(r.ticks, 3);
}

TEST_F(RuntimeTest, RealTimeCallsIgnoreTheTimeScale) {
    auto& r = addRecorder(root("Holder"));
    engine->setTimeScale(0);
    r.invoke("Tick", 0.5, Clock::Real);
    // These 36 frames pass the deadline of 0.5 s, while game time stands still.
    run(0.6);
    EXPECT_EQ(r.ticks, 1);
}

TEST_F(RuntimeTest, DelayedCallsGoOnWhileTheObjectIsInactiveAndStopWhenDestroyed) {
    GameObject& holder = root("Holder");
    auto& r = addRecorder(holder);
    r.invokeRepeating("Tick", 0.1, 0.1);
    holder.setActive(false);
    // 21 frames make 0.35 s, so the calls at 0.1, 0.2 and 0.3 s have come.
    run(0.35);
    EXPECT_EQ(r.ticks, 3);
    engine->destroyLater(holder);
    engine->step(1.0 / 60);
    // A repeating call never runs out by itself, so it has to leave the queue together with its
    // component.
    EXPECT_EQ(engine->delayedCalls().count(), 0u);
}

TEST_F(RuntimeTest, AWrongNameNamesTheClassAndTheMember) {
    auto& r = addRecorder(root("Holder"));
    try {
        r.invoke("Tock", 1);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "TestRecorder has no operation 'Tock'");
    }
    // Speak is registered, but invoke has no words to pass to it, so it is refused when scheduled
    // and not when it falls due.
    EXPECT_THROW(r.invoke("Speak", 1), std::invalid_argument) << "needs an argument";
}

TEST_F(RuntimeTest, AFailingCallIsLoggedAndTheFrameGoesOn) {
    auto& r = addRecorder(root("Holder"));
    r.invoke("Fail", 0);
    // Due in the same frame as Fail and scheduled after it, so its tick shows that the exception
    // did not stop the remaining calls.
    r.invoke("Tick", 0);
    engine->step(1.0 / 60);
    EXPECT_EQ(r.ticks, 1);
    ASSERT_EQ(log.errorCount(), 1u);
    EXPECT_EQ(log.record().back().text, "TestRecorder.Fail: boom (on Holder)");
}

TEST_F(RuntimeTest, RoutinesAwaitChildrenAndFramesInOrder) {
    auto& r = addRecorder(root("Holder"));
    journal.clear();
    r.startRoutineByName("Parent");
    // A routine runs up to its first wait inside the start call itself, so this note is there
    // before any frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.parent begins"}));
    // The child's wait ends within these 30 frames, and the parent goes on in the same frame,
    // right after the child's note. Its own NextFrame then takes one more step.
    run(0.5);
    EXPECT_EQ(journal.back(), "r.parent resumes");
    engine->step(1.0 / 60);
    EXPECT_EQ(journal.back(), "r.parent ends");
    EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(RuntimeTest, AConditionIsAskedEveryFrameUntilItHolds) {
    auto& r = addRecorder(root("Holder"));
    // With ticks at 0 the sum is 1, below the threshold of 3. Setting ticks to 2 brings it to
    // exactly 3, which is enough.
    const int zero = 0, one = 1;
    r.startRoutine(r.WaitsForTicks(&zero, &one, &zero), "WaitsForTicks");
    run(0.5);
    EXPECT_NE(journal.back(), "r.condition met");
    r.ticks = 2;
    engine->step(1.0 / 60);
    EXPECT_EQ(journal.back(), "r.condition met");
}

TEST_F(RuntimeTest, AChildFailureReachesTheAwaitingRoutine) {
    auto& r = addRecorder(root("Holder"));
    r.startRoutine(r.CatchesChild(), "CatchesChild");
    run(0.1);
    EXPECT_EQ(journal.back(), "r.caught routine broke");
    EXPECT_EQ(log.errorCount(), 0u);

    // Nothing awaits this one, so its exception ends up in the log, whereas the caught one above
    // left no error there.
    r.startRoutine(r.Throws(), "Throws");
    run(0.1);
    ASSERT_EQ(log.errorCount(), 1u);
    EXPECT_EQ(log.record().back().text, "TestRecorder.Throws: routine broke (on Holder)");
}

TEST_F(RuntimeTest, LeavingTheActiveTreeStopsRoutinesButDisablingTheComponentDoesNot) {
    GameObject& holder = root("Holder");
    auto& r = addRecorder(holder);
    r.startRoutine(r.Forever(), "Forever");
    // A tick comes about every 6 frames: 21 frames give 3, and the 12 frames run while the
    // component is disabled bring the total to 5.
    run(0.35);
    EXPECT_EQ(r.ticks, 3);
    r.setEnabled(false);
    run(0.2);
    EXPECT_EQ(r.ticks, 5);
    holder.setActive(false);
    run(0.5);
    EXPECT_EQ(r.ticks, 5);
    // The routine is removed, not paused, so showing the object again would not resume it.
    EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(RuntimeTest, SingleInstancesAreForgottenWithTheirComponent) {
    GameObject& holder = root("Holder");
    auto& r = addRecorder(holder);
    engine->registerInstance<Recorder>(&r);
    EXPECT_EQ(engine->instance<Recorder>(), &r);
    engine->destroyLater(holder);
    engine->step(1.0 / 60);
    // The engine was given a bare address, so it must answer null now rather than point at a
    // destroyed component.
    EXPECT_EQ(engine->instance<Recorder>(), nullptr);
}

TEST_F(RuntimeTest, PhysicsStepsAreFixedWhateverTheFrameRate) {
    for (double fps : {30.0, 60.0, 144.0}) {
        // A new engine for each rate, so that no remainder of a physics step carries over from one
        // rate to the next.
        EngineFixture other;
        other.engine->scenes().loadNow("Empty");
        GameObject& holder = *other.engine->find("Holder");
        struct Counter : Component {
            int steps = 0;
            void fixedUpdate() override { ++steps; }
        };
        auto& counter = holder.addComponent<Counter>();
        other.engine->setTimeScale(2);
        other.run(3, fps);
        // 3 s at time scale 2 are 6 s of game time, or 300 steps of 0.02 s. At 30 fps a frame
        // covers more than three steps; at 144 fps it covers 1/72 s, less than one step, so some
        // frames have none.
        EXPECT_EQ(counter.steps, 300) << fps << " fps";
    }
}

}  // namespace
}  // namespace wl
