/*
 * Fixes the order of phases inside one world frame and the way frame time is turned into fixed
 * steps. Systems, behaviours, coroutines, invokes and posted callbacks append to one event list,
 * and the tests compare that list after a Step. A frame runs posted work, then fixed steps with
 * their systems, then Update, resumed routines, due invokes, the systems' FrameUpdate, LateUpdate,
 * end-of-frame routines, deferred destroys and FrameEnd. Scaled frame time collects in an
 * accumulator that is spent in steps of 0.02 s, so many tests pick a frame length to get a known
 * number of steps.
 */
#include <gtest/gtest.h>

#include "HookRecorder.hpp"
#include "engine/MainThread.hpp"
#include "support/WorldFixture.hpp"

using namespace engine;
using enginetest::AddRecorder;
using enginetest::CountOf;

namespace {

using Events = std::vector<std::string>;
// Members outlive the world torn down in TearDown, so hooks may still write here.
class FrameOrder : public support::WorldFixture {
protected:
    Events ev;
};

// Stands in for physics: records its step and "delivers a contact".
class RecordingSystem : public IWorldSystem {
public:
    explicit RecordingSystem(Events& e, std::string n = "physics") : events(e), name(std::move(n)) {}
    // Refers to the fixture's list, which has to outlive the world that owns this system.
    Events& events;
    std::string name;
    float lastDelta = 0.0f;
    void FixedStep(float dt) override {
        lastDelta = dt;
        events.push_back(name + ".Step");
        events.push_back(name + ".Contacts");
    }
    void FrameUpdate(float) override { events.push_back(name + ".FrameUpdate"); }
    void FrameEnd() override { events.push_back(name + ".FrameEnd"); }
};

class Waiter : public Behaviour {
public:
    Events* events = nullptr;
    Routine AfterPhysics() {
        // Resumes after the systems have made their fixed step, so the contacts are already
        // recorded by then.
        co_await WaitForFixedUpdate{};
        events->push_back("routine.AfterPhysics");
    }
    Routine NextFrameThenEnd() {
        // Yielding null waits for the next frame's resume point, which lies after Update and
        // before due invokes.
        co_yield nullptr;
        events->push_back("routine.NextFrame");
        co_await WaitForEndOfFrame{};
        events->push_back("routine.EndOfFrame");
    }
    void OnDestroy() override { events->push_back("waiter.OnDestroy"); }
    void Late() { events->push_back("invoke"); }
};

TEST_F(FrameOrder, DeferredDestroysComeAfterLateUpdateAndBeforeFrameEnd) {
    World().AddSystem(std::make_unique<RecordingSystem>(ev));
    AddRecorder(World(), "r", ev);
    auto* w = Create("w")->AddComponent<Waiter>();
    w->events = &ev;
    // A first frame gets Start out of the way and is too short for a fixed step. It leaves 0.01 s
    // in the accumulator, so the next frame of 0.02 s makes 0.03 and runs exactly one.
    Step(1, 0.01f);
    Object::Destroy(w->gameObject);
    ev.clear();
    Step(1, 0.02f);
    EXPECT_EQ(ev, (Events{"r.FixedUpdate", "physics.Step", "physics.Contacts", "r.Update", "physics.FrameUpdate",
                          "r.LateUpdate", "waiter.OnDestroy", "physics.FrameEnd"}));
}

TEST_F(FrameOrder, PhasesAroundRoutinesInvokesAndMainThread) {
    World().AddSystem(std::make_unique<RecordingSystem>(ev));
    AddRecorder(World(), "r", ev);
    auto* w = Create("w")->AddComponent<Waiter>();
    w->events = &ev;
    w->RegisterOperation("Late", [w] { w->Late(); });
    Step(1, 0.01f);
    w->StartCoroutine(w->AfterPhysics());
    w->StartCoroutine(w->NextFrameThenEnd());
    w->Invoke("Late", 0.0f);
    // Posted work waits for the next frame and runs before its first fixed step.
    MainThread::Post([&] { ev.push_back("mainThread"); });
    ev.clear();
    Step(1, 0.02f);
    EXPECT_EQ(ev, (Events{"mainThread", "r.FixedUpdate", "physics.Step", "physics.Contacts", "routine.AfterPhysics",
                          "r.Update", "routine.NextFrame", "invoke", "physics.FrameUpdate", "r.LateUpdate",
                          "routine.EndOfFrame", "physics.FrameEnd"}));
}

TEST_F(FrameOrder, FixedStepsFollowTheScaledTimeAccumulator) {
    // The world takes ownership; the returned pointer stays usable for as long as the world keeps
    // the system.
    auto* sys = static_cast<RecordingSystem*>(World().AddSystem(std::make_unique<RecordingSystem>(ev)));
    struct Case {
        float delta;
        // Running total since the test began, not the steps of this one frame.
        long long steps;
    };
    // 0.01 + 0.01 reaches one step; 0.05 runs two and keeps 0.01.
    const Case cases[] = {{0.01f, 0}, {0.01f, 1}, {0.05f, 3}, {0.01f, 4}, {0.0f, 4}};
    for (const Case& c : cases) {
        Step(1, c.delta);
        EXPECT_EQ(World().FixedStepCount(), c.steps) << "after a frame of " << c.delta;
    }
    EXPECT_FLOAT_EQ(sys->lastDelta, 0.02f);
    Time::timeScale = 0.0f;
    // With a scale of zero nothing is added to the accumulator, however many frames pass.
    Step(10, 0.02f);
    EXPECT_EQ(World().FixedStepCount(), 4);
    Time::timeScale = 2.0f;
    // 0.02 s at double speed adds 0.04 s, which is two steps: 4 + 2 = 6.
    Step(1, 0.02f);
    EXPECT_EQ(World().FixedStepCount(), 6);
}

TEST_F(FrameOrder, LongFrameIsCappedByMaximumDeltaTime) {
    Time::maximumDeltaTime = 0.1f;
    Step(1, 5.0f);
    // The 5 s frame is cut to 0.1 s, and 0.1 / 0.02 gives 5 steps. The unscaled delta keeps the
    // full length.
    EXPECT_EQ(World().FixedStepCount(), 5);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 5.0f);
}

