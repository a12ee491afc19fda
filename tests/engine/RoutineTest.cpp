/*
 * Tests coroutines owned by a behaviour: when they resume, how they nest, what stops them and when
 * their frames are freed. A Runner starts a routine, the fixture steps frames, and the routine
 * logs its progress, often with the current frame number, so the expected strings state the exact
 * frame of each resumption. Frame numbers count every step since the test began, so inserting a
 * Step shifts all later expectations. The later tests stop, deactivate, destroy or throw, and look
 * for routines left running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "support/WorldFixture.hpp"

using namespace engine;

namespace {

using Events = std::vector<std::string>;
class Routines : public support::WorldFixture {};

// Supplies one routine for each kind of wait. They share a single log, so with several running on
// one Runner the order of entries also shows the order in which they ran.
class Runner : public Behaviour {
public:
    Events log;
    int ticks = 0;
    bool flag = false;

    void Update() override { ++ticks; }

    Routine Seconds(float s) {
        log.push_back("start");
        co_await WaitForSeconds(s);
        log.push_back("after " + std::to_string(Time::frameCount));
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("real " + std::to_string(Time::frameCount));
    }
    // Yielding nullptr waits one frame, as NextFrame does in Inner, so n entries take n frames.
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_yield nullptr;
            log.push_back("frame " + std::to_string(Time::frameCount));
        }
    }
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        log.push_back("until " + std::to_string(Time::frameCount));
        co_await WaitWhile([this] { return flag; });
        log.push_back("while " + std::to_string(Time::frameCount));
    }
    // The tag is taken by value so that the coroutine frame owns the text after the wait.
    Routine Inner(std::string tag) {
        log.push_back(tag + " in");
        co_yield NextFrame{};
        log.push_back(tag + " out");
    }
    // Each inner routine runs to its end before the next one begins.
    Routine Outer() {
        log.push_back("outer begin");
        co_await Inner("a");
        co_await Inner("b");
        log.push_back("outer end " + std::to_string(Time::frameCount));
    }
    Routine NoWait() {
        log.push_back("ran");
        co_return;
    }
    Routine Throws() {
        co_yield nullptr;
        throw std::runtime_error("routine broke");
    }
    Routine InnerThrows() {
        co_yield nullptr;
        throw std::runtime_error("inner broke");
    }
    Routine CatchesInner() {
        try {
            co_await InnerThrows();
        } catch (const std::exception& e) {
            log.push_back(std::string("caught ") + e.what());
        }
    }
    Routine Forever() {
        for (;;) {
            co_yield nullptr;
            log.push_back("tick");
        }
    }
    Routine WaitsForOther(Coroutine other) {
        co_await other;
        log.push_back("other done " + std::to_string(Time::frameCount));
    }
    // Takes a pointer because the handle is not assigned until StartCoroutine returns, which is
    // after the body has run to its first wait. Reading it before that wait would find it empty.
    Routine StopsItself(Coroutine* self) {
        co_yield nullptr;
        StopCoroutine(*self);
        log.push_back("still runs to the next wait");
        co_yield nullptr;
        log.push_back("never");
    }
};

// The log is checked without stepping a frame, so these entries were written inside
// StartCoroutine.
TEST_F(Routines, RunsSynchronouslyToTheFirstWait) {
    auto* r = Create()->AddComponent<Runner>();
    r->StartCoroutine(r->NoWait());
    EXPECT_EQ(r->log, (Events{"ran"}));
    r->StartCoroutine(r->Seconds(1.0f));
    EXPECT_EQ(r->log.back(), "start");
}

TEST_F(Routines, GameSecondsWaitsFollowScaledTime) {
    auto* r = Create()->AddComponent<Runner>();
    r->StartCoroutine(r->Seconds(1.0f));
    // Three quarters of a second is too short; the fourth frame completes the second, hence "after
    // 4".
    Step(3, 0.25f);
    EXPECT_EQ(r->log.size(), 1u);
    Step(1, 0.25f);
    EXPECT_EQ(r->log.back(), "after 4");
    // Five frames of 0.02f make 0.1f despite float rounding.
    r->StartCoroutine(r->Seconds(0.1f));
    Step(4, 0.02f);
    EXPECT_EQ(r->log.back(), "start");
    Step(1, 0.02f);
    EXPECT_EQ(r->log.back(), "after 9");
}

// A zero wait still suspends: started after frame 1, the routine resumes in frame 2, not at once.
TEST_F(Routines, ZeroSecondsMeansNextFrame) {
    auto* r = Create()->AddComponent<Runner>();
    Step(1);
    r->StartCoroutine(r->Seconds(0.0f));
    EXPECT_EQ(r->log.size(), 1u);
    Step(1);
    EXPECT_EQ(r->log.back(), "after 2");
}

TEST_F(Routines, StartedInUpdateWaitingOneFrameResumesNextFrame) {
    struct Starter : Runner {
        void Update() override {
            // The first wait begins during frame 1 and must not be satisfied by that same frame,
            // or the log would start with "frame 1".
            if (Time::frameCount == 1) StartCoroutine(Frames(2));
        }
    };
    auto* r = Create()->AddComponent<Starter>();
    Step(3);
    EXPECT_EQ(r->log, (Events{"frame 2", "frame 3"}));
}

// At scale zero the realtime wait ends after 5 frames of 0.02, while the scaled one stays frozen
// for 105. Restoring the scale lets it count its own 0.1 seconds, ending in frame 110.
TEST_F(Routines, RealtimeWaitsIgnoreTimeScaleZero) {
    auto* r = Create()->AddComponent<Runner>();
    Time::timeScale = 0.0f;
    r->StartCoroutine(r->Seconds(0.1f));
    r->StartCoroutine(r->Realtime(0.1f));
    Step(5, 0.02f);
    EXPECT_EQ(r->log, (Events{"start", "real 5"}));
    Step(100, 0.02f);
    EXPECT_EQ(r->log.size(), 2u);
    Time::timeScale = 1.0f;
    Step(5, 0.02f);
    EXPECT_EQ(r->log.back(), "after 110");
}

TEST_F(Routines, PredicatesAreTestedOnceAFrame) {
    auto* r = Create()->AddComponent<Runner>();
    int calls = 0;
    struct Counting : Runner {
        int* calls = nullptr;
        Routine Count() {
            co_await WaitUntil([this] {
                ++*calls;
                return flag;
            });
        }
    };
    auto* c = Create()->AddComponent<Counting>();
    c->calls = &calls;
    c->StartCoroutine(c->Count());
    Step(3);
    // Three frames give three tests, so the predicate is not evaluated when the routine starts.
    EXPECT_EQ(calls, 3);
    r->StartCoroutine(r->Until());
    Step(2);
    r->flag = true;
    Step(1);
    // Started after frame 3, held for frames 4 and 5, and released in 6 once the flag is set. The
    // second wait holds through 8 and ends in 9 in the same way.
    EXPECT_EQ(r->log, (Events{"until 6"}));
    Step(2);
    r->flag = false;
    Step(1);
    EXPECT_EQ(r->log.back(), "while 9");
}

TEST_F(Routines, NestedRoutinesResumeTheirCaller) {
    auto* r = Create()->AddComponent<Runner>();
    r->StartCoroutine(r->Outer());
    EXPECT_EQ(r->log, (Events{"outer begin", "a in"}));
    Step(1);
    // The caller resumes in the frame where its inner routine ends, so "a out" and "b in" share
    // frame 1 and nesting costs no extra frame.
    EXPECT_EQ(r->log, (Events{"outer begin", "a in", "a out", "b in"}));
    Step(1);
    EXPECT_EQ(r->log.back(), "outer end 2");
}

TEST_F(Routines, WaitingOnAHandleResumesAfterThatRoutineEnds) {
    auto* r = Create()->AddComponent<Runner>();
    Coroutine frames = r->StartCoroutine(r->Frames(2));
    r->StartCoroutine(r->WaitsForOther(frames));
    Step(3);
    EXPECT_FALSE(r->IsRunning(frames));
    // The routine it waits on ran first this frame, so it resumes in the same frame.
    EXPECT_EQ(r->log.back(), "other done 2");
}

// Both routines log "tick", so the size of the log tells how many ran: two in the first frame, one
// more after the first is stopped.
TEST_F(Routines, StopByHandleStopsOnlyThatInstance) {
    auto* r = Create()->AddComponent<Runner>();
    Coroutine first = r->StartCoroutine(r->Forever());
    Coroutine second = r->StartCoroutine(r->Forever());
    Step(1);
    EXPECT_EQ(r->log.size(), 2u);
    r->StopCoroutine(first);
    EXPECT_FALSE(r->IsRunning(first));
    EXPECT_TRUE(r->IsRunning(second));
    Step(1);
    EXPECT_EQ(r->log.size(), 3u);
    // Stopping again, or an empty handle, does nothing.
    r->StopCoroutine(first);
    r->StopCoroutine(Coroutine{});
    r->StopAllCoroutines();
    Step(2);
    EXPECT_EQ(r->log.size(), 3u);
    EXPECT_EQ(World().Routines().RunningCount(), 0);
}

// The name belongs to the started instance, so the unnamed routine on the same behaviour carries
// on.
TEST_F(Routines, StopByName) {
    auto* r = Create()->AddComponent<Runner>();
    r->StartCoroutine("ticker", r->Forever());
    r->StartCoroutine(r->Frames(5));
    r->StopCoroutine("ticker");
    Step(2);
    EXPECT_EQ(r->log, (Events{"frame 1", "frame 2"}));
}

// A routine cannot be cut off in the middle of its own code, so stopping it takes effect at its
// next wait.
TEST_F(Routines, StoppingItselfEndsAtItsNextWait) {
    auto* r = Create()->AddComponent<Runner>();
    Coroutine self;
    self = r->StartCoroutine(r->StopsItself(&self));
    Step(3);
    EXPECT_EQ(r->log, (Events{"still runs to the next wait"}));
}

// A routine depends on its object being active, not on its behaviour being enabled. Reactivating
// the object does not revive what deactivation ended.
TEST_F(Routines, DeactivatingTheObjectEndsRoutinesForGoodButDisablingDoesNot) {
    auto* r = Create()->AddComponent<Runner>();
    r->StartCoroutine(r->Forever());
    r->SetEnabled(false);
    Step(1);
    EXPECT_EQ(r->log.size(), 1u);
    r->gameObject->SetActive(false);
    r->gameObject->SetActive(true);
    Step(2);
    EXPECT_EQ(r->log.size(), 1u);
    EXPECT_EQ(World().Routines().RunningCount(r), 0);
}

TEST_F(Routines, DeactivatingItsOwnObjectFromInsideEndsTheRoutineAtItsNextWait) {
    struct SelfSleeper : Runner {
        Routine Sleep() {
            co_yield nullptr;
            gameObject->SetActive(false);
            log.push_back("after deactivate");
            co_yield nullptr;
            log.push_back("never");
        }
    };
    auto* r = Create()->AddComponent<SelfSleeper>();
    r->StartCoroutine(r->Sleep());
    Step(1);
    // Switched back on so that an inactive object cannot be the reason why the routine stays
    // silent.
    r->gameObject->SetActive(true);
    Step(3);
    EXPECT_EQ(r->log, (Events{"after deactivate"}));
    EXPECT_EQ(World().Routines().RunningCount(), 0);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    auto* r = Create("sleeper")->AddComponent<Runner>();
    r->gameObject->SetActive(false);
    // Calling NoWait() builds the routine without running its body, so a refused start leaves the
    // log empty and returns an empty handle.
    Coroutine c = r->StartCoroutine(r->NoWait());
    EXPECT_FALSE(c);
    EXPECT_TRUE(r->log.empty());
    EXPECT_TRUE(Log().Contains("Coroutine couldn't be started because the game object 'sleeper' is inactive!"));
}

TEST_F(Routines, DestroyingTheBehaviourEndsItsRoutines) {
    auto* r = Create()->AddComponent<Runner>();
    // Outer is suspended inside Inner at this point, so destroying the behaviour has to end a
    // nested pair.
    r->StartCoroutine(r->Outer());
    Object::Destroy(r);
    Step(1);
    EXPECT_EQ(World().Routines().RunningCount(), 0);
    // Has no check of its own: the extra frames would expose a routine that is still resumed after
    // its owner has gone.
    Step(2);
}

// The failing routine is logged and dropped, while its sibling and the behaviour's Update both
// complete the two frames.
TEST_F(Routines, ExceptionEndsOnlyThatRoutine) {
    auto* r = Create()->AddComponent<Runner>();
    r->StartCoroutine(r->Throws());
    r->StartCoroutine(r->Frames(2));
    Step(2);
    EXPECT_TRUE(Log().Contains("Exception in Runner routine: routine broke"));
    EXPECT_EQ(r->log, (Events{"frame 1", "frame 2"}));
    EXPECT_EQ(r->ticks, 2);
}

// The inner exception surfaces at the caller's co_await. Once caught there it counts as handled,
// so nothing is logged.
TEST_F(Routines, NestedExceptionReachesTheCaller) {
    auto* r = Create()->AddComponent<Runner>();
    r->StartCoroutine(r->CatchesInner());
    Step(1);
    EXPECT_EQ(r->log, (Events{"caught inner broke"}));
    EXPECT_FALSE(Log().Contains("Exception in"));
}

TEST_F(Routines, ManyRoutinesStartedAndStoppedInsideEachOther) {
    // Starting and stopping routines from inside routines must never touch a freed frame.
    struct Juggler : Runner {
        Coroutine last;
        Routine Spawner() {
            for (int i = 0; i < 20; ++i) {
                // The handle is empty on the first pass, where stopping does nothing. Later passes
                // may stop an Outer suspended inside its own inner routine.
                StopCoroutine(last);
                last = StartCoroutine(Outer());
                co_yield nullptr;
            }
            // This includes the routine making the call, which runs on to the yield below and goes
            // no further. The loop takes the start and frames 1 to 19, so this is reached in frame
            // 20, within the 25 stepped.
            StopAllCoroutines();
            co_yield nullptr;
            log.push_back("unreachable");
        }
    };
    auto* j = Create()->AddComponent<Juggler>();
    j->StartCoroutine(j->Spawner());
    Step(25);
    EXPECT_EQ(World().Routines().RunningCount(), 0);
    EXPECT_EQ(std::count(j->log.begin(), j->log.end(), "unreachable"), 0);
}

// Counts its routine frame going away: a local of the routine dies with the frame.
struct FrameLocal {
    // Points at a counter in the test body, which must outlive the frames.
    int* freed;
    ~FrameLocal() { ++*freed; }
};

TEST_F(Routines, RoutinesStillSuspendedAtTeardownAreFreed) {
    // Every routine here puts a FrameLocal in its frame before suspending, covering a timed, a
    // nested, a predicate and a next-frame wait.
    struct Holder : Runner {
        int* freed = nullptr;
        Routine Waits(float seconds) {
            FrameLocal local{freed};
            co_await WaitForSeconds(seconds);
        }
        Routine Nests() {
            FrameLocal local{freed};
            co_await Waits(100.0f);
        }
        Routine Predicate() {
            FrameLocal local{freed};
            co_await WaitUntil([] { return false; });
        }
        Routine Frames() {
            FrameLocal local{freed};
            for (;;) co_yield nullptr;
        }
    };
    int freed = 0;
    auto* h = Create()->AddComponent<Holder>();
    // Must be set before the routines start, because each copies the pointer into its local during
    // StartCoroutine.
    h->freed = &freed;
    h->StartCoroutine(h->Nests());
    h->StartCoroutine(h->Waits(100.0f));
    h->StartCoroutine(h->Predicate());
    h->StartCoroutine(h->Frames());
    Step(2);
    // Counts started routines, not frames: the Waits nested inside Nests is not included.
    ASSERT_EQ(World().Routines().RunningCount(), 4);
    EXPECT_EQ(freed, 0);
    // The world goes with four roots suspended, one of them holding a nested frame.
    pump_.reset();
    world_.reset();
    // Four started routines plus the nested Waits make five frames, each freed exactly once; a
    // leak would give fewer and a double destruction more.
    EXPECT_EQ(freed, 5);
}

} // namespace
