/*
 * Tests calling operations by name, either after a delay through Invoke or directly through
 * messages. A component registers its callables in Awake, and later calls look the name up; an
 * unregistered name is logged and does nothing. Delays count scaled game time, and the default
 * Step is a frame of 0.02 s, so 0.1 s is five frames.
 */
#include <gtest/gtest.h>

#include "support/WorldFixture.hpp"

using namespace engine;

namespace {

class Invoking : public support::WorldFixture {};

class Target : public Behaviour {
public:
    std::vector<int> calls;
    void Awake() override {
        // Stores the frame number, which lets the tests check when a call came and not just how
        // often.
        RegisterOperation("Fire", [this] { calls.push_back(Time::frameCount); });
        RegisterOperation("Stop", [this] { CancelInvoke("Fire"); });
        RegisterOperation("Say", [this](const OperationArgument& a) {
            // Text is kept as it is and an integer is turned into text, so one list can hold both
            // kinds.
            said.push_back(a.kind == OperationArgument::Kind::Text ? a.text : std::to_string(a.integer));
        });
    }
    std::vector<std::string> said;
};

TEST_F(Invoking, InvokeCallsTheRegisteredOperationAfterTheDelay) {
    auto* t = Create()->AddComponent<Target>();
    t->Invoke("Fire", 0.1f);
    EXPECT_TRUE(t->IsInvoking("Fire"));
    Step(4);
    EXPECT_TRUE(t->calls.empty());
    Step(1);
    EXPECT_EQ(t->calls, (std::vector<int>{5}));
    EXPECT_FALSE(t->IsInvoking("Fire"));
}

TEST_F(Invoking, RepeatingFiresEveryIntervalUntilCancelled) {
    auto* t = Create()->AddComponent<Target>();
    t->InvokeRepeating("Fire", 0.0f, 0.1f);
    Step(1);
    EXPECT_EQ(t->calls, (std::vector<int>{1}));
    Step(10);
    // The first call is due at 0 s and comes in frame 1. Later due times count from the schedule
    // and not from the frame that fired, so 0.1 s and 0.2 s fall in frames 5 and 10, not 6 and 11.
    EXPECT_EQ(t->calls, (std::vector<int>{1, 5, 10}));
    t->Invoke("Stop", 0.0f);
    Step(10);
    EXPECT_EQ(t->calls.size(), 3u);
    EXPECT_FALSE(t->IsInvoking());
}

TEST_F(Invoking, CancelAllAndUnknownNames) {
    auto* t = Create("obj")->AddComponent<Target>();
    t->Invoke("Fire", 0.1f);
    t->InvokeRepeating("Fire", 0.1f, 0.1f);
    // Without a name, both the single and the repeating call are dropped.
    t->CancelInvoke();
    Step(10);
    EXPECT_TRUE(t->calls.empty());
    t->Invoke("DoesNotExist", 0.0f);
    EXPECT_TRUE(Log().Contains("Trying to Invoke method: Target.DoesNotExist couldn't be called."));
    EXPECT_FALSE(t->IsInvoking("DoesNotExist"));
    t->InvokeRepeating("Fire", 0.0f, 0.0f);
    EXPECT_TRUE(Log().Contains("Invoke repeat rate has to be larger than 0.00001F"));
}

TEST_F(Invoking, RunsWhileDisabledOrInactiveButNotAfterDestroy) {
    // Counted outside the target, which is freed part way through.
    int fired = 0;
    struct Counted : Target {
        int* fired = nullptr;
        void Awake() override {
            Target::Awake();
            // Reads the pointer when called and not when registered, so it can be set after
            // AddComponent has already run Awake.
            RegisterOperation("Count", [this] { ++*fired; });
        }
    };
    auto* t = Create()->AddComponent<Counted>();
    t->fired = &fired;
    t->Invoke("Count", 0.0f);
    // Neither disabling the component nor deactivating its object stops a pending invoke;
    // destroying the object does.
    t->SetEnabled(false);
    Step(1);
    EXPECT_EQ(fired, 1);
    t->gameObject->SetActive(false);
    t->Invoke("Count", 0.0f);
    Step(1);
    EXPECT_EQ(fired, 2);
    // Due every 0.1 s from 0.1 s on: four calls in the next 20 frames, had it lived.
    t->InvokeRepeating("Count", 0.1f, 0.1f);
    Object::Destroy(t->gameObject);
    Step(20);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(World().GameObjectCount(), 0);
}

TEST_F(Invoking, TimeScaleZeroHoldsInvokes) {
    auto* t = Create()->AddComponent<Target>();
    Time::timeScale = 0.0f;
    t->Invoke("Fire", 0.1f);
    // Fifty frames pass, but scaled time stands still and the call does not come due.
    Step(50);
    EXPECT_TRUE(t->calls.empty());
}

TEST_F(Invoking, SendMessageGoesOnlyToRegisteredNames) {
    auto* t = Create("msg")->AddComponent<Target>();
    t->gameObject->SendMessage("Say", "hello");
    t->gameObject->SendMessage("Say", 7);
    EXPECT_EQ(t->said, (std::vector<std::string>{"hello", "7"}));
    t->gameObject->SendMessage("Delete everything");
    EXPECT_TRUE(Log().Contains("SendMessage Delete everything has no receiver!"));
    t->gameObject->SendMessage("Nothing", {}, SendMessageOptions::DontRequireReceiver);
    // The count stays at 1 because the message just above was sent without requiring a receiver.
    EXPECT_EQ(Log().Count("has no receiver"), 1);
    EXPECT_FALSE(t->CallOperation("Nothing"));
}

TEST_F(Invoking, BroadcastReachesChildren) {
    GameObject* parent = Create("p");
    auto* child = Create("c")->AddComponent<Target>();
    child->transform->SetParent(parent->transform);
    // The parent has no receiver of its own, so the message has to travel down to the child.
    parent->BroadcastMessage("Say", "down");
    EXPECT_EQ(child->said, (std::vector<std::string>{"down"}));
}

} // namespace