TEST_F(FrameOrder, TimeValuesInsideAndOutsideTheFixedStep) {
    struct Probe : Behaviour {
        float fixedDelta = 0, fixedTime = 0, frameDelta = 0;
        // Starts as true, so the later check passes only if Update really ran and saw the flag
        // cleared.
        bool inFixed = false, inFixedDuringUpdate = true;
        void FixedUpdate() override {
            fixedDelta = Time::deltaTime;
            fixedTime = Time::time;
            inFixed = Time::inFixedTimeStep;
        }
        void Update() override {
            frameDelta = Time::deltaTime;
            inFixedDuringUpdate = Time::inFixedTimeStep;
        }
    };
    auto* p = Create("p")->AddComponent<Probe>();
    Time::timeScale = 0.5f;
    // 0.04 s at half speed is 0.02 s of game time, enough for one fixed step. Inside that step
    // deltaTime and time show the fixed values; unscaledTime still advances by 0.04.
    Step(1, 0.04f);
    EXPECT_FLOAT_EQ(p->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(p->fixedTime, 0.02f);
    EXPECT_TRUE(p->inFixed);
    EXPECT_FLOAT_EQ(p->frameDelta, 0.02f);
    EXPECT_FALSE(p->inFixedDuringUpdate);
    EXPECT_FLOAT_EQ(Time::unscaledTime, 0.04f);
    EXPECT_EQ(Time::frameCount, 1);
}

TEST_F(FrameOrder, StepFixedRunsExactlyOneFixedStep) {
    // Leaves 0.013 s waiting in the accumulator, which must not add a step to the five requested
    // by hand.
    Step(1, 0.013f);
    const long long before = World().FixedStepCount();
    for (int i = 0; i < 5; ++i) StepFixed();
    EXPECT_EQ(World().FixedStepCount(), before + 5);
}

TEST_F(FrameOrder, SystemsRunByOrderThenInsertion) {
    // Added first but with the highest order value, so it has to run last; the two systems sharing
    // order 0 keep the order they were added in.
    World().AddSystem(std::make_unique<RecordingSystem>(ev, "late"), 10);
    World().AddSystem(std::make_unique<RecordingSystem>(ev, "first"), 0);
    World().AddSystem(std::make_unique<RecordingSystem>(ev, "second"), 0);
    EXPECT_NE(World().GetSystem<RecordingSystem>(), nullptr);
    Step(1, 0.02f);
    std::vector<std::string> steps;
    for (auto& e : ev)
        if (e.ends_with(".Step")) steps.push_back(e);
    EXPECT_EQ(steps, (Events{"first.Step", "second.Step", "late.Step"}));
}

class ThrowingSystem : public IWorldSystem {
public:
    void FixedStep(float) override { throw std::runtime_error("solver exploded"); }
};

TEST_F(FrameOrder, ThrowingSystemIsLoggedAndTheFrameGoesOn) {
    World().AddSystem(std::make_unique<ThrowingSystem>());
    AddRecorder(World(), "r", ev);
    // The frame must be at least one fixed step long, or the throwing FixedStep would not be
    // called.
    Step(1, 0.02f);
    EXPECT_TRUE(Log().Contains("solver exploded"));
    EXPECT_EQ(CountOf(ev, "r.LateUpdate"), 1);
}

TEST_F(FrameOrder, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        Events* ev = nullptr;
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            // Awake and OnEnable run at once inside this call, while Start and the frame hooks
            // wait for the next frame.
            AddRecorder(GetWorld(), "spawned", *ev);
        }
    };
    auto* s = Create("s")->AddComponent<Spawner>();
    s->ev = &ev;
    // Two frames of 0.005 s stay below one fixed step, so no FixedUpdate shows up in the lists.
    Step(1, 0.005f);
    EXPECT_EQ(ev, (Events{"spawned.Awake", "spawned.OnEnable"}));
    Step(1, 0.005f);
    EXPECT_EQ(ev, (Events{"spawned.Awake", "spawned.OnEnable", "spawned.Start", "spawned.Update",
                          "spawned.LateUpdate"}));
}

} // namespace

namespace {

class FakeClock : public engine::IClock {
public:
    // Keeps a pointer to the test's variable, so the test moves time forward by writing to that
    // variable.
    explicit FakeClock(double* now) : now_(now) {}
    double NowSeconds() override { return *now_; }

private:
    double* now_;
};

class ClockDriven : public support::WorldFixture {};

TEST_F(ClockDriven, TickFromClockUsesTheElapsedClockTime) {
    double now = 100.0;
    World().SetClock(std::make_unique<FakeClock>(&now));
    World().TickFromClock();  // the first call only takes the clock's origin
    EXPECT_FLOAT_EQ(engine::Time::deltaTime, 0.0f);
    now += 0.05;
    World().TickFromClock();
    EXPECT_NEAR(engine::Time::unscaledDeltaTime, 0.05f, 1e-6f);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup, 0.05f, 1e-6f);
    // 0.05 s holds two whole steps of 0.02 s, with 0.01 s left over.
    EXPECT_EQ(World().FixedStepCount(), 2);
}

} // namespace
