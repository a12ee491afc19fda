/*
 * Covers the transform tree, the lookups that walk it and the scenes that hold its roots.
 * Placement tests set local or world values on a parent and child and check the other side of the
 * conversion. Lookup tests depend on sibling order, creation order and whether objects are active,
 * so the order of the Create calls is part of what they check. Scene tests follow roots and their
 * children as they move between scenes or go down with a closed one. Most changes here take effect
 * at once, without stepping the world.
 */
#include <gtest/gtest.h>

#include "HookRecorder.hpp"
#include "support/WorldFixture.hpp"

using namespace engine;

namespace {

class Hierarchy : public support::WorldFixture {};

// Compares axis by axis, since rotations leave small rounding errors that an exact comparison
// would reject.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(Hierarchy, WorldPlacementThroughParents) {
    Transform* parent = Create("p")->transform;
    Transform* child = Create("c")->transform;
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 2, 2});
    child->SetParent(parent, false);
    child->SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then position: (1,0,0) doubles to (2,0,0), turns by 90 degrees about z
    // to (0,2,0), and moves by (10,0,0) to (10,2,0).
    ExpectNear(child->GetPosition(), {10, 2, 0});
    ExpectNear(parent->InverseTransformPoint(child->GetPosition()), {1, 0, 0});
    ExpectNear(child->GetRight(), Vector3::up);
    ExpectNear(child->GetLossyScale(), {2, 2, 2});
    // Runs the same chain backwards: (10,4,0) minus the parent's position is (0,4,0), turned back
    // it is (4,0,0), and halved (2,0,0).
    child->SetPosition({10, 4, 0});
    ExpectNear(child->GetLocalPosition(), {2, 0, 0});
    // A direction is rotated but not scaled; a vector is both, hence the length of 2 below.
    ExpectNear(parent->TransformDirection(Vector3::right), Vector3::up);
    ExpectNear(parent->TransformVector(Vector3::right), {0, 2, 0});
}

TEST_F(Hierarchy, SetParentKeepsOrDropsWorldPlacement) {
    Transform* parent = Create("p")->transform;
    parent->SetPosition({5, 5, 0});
    parent->SetEulerAngles({0, 0, 45});
    Transform* kept = Create("kept")->transform;
    kept->SetPosition({1, 2, 3});
    // Passing true recomputes the local values so that the object stays where it is in the world.
    kept->SetParent(parent, true);
    ExpectNear(kept->GetPosition(), {1, 2, 3});
    ExpectNear(kept->GetEulerAngles(), {0, 0, 0}, 1e-3f);
    Transform* moved = Create("moved")->transform;
    moved->SetPosition({1, 2, 3});
    // Passing false leaves the local values untouched, so the object moves in the world along with
    // its new parent.
    moved->SetParent(parent, false);
    ExpectNear(moved->GetLocalPosition(), {1, 2, 3});
    // The default keeps the world placement, also when an object is detached to become a root.
    kept->SetParent(nullptr);
    ExpectNear(kept->GetPosition(), {1, 2, 3});
    EXPECT_EQ(kept->GetParent(), nullptr);
}

TEST_F(Hierarchy, ChildrenOrderSiblingIndexAndFindByPath) {
    GameObject* root = Create("Canvas");
    GameObject* a = Create("A");
    GameObject* b = Create("B");
    GameObject* deep = Create("Deep");
    a->transform->SetParent(root->transform);
    b->transform->SetParent(root->transform);
    deep->transform->SetParent(b->transform);
    EXPECT_EQ(root->transform->ChildCount(), 2);
    EXPECT_EQ(root->transform->GetChild(0), a->transform);
    // An index past the last child gives null rather than an error.
    EXPECT_EQ(root->transform->GetChild(5), nullptr);
    // Moving B to the front shifts A to index 1.
    b->transform->SetSiblingIndex(0);
    EXPECT_EQ(root->transform->GetChild(0), b->transform);
    EXPECT_EQ(a->transform->GetSiblingIndex(), 1);
    a->transform->SetAsFirstSibling();
    EXPECT_EQ(a->transform->GetSiblingIndex(), 0);
    EXPECT_EQ(root->transform->Find("B/Deep"), deep->transform);
    // Each part of the path must name a direct child, so a grandchild is not found by its bare
    // name.
    EXPECT_EQ(root->transform->Find("Deep"), nullptr);
    deep->SetActive(false);
    EXPECT_EQ(root->transform->Find("B/Deep"), deep->transform);  // finds inactive children
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);                 // but Find does not
    deep->SetActive(true);
    EXPECT_EQ(GameObject::Find("Canvas/B/Deep"), deep);
    // A leading slash ties the first name to a root object, and B is not one.
    EXPECT_EQ(GameObject::Find("/B/Deep"), nullptr);
    EXPECT_EQ(deep->transform->GetRoot(), root->transform);
    EXPECT_TRUE(deep->transform->IsChildOf(root->transform));
}

