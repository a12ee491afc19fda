/*
 * Checks the life cycle of destroyed objects and components, and of the Ref handles that point at
 * them. Destroy only marks its target; the removal happens late in a following Step, so the tests
 * call Destroy, look at the still living object, step the world and then look again. The recorders
 * write their hooks into the fixture's shared list, which shows the order of the teardown.
 * DestroyImmediate is the exception that needs no Step.
 */
#include <gtest/gtest.h>

#include "HookRecorder.hpp"
#include "support/WorldFixture.hpp"

using namespace engine;
using enginetest::AddRecorder;
using enginetest::CountOf;
using enginetest::HookRecorder;

namespace {

using Events = std::vector<std::string>;
// Members outlive the world torn down in TearDown, so hooks may still write here.
class Destroying : public support::WorldFixture {
protected:
    Events ev;
};

TEST_F(Destroying, DestroyedObjectStaysFoundAndCountedUntilTheFrameEnds) {
    GameObject* parent = Create("parent");
    GameObject* child = Create("child");
    child->transform->SetParent(parent->transform);
    child->tag = "Enemy";
    Ref<GameObject> ref(child);

    struct Checker : Behaviour {
        Ref<GameObject> target;
        Ref<GameObject> parent;
        int seenAfterDestroy = 0;
        void LateUpdate() override {
            // Runs during LateUpdate, before pending destroys are carried out, so the lookups
            // below must still find the child even though it is already marked.
            Object::Destroy(target.Get());
            EXPECT_TRUE(target->IsDestroyPending());
            if (GameObject::Find("child") && parent->transform->ChildCount() == 1 &&
                GameObject::FindGameObjectsWithTag("Enemy").size() == 1 && target)
                ++seenAfterDestroy;
        }
    };
    auto* checker = Create("checker")->AddComponent<Checker>();
    checker->target = child;
    checker->parent = parent;
    Step(1);
    EXPECT_EQ(checker->seenAfterDestroy, 1);
    EXPECT_FALSE(ref);
    // A Ref whose target was destroyed tests false and equals null, yet still reports that it once
    // had a target.
    EXPECT_TRUE(ref.IsMissing());
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(parent->transform->ChildCount(), 0);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(Destroying, DestroyOfActiveObjectDisablesThenDestroysWholeSubtree) {
    HookRecorder* p = AddRecorder(World(), "p", ev);
    HookRecorder* c = AddRecorder(World(), "c", ev);
    HookRecorder* off = AddRecorder(World(), "off", ev, true, false);
    // Parenting puts all three recorders in one subtree, so destroying p alone has to reach c and
    // off.
    c->transform->SetParent(p->transform);
    off->transform->SetParent(p->transform);
    Ref<HookRecorder> childRef(c);
    ev.clear();
    Object::Destroy(p->gameObject);
    EXPECT_TRUE(ev.empty());
    Step(1, 0.01f);
    // The step may record frame hooks before the teardown, so just the last five entries are
    // compared. Disabling covers the whole subtree before the first OnDestroy; off was awake but
    // not enabled, so it gets OnDestroy without OnDisable.
    const Events tail(ev.end() - 5, ev.end());
    EXPECT_EQ(tail, (Events{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy", "off.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(World().GameObjectCount(), 0);
}

TEST_F(Destroying, InactiveObjectNeverAwokenGetsNoDisableNorDestroy) {
    HookRecorder* r = AddRecorder(World(), "sleep", ev, false);
    Object::Destroy(r->gameObject);
    Step(1);
    EXPECT_TRUE(ev.empty());
}

TEST_F(Destroying, DelayedDestroyWaitsForGameSeconds) {
    GameObject* go = Create("fx");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.4f);
    // The delay counts scaled frame time: 19 * 0.02 = 0.38 is short of 0.4, and the twentieth
    // frame reaches it.
    Step(19, 0.02f);  // 0.38 s
    EXPECT_TRUE(ref);
    Step(1, 0.02f);  // 0.40 s
    EXPECT_FALSE(ref);
}

TEST_F(Destroying, DestroyComponentKeepsTheObject) {
    HookRecorder* r = AddRecorder(World(), "o", ev);
    GameObject* go = r->gameObject;
    Ref<HookRecorder> ref(r);
    Object::Destroy(r);
    EXPECT_NE(go->GetComponent<HookRecorder>(), nullptr);
    Step(1, 0.01f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<HookRecorder>(), nullptr);
    // The one component left is the transform.
    EXPECT_EQ(go->ComponentCount(), 1);
    EXPECT_EQ(CountOf(ev, "o.OnDisable"), 1);
    EXPECT_EQ(CountOf(ev, "o.OnDestroy"), 1);
}

TEST_F(Destroying, TransformCannotBeDestroyed) {
    GameObject* go = Create("keep");
    Object::Destroy(go->transform);
    Step(1);
    EXPECT_TRUE(Log().Contains("Destroying the transform component is not permitted"));
    EXPECT_EQ(GameObject::Find("keep"), go);
}

TEST_F(Destroying, DestroyTwiceAndDestroyNullAreHarmless) {
    GameObject* go = Create("twice");
    Object::Destroy(go);
    Object::Destroy(go);
    Object::Destroy(static_cast<Object*>(nullptr));
    Step(2);
    EXPECT_EQ(World().GameObjectCount(), 0);
}

TEST_F(Destroying, DestroyInsideOnDestroyOfAnotherHappensTheSameFrame) {
    struct Chain : Behaviour {
        Ref<GameObject> next;
        // Queues another object while the queue is already being worked through; a single Step
        // must still remove both.
        void OnDestroy() override { Object::Destroy(next); }
    };
    GameObject* a = Create("a");
    GameObject* b = Create("b");
    a->AddComponent<Chain>()->next = b;
    Ref<GameObject> rb(b);
    Object::Destroy(a);
    Step(1);
    EXPECT_FALSE(rb);
}

TEST_F(Destroying, HooksOfADoomedObjectCannotEnableItAgain) {
    struct Reviver : Behaviour {
        Ref<HookRecorder> other;
        void OnDisable() override {
            // Switching off first makes the following SetEnabled(true) a real change of state.
            // None of these calls may bring back OnEnable or cause a second OnDisable while the
            // object is going down.
            other->SetEnabled(false);
            other->SetEnabled(true);
            gameObject->SetActive(true);
        }
    };
    HookRecorder* r = AddRecorder(World(), "victim", ev);
    GameObject* go = r->gameObject;
    go->AddComponent<Reviver>()->other = r;
    ev.clear();
    Object::Destroy(go);
    Step(1, 0.01f);
    EXPECT_EQ(CountOf(ev, "victim.OnEnable"), 0);
    EXPECT_EQ(CountOf(ev, "victim.OnDisable"), 1);
    EXPECT_EQ(CountOf(ev, "victim.OnDestroy"), 1);
}

TEST_F(Destroying, RefComparesByTargetAndConvertsAlongTheHierarchy) {
    GameObject* go = Create("x");
    auto* r = go->AddComponent<HookRecorder>();
    Ref<HookRecorder> a(r);
    Ref<Component> b = a;
    Ref<Behaviour> c = b.As<Behaviour>();
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(c == a);
    EXPECT_TRUE(a == r);
    // As checks the real type of the target and gives an empty Ref when it does not match.
    EXPECT_FALSE(b.As<Transform>());
    Ref<HookRecorder> empty;
    // A Ref that was never set is empty but not missing; using it through the arrow throws instead
    // of reading a null pointer.
    EXPECT_FALSE(empty.IsMissing());
    EXPECT_TRUE(empty == nullptr);
    EXPECT_THROW(empty->Update(), ReferenceException);
    Object::DestroyImmediate(go);
    EXPECT_TRUE(a.IsMissing());
    EXPECT_TRUE(b.IsMissing());
    // Missing and empty both count as null, so they compare equal although IsMissing tells them
    // apart.
    EXPECT_TRUE(a == empty);
}

} // namespace
