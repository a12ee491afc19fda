/*
 * Pins down when and in what order a component's hooks fire. HookRecorder components append
 * "label.Hook" strings to the fixture's event list, a test drives the world by changing state or
 * stepping frames, and the whole list is then compared, so an extra or misplaced hook fails as
 * surely as a lost one. Clearing the list between phases keeps setup hooks out of the next
 * comparison. Small behaviours with counters or flags cover exceptions, missing references and
 * application events. A last fixture covers shutdown and destruction of the world.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "HookRecorder.hpp"
#include "support/WorldFixture.hpp"

using namespace engine;
using enginetest::AddRecorder;
using enginetest::CountOf;
using enginetest::HookRecorder;

namespace {

using Events = std::vector<std::string>;
// Members outlive the world torn down in TearDown, so hooks may still write here.
class Lifecycle : public support::WorldFixture {
protected:
    // Derived members die before base members, so a world left to the base fixture's destructor
    // would fire hooks into a dead vector.
    Events ev;
};

// Creation runs Awake and OnEnable before AddRecorder returns, while Start is held back until the
// first frame.
TEST_F(Lifecycle, AwakeAndOnEnableAtCreationStartBeforeFirstUpdate) {
    AddRecorder(World(), "a", ev);
    EXPECT_EQ(ev, (Events{"a.Awake", "a.OnEnable"}));
    Step(1, 0.01f);  // no fixed step at 0.01
    EXPECT_EQ(ev, (Events{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, AddComponentOnLiveObjectRunsAwakeAndOnEnableAtOnce) {
    GameObject* go = Create("live");
    auto* r = go->AddComponent<HookRecorder>();
    // Hooks ran inside AddComponent, before the fields could be set.
    EXPECT_TRUE(r->HasAwoken());
    // These flags come from the component itself, since its event list was not yet set when the
    // hooks fired.
    EXPECT_TRUE(r->IsEnableNotified());
    EXPECT_FALSE(r->HasStarted());
}

// Awake depends on the object being active, not on the component being enabled. Enabling fires
// OnEnable at once, but Start still waits for the next frame.
TEST_F(Lifecycle, DisabledComponentIsAwokenButNotEnabledOrStarted) {
    HookRecorder* r = AddRecorder(World(), "d", ev, true, false);
    Step(3);
    EXPECT_EQ(ev, (Events{"d.Awake"}));
    ev.clear();
    r->SetEnabled(true);
    EXPECT_EQ(ev, (Events{"d.OnEnable"}));
    Step(1, 0.01f);
    EXPECT_EQ(ev, (Events{"d.OnEnable", "d.Start", "d.Update", "d.LateUpdate"}));
}

// Activation is the first moment an object built inactive gets any hook, however many frames have
// passed before it.
TEST_F(Lifecycle, CopyBuiltInactiveGetsNothingUntilActivated) {
    struct Case {
        const char* name;
        bool enabled;
        Events onActivation;
        // Expected from switching the object off and on again. Awake is absent because it runs
        // once per component.
        Events onToggle;
    };
    const Case cases[] = {
        {"enabled component", true, {"i.Awake", "i.OnEnable"}, {"i.OnDisable", "i.OnEnable"}},
        // Awoken once active, enabled or not; still never enabled.
        {"disabled component", false, {"i.Awake"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ev.clear();
        HookRecorder* r = AddRecorder(World(), "i", ev, false, c.enabled);
        EXPECT_TRUE(ev.empty());
        Step(2);
        EXPECT_TRUE(ev.empty());
        r->gameObject->SetActive(true);
        EXPECT_EQ(ev, c.onActivation);
        ev.clear();
        r->gameObject->SetActive(false);
        r->gameObject->SetActive(true);
        EXPECT_EQ(ev, c.onToggle);
        // Nothing of this copy may write into the next case's list.
        r->events = nullptr;
    }
}

TEST_F(Lifecycle, SettingTheSameStateAgainFiresNothing) {
    HookRecorder* r = AddRecorder(World(), "s", ev);
    ev.clear();
    r->gameObject->SetActive(true);
    r->SetEnabled(true);
    EXPECT_TRUE(ev.empty());
}

TEST_F(Lifecycle, DisabledComponentOnDeactivatedObjectGetsNoDisable) {
    HookRecorder* r = AddRecorder(World(), "x", ev, true, false);
    ev.clear();
    r->gameObject->SetActive(false);
    r->gameObject->SetActive(true);
    EXPECT_TRUE(ev.empty());
}

// Tree under test: p holds c1 and c2, and c1 holds g. On activation g comes before c2, because
// c1's subtree is finished before its sibling is visited.
TEST_F(Lifecycle, ParentActivationReachesChildrenInDepthFirstOrder) {
    HookRecorder* parent = AddRecorder(World(), "p", ev, false);
    HookRecorder* c1 = AddRecorder(World(), "c1", ev);
    HookRecorder* c2 = AddRecorder(World(), "c2", ev);
    HookRecorder* g = AddRecorder(World(), "g", ev);
    ev.clear();
    c1->transform->SetParent(parent->transform);
    c2->transform->SetParent(parent->transform);
    g->transform->SetParent(c1->transform);
    // Moving under an inactive parent deactivates.
    EXPECT_EQ(ev, (Events{"c1.OnDisable", "c2.OnDisable", "g.OnDisable"}));
    // g's own flag stays true while an inactive ancestor makes it inactive in the hierarchy. That
    // is why activating p alone brings it back.
    EXPECT_FALSE(g->gameObject->IsActiveInHierarchy());
    EXPECT_TRUE(g->gameObject->IsActiveSelf());
    ev.clear();
    parent->gameObject->SetActive(true);
    // The children were awoken when they were created as active roots, so they get OnEnable alone;
    // p was built inactive and gets its first Awake here.
    EXPECT_EQ(ev, (Events{"p.Awake", "p.OnEnable", "c1.OnEnable", "g.OnEnable", "c2.OnEnable"}));
}

// A frame of 0.02 is long enough for one fixed step, unlike the 0.01 frame in the first test, so
// Start has to come ahead of FixedUpdate as well as Update.
TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstFixedUpdate) {
    AddRecorder(World(), "f", ev);
    ev.clear();
    Step(1, 0.02f);
    EXPECT_EQ(ev, (Events{"f.Start", "f.FixedUpdate", "f.Update", "f.LateUpdate"}));
    Step(1, 0.02f);
    EXPECT_EQ(CountOf(ev, "f.Start"), 1);
}

// Start is postponed by disabling, not lost: two frames pass without it, and the first frame after
// enabling delivers it.
TEST_F(Lifecycle, ComponentDisabledBeforeItsFirstFrameStartsWhenEnabledLater) {
    HookRecorder* r = AddRecorder(World(), "late", ev);
    r->SetEnabled(false);
    Step(2);
    EXPECT_EQ(CountOf(ev, "late.Start"), 0);
    r->SetEnabled(true);
    Step(1);
    EXPECT_EQ(CountOf(ev, "late.Start"), 1);
}

// Construction mode leaves time to set fields and build the hierarchy before Awake sees them.
// Finishing the root finishes its children too, and the root gets both of its hooks before the
// child gets any.
TEST_F(Lifecycle, ObjectUnderConstructionRunsNoHooksUntilFinished) {
    GameObject* root = World().CreateUnderConstruction("root");
    GameObject* child = World().CreateUnderConstruction("child");
    child->transform->SetParent(root->transform, false);
    auto* a = root->AddComponent<HookRecorder>();
    a->events = &ev;
    a->label = "root";
    auto* b = child->AddComponent<HookRecorder>();
    b->events = &ev;
    b->label = "child";
    // Toggling would fire hooks on a live object; here it must leave no trace, not even a delayed
    // one.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(ev.empty());
    World().FinishConstruction(root);
    EXPECT_EQ(ev, (Events{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    EXPECT_FALSE(child->IsUnderConstruction());
}

// Counts before throwing, so calls that end in an exception are still visible to the test.
class Thrower : public Behaviour {
public:
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("update went wrong");
    }
};

class Counter : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

// The exception costs the thrower neither its next Update nor its neighbour's: both counters reach
// 2, and the message is logged once per frame.
TEST_F(Lifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    auto* t = Create("t")->AddComponent<Thrower>();
    auto* c = Create("c")->AddComponent<Counter>();
    Step(2);
    EXPECT_EQ(t->updates, 2);
    EXPECT_EQ(c->updates, 2);
    EXPECT_EQ(Log().Count("Exception in Thrower.Update: update went wrong"), 2);
}

// The flag shows whether OnEnable still follows an Awake that threw.
class ThrowsInAwake : public Behaviour {
public:
    bool enabledCalled = false;
    void Awake() override { throw std::logic_error("bad awake"); }
    void OnEnable() override { enabledCalled = true; }
};

TEST_F(Lifecycle, ThrowingAwakeStillLetsTheComponentLive) {
    auto* c = Create("a")->AddComponent<ThrowsInAwake>();
    EXPECT_TRUE(Log().Contains("Exception in ThrowsInAwake.Awake: bad awake"));
    EXPECT_TRUE(c->enabledCalled);
}

// Uses its reference without a check, so a destroyed target makes Update throw.
class MissingRefUser : public Behaviour {
public:
    Ref<GameObject> other;
    void Update() override { other->SetActive(false); }
};

TEST_F(Lifecycle, ReachingThroughAMissingRefIsLoggedNotACrash) {
    GameObject* target = Create("target");
    auto* user = Create("user")->AddComponent<MissingRefUser>();
    user->other = target;
    // Destruction is deferred, which is why the pointer can still be used by the next Update.
    Object::Destroy(target);
    Step(1);  // the first Update still finds the target
    Step(1);
    EXPECT_TRUE(Log().Contains("Exception in MissingRefUser.Update: The object of type 'GameObject' has been destroyed"));
}

// The events are sent directly, without a frame being stepped. b was awoken while active and then
// deactivated, so its empty list shows that having been awoken is not enough.
TEST_F(Lifecycle, ApplicationEventsReachAwokenComponentsOfActiveObjects) {
    struct App : Behaviour {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto* a = Create("a")->AddComponent<App>();
    auto* b = Create("b")->AddComponent<App>();
    b->gameObject->SetActive(false);
    World().SendApplicationPause(true);
    World().SendApplicationFocus(false);
    World().SendApplicationQuit();
    EXPECT_EQ(a->seen, (std::vector<std::string>{"pause", "blur", "quit"}));
    EXPECT_TRUE(b->seen.empty());
}

} // namespace

namespace {

// Kept apart from Lifecycle because this test ends its world itself.
class Shutdown : public support::WorldFixture {
protected:
    std::vector<std::string> ev;
};

// OnDisable and OnDestroy need an explicit Shutdown; a world that is simply destroyed drops its
// objects silently.
TEST_F(Shutdown, ShutdownRunsDisableAndDestroyButTheDestructorRunsNoHooks) {
    AddRecorder(World(), "s", ev);
    ev.clear();
    World().Shutdown();
    EXPECT_EQ(ev, (std::vector<std::string>{"s.OnDisable", "s.OnDestroy"}));
    EXPECT_EQ(World().GameObjectCount(), 0);
    // A fresh object is needed because Shutdown removed the first one; without it the silent
    // destructor would prove nothing.
    AddRecorder(World(), "after", ev);
    ev.clear();
    world_.reset();
    EXPECT_TRUE(ev.empty());
}

} // namespace