TEST_F(Hierarchy, ChangeCountMovesWithEveryPlacementChange) {
    Transform* a = Create("a")->transform;
    Transform* b = Create("b")->transform;
    std::uint64_t last = Transform::GetChangeCount();
    // Takes a new baseline on each call, so a check sees only what changed since the previous
    // check.
    auto changed = [&] {
        const bool moved = Transform::GetChangeCount() != last;
        last = Transform::GetChangeCount();
        return moved;
    };
    a->SetPosition({1, 0, 0});
    EXPECT_TRUE(changed());
    a->SetEulerAngles({0, 0, 30});
    EXPECT_TRUE(changed());
    a->SetLocalScale({2, 2, 2});
    EXPECT_TRUE(changed());
    b->SetParent(a, false);
    EXPECT_TRUE(changed());
    (void)b->GetPosition();
    (void)a->TransformPoint({1, 1, 1});
    // Reading or converting positions must leave the counter alone, or code that compares counts
    // would see changes that did not happen.
    EXPECT_FALSE(changed());
}

TEST_F(Hierarchy, CyclesAreRefused) {
    Transform* a = Create("a")->transform;
    Transform* b = Create("b")->transform;
    b->SetParent(a);
    // b is already below a, so this would close a loop. The call is refused with a log entry and a
    // remains a root, as with the self-parenting further down.
    a->SetParent(b);
    EXPECT_EQ(a->GetParent(), nullptr);
    a->SetParent(a);
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(Log().Count("child of itself"), 2);
}

class Marker : public Behaviour {};
class SpecialMarker : public Marker {};

TEST_F(Hierarchy, ComponentLookupsAreDeterministic) {
    GameObject* root = Create("root");
    GameObject* c1 = Create("c1");
    GameObject* c2 = Create("c2");
    GameObject* g = Create("g");
    c1->transform->SetParent(root->transform);
    c2->transform->SetParent(root->transform);
    g->transform->SetParent(c1->transform);
    auto* mc2 = c2->AddComponent<Marker>();
    auto* mg = g->AddComponent<SpecialMarker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), mg);  // depth first: c1's child before c2
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{mg, mc2}));
    // The search upwards starts at the object itself, so g's own transform is the answer and not
    // its parent's.
    EXPECT_EQ(g->GetComponentInParent<Transform>(), g->transform);
    EXPECT_EQ(g->GetComponent<Component>(), g->transform);
    g->SetActive(false);
    // Inactive objects are skipped unless true is passed, so with g switched off the search moves
    // on to c2.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), mc2);
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>(true), mg);
    EXPECT_EQ(Object::FindObjectOfType<SpecialMarker>(), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<SpecialMarker>(true), mg);
    // This search goes by creation order, unlike the depth-first walk above, so c2's marker comes
    // before g's.
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(true), (std::vector<Marker*>{mc2, mg}));
}

TEST_F(Hierarchy, FindByNameAndTagInCreationOrder) {
    GameObject* first = Create("Coin");
    GameObject* second = Create("Coin");
    first->tag = "Coin";
    second->tag = "Coin";
    EXPECT_EQ(GameObject::Find("Coin"), first);
    EXPECT_EQ(GameObject::FindWithTag("Coin"), first);
    first->SetActive(false);
    // With the first coin inactive, the name lookup falls through to the next match in creation
    // order.
    EXPECT_EQ(GameObject::Find("Coin"), second);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Coin"), (std::vector<GameObject*>{second}));
    EXPECT_TRUE(second->CompareTag("Coin"));
    EXPECT_EQ(Create("x")->tag, "Untagged");
}

TEST_F(Hierarchy, RectTransformStyleReplacementKeepsTheHierarchy) {
    struct WideTransform : Transform {};
    GameObject* parent = Create("p");
    GameObject* go = Create("ui");
    GameObject* child = Create("child");
    go->transform->SetParent(parent->transform);
    child->transform->SetParent(go->transform);
    go->transform->SetLocalPosition({3, 4, 0});
    // Adding a component derived from Transform replaces the existing transform instead of joining
    // it. Parent link, children and local placement carry over, and the component count stays at
    // 1. A pointer to the former transform must not be used after this.
    auto* wide = go->AddComponent<WideTransform>();
    EXPECT_EQ(go->transform, wide);
    EXPECT_EQ(go->GetComponent<Transform>(), wide);
    EXPECT_EQ(child->transform->GetParent(), wide);
    EXPECT_EQ(parent->transform->GetChild(0), wide);
    ExpectNear(wide->GetLocalPosition(), {3, 4, 0});
    EXPECT_EQ(go->ComponentCount(), 1);
}

TEST_F(Hierarchy, ScenesRootsAndThePersistentScene) {
    Scene* first = World().GetActiveScene();
    EXPECT_EQ(first->name, "Untitled");
    GameObject* keeper = Create("keeper");
    GameObject* child = Create("child");
    child->transform->SetParent(keeper->transform);
    // Refused with a log entry because the object has a parent; moving its root below takes the
    // child along.
    Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(Log().Contains("DontDestroyOnLoad only works for root GameObjects"));
    Object::DontDestroyOnLoad(keeper);
    EXPECT_EQ(keeper->GetScene(), World().GetPersistentScene());
    EXPECT_EQ(child->GetScene(), World().GetPersistentScene());
    GameObject* doomed = Create("doomed");
    Scene* level = World().CreateScene("Level 1", 3);
    EXPECT_TRUE(World().SetActiveScene(level));
    GameObject* inLevel = Create("inLevel");
    EXPECT_EQ(inLevel->GetScene(), level);
    EXPECT_EQ(level->GetRootGameObjects(), (std::vector<GameObject*>{inLevel}));
    Ref<GameObject> doomedRef(doomed);
    // Destroys the scene's objects at once, without a Step. The Scene object itself can still be
    // read afterwards, with isLoaded now false.
    World().CloseScene(first);
    EXPECT_FALSE(doomedRef);
    EXPECT_FALSE(first->isLoaded);
    // The persistent scene is not in this list although it holds the keeper.
    EXPECT_EQ(World().GetLoadedScenes(), (std::vector<Scene*>{level}));
    EXPECT_EQ(World().GetSceneByName("Level 1"), level);
    EXPECT_EQ(World().GetSceneByBuildIndex(3), level);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    // A closed scene cannot become active again, and closing the active one leaves no active scene
    // at all.
    EXPECT_FALSE(World().SetActiveScene(first));
    World().CloseScene(level);
    EXPECT_EQ(World().GetActiveScene(), nullptr);
    // Objects made without an active scene get a fresh one.
    EXPECT_EQ(Create("late")->GetScene()->name, "Untitled");
}

TEST_F(Hierarchy, MovingBetweenScenesOnlyForRoots) {
    // Creating a scene does not make it active, so the objects below start out in the first scene.
    Scene* other = World().CreateScene("Other");
    GameObject* root = Create("root");
    GameObject* child = Create("child");
    child->transform->SetParent(root->transform);
    EXPECT_FALSE(World().MoveGameObjectToScene(child, other));
    // The whole subtree moves with its root, which leaves the active scene without roots.
    EXPECT_TRUE(World().MoveGameObjectToScene(root, other));
    EXPECT_EQ(child->GetScene(), other);
    EXPECT_EQ(World().GetActiveScene()->RootCount(), 0);
    // A child parented into another scene's object follows that scene.
    GameObject* loose = Create("loose");
    loose->transform->SetParent(root->transform);
    EXPECT_EQ(loose->GetScene(), other);
}

TEST_F(Hierarchy, CloneNameAndCreateInCurrentWorld) {
    EXPECT_EQ(World::CloneName("Bullet"), "Bullet(Clone)");
    // Takes no world argument: the object goes into the current world, which here is the
    // fixture's.
    GameObject* go = GameObject::Create("made");
    EXPECT_EQ(&go->GetWorld(), &World());
    EXPECT_EQ(World::Current(), &World());
}

} // namespace
