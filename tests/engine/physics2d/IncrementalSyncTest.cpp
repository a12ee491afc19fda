// Queries and steps sync only the colliders and bodies that queued
// themselves. Two identical worlds take the same seeded random changes of one
// kind over a few hundred colliders; one re-syncs everything before each query
// and step. Query answers, contacts and body placements must match.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/Collision2D.hpp"
#include "engine/physics2d/EdgeCollider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/PhysicsWorld2D.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

using namespace engine;

namespace {

// The plain colliders fill the first 240 places of colliders_, and AnyPlain draws its index from
// this count.
constexpr int plainColliders = 240;
constexpr int parents = 10;
constexpr int dynamicBodies = 16;
constexpr int kinematicBodies = 8;
// Half the side of the square over which root objects and ray starts are scattered.
constexpr float extent = 40.0f;

// The hexadecimal form keeps each bit of the value, so equal strings mean equal floats and even a
// last-digit difference between the worlds shows.
std::string Hex(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(v));
    return text;
}

// Objects of the two worlds have different addresses, so hits are compared by name and numbers. A
// miss returns early because it has no collider to name.
std::string Describe(const RaycastHit2D& hit) {
    if (!hit) {
        return "miss";
    }
    return hit.collider->gameObject->name + " " + Hex(hit.point.x) + "," + Hex(hit.point.y) + " n " +
           Hex(hit.normal.x) + "," + Hex(hit.normal.y) + " d " + Hex(hit.distance) + " f " + Hex(hit.fraction);
}

// Keeps the order in which the query returned the colliders, so a different order counts as a
// mismatch too.
std::string Describe(const std::vector<Collider2D*>& found) {
    std::string text;
    for (const Collider2D* c : found) {
        text += c->gameObject->name + ";";
    }
    return text;
}

// The last two kinds act through a step, so Apply ticks the world for them; the others are queried
// before any step has run.
enum class Change { Move, ParentMoved, ParentSlid, Reparent, Enable, Shape, Layer, Velocity, MovePosition };

// The name becomes part of the GoogleTest test name, so it must be unique and made of letters,
// digits or underscores.
struct ChangeCase {
    const char* name;
    Change change;
};

// Writes every contact its body hears as "<body>.<hook>:<other>".
class ContactLog : public Behaviour {
public:
    // Has to be set before the first step; Build does it right after adding the component.
    std::vector<std::string>* events = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(Collision2D& c) override { Note("CollisionEnter", *c.collider); }
    void OnCollisionExit2D(Collision2D& c) override { Note("CollisionExit", *c.collider); }

private:
    void Note(const char* hook, const Collider2D& other) {
        events->push_back(gameObject->name + "." + hook + ":" + other.gameObject->name);
    }
};

// One world of parents, colliders of every shape and bodies, and the changes
// made to it. With fullSync, everything is re-synced before each query and step.
class Scene {
public:
    // The closing Tick brings the newly built objects through one step, so that later changes
    // start from a synced world. It also means that events may hold entries before the first
    // change.
    explicit Scene(bool fullSync) : fullSync_(fullSync) {
        world_ = std::make_unique<World>();
        world_->MakeCurrent();
        Build();
        Tick();
    }
    // Two scenes live side by side and the other one's world may be current, so this one is made
    // current again before it is torn down.
    ~Scene() {
        world_->MakeCurrent();
        world_.reset();
    }

    float Coordinate() { return std::uniform_real_distribution<float>(-extent, extent)(random_); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    Vector3 Point() { return Vector3(Coordinate(), Coordinate(), 0.0f); }

    GameObject* Make(const std::string& name, Transform* parent) {
        GameObject* go = world_->CreateGameObject(name);
        if (parent) {
            go->transform->SetParent(parent, false);
        }
        // Children lie within 5 units of their parent in its space, so they move along with it;
        // roots are spread over the whole square.
        go->transform->SetLocalPosition(parent ? Vector3(Between(-5, 5), Between(-5, 5), 0) : Point());
        go->transform->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, Between(-90, 90)));
        // Layers 0 to 3 are the ones that Mask and the ignored layer pairs in SetUp work with.
        go->layer = Below(4);
        return go;
    }

    // Parents (nested, two with kinematic bodies), colliders of every shape
    // under them or at the root, and bodies of their own.
    void Build() {
        for (int i = 0; i < parents; ++i) {
            // The second half hangs under the first, parent5 under parent0 up to parent9 under
            // parent4, so the upper ones must already be in the list.
            Transform* above = i >= parents / 2 ? parents_[static_cast<size_t>(i - parents / 2)]->transform : nullptr;
            GameObject* parent = Make("parent" + std::to_string(i), above);
            parent->transform->SetLocalScale(Vector3(Between(0.5f, 2.0f), Between(0.5f, 2.0f), 1.0f));
            // Holds for i = 1, 5 and 9, which gives bodies both to a root parent and to nested
            // ones. They are not put in kinematic_, so only their transforms are changed later.
            if (i % 4 == 1) {
                parent->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
            }
            parents_.push_back(parent);
        }
        for (int i = 0; i < plainColliders; ++i) {
            // Each third collider gets a parent. As 3 and 4 share no factor, each of the four
            // shapes occurs both below a parent and at the root.
            Transform* parent = i % 3 == 0 ? parents_[static_cast<size_t>(Below(parents))]->transform : nullptr;
            GameObject* go = Make("c" + std::to_string(i), parent);
            Collider2D* collider = nullptr;
            switch (i % 4) {
                case 0: {
                    auto* box = go->AddComponent<BoxCollider2D>();
                    box->size = {Between(0.5f, 4.0f), Between(0.5f, 4.0f)};
                    collider = box;
                    break;
                }
                case 1:
                    collider = go->AddComponent<CircleCollider2D>();
                    static_cast<CircleCollider2D*>(collider)->radius = Between(0.3f, 2.0f);
                    break;
                case 2: {
                    auto* polygon = go->AddComponent<PolygonCollider2D>();
                    // A concave L shape, whose inner corner at (1, 1) leaves a part of its bounds
                    // empty.
                    polygon->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
                    collider = polygon;
                    break;
                }
                default: {
                    auto* edge = go->AddComponent<EdgeCollider2D>();
                    edge->points = {{-2.0f, 0.0f}, {0.0f, 1.0f}, {2.0f, 0.0f}};
                    collider = edge;
                    break;
                }
            }
            // Steps of 7 against 4 shapes spread the triggers over the shapes as well.
            collider->isTrigger = i % 7 == 0;
            colliders_.push_back(collider);
        }
        for (int i = 0; i < dynamicBodies + kinematicBodies; ++i) {
            const bool dynamic = i < dynamicBodies;
            GameObject* go = Make((dynamic ? "dynamic" : "kinematic") + std::to_string(i), nullptr);
            auto* body = go->AddComponent<Rigidbody2D>();
            body->bodyType = dynamic ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic;
            // Without gravity bodies move only through the applied changes and their contacts.
            body->gravityScale = 0.0f;
            // These come after the plain colliders, beyond the range AnyPlain picks from, so the
            // changes to shape, layer or parent leave them alone.
            colliders_.push_back(i % 2 == 0 ? static_cast<Collider2D*>(go->AddComponent<CircleCollider2D>())
                                            : go->AddComponent<BoxCollider2D>());
            go->AddComponent<ContactLog>()->events = &events;
            (dynamic ? dynamic_ : kinematic_).push_back(body);
        }
        // Drawn once and then kept, so answers from different rounds differ only because the world
        // has changed.
        for (int i = 0; i < 60; ++i) {
            Vector2 direction(Between(-1, 1), Between(-1, 1));
            rays_.push_back({Vector2(Coordinate(), Coordinate()), direction, Between(1.0f, 60.0f), Mask()});
        }
    }

    // One time in three the mask is -1, which has all bits set. Otherwise it holds one or two
    // layers: draws of 1 and 3 give 2 | 8 = 10, two draws of 2 give just 4.
    int Mask() { return Below(3) == 0 ? -1 : (1 << Below(4)) | (1 << Below(4)); }

    Collider2D* AnyPlain() { return colliders_[static_cast<size_t>(Below(plainColliders))]; }

    void Tick() {
        world_->MakeCurrent();
        // Re-syncing here and in Answers is the only thing that sets the two scenes apart.
        if (fullSync_) {
            PhysicsWorld2D::For(*world_).ResyncAll();
        }
        world_->Tick(Time::fixedDeltaTime);
    }

    // Makes one random change of the given kind. Both scenes must take the same calls in the same
    // order, because each draw moves the generator on.
    void Apply(Change change) {
        world_->MakeCurrent();
        switch (change) {
            case Change::Move: {
                Transform* t = AnyPlain()->transform;
                switch (Below(3)) {
                    case 0:
                        t->SetPosition(Point());
                        break;
                    case 1:
                        // Half of the turns add 180 degrees about y, which shows the collider
                        // mirrored in the 2D plane.
                        t->SetRotation(Quaternion::Euler(0.0f, Below(2) == 0 ? 0.0f : 180.0f, Between(-180, 180)));
                        break;
                    default:
                        t->SetLocalScale(Vector3(Between(0.3f, 3.0f), Between(0.3f, 3.0f), 1.0f));
                        break;
                }
                break;
            }
            // Touches only the parent's transform. Moving parent0 must also reach parent5 and the
            // colliders below both, though nothing was written to them.
            case Change::ParentMoved: {
                Transform* t = parents_[static_cast<size_t>(Below(parents))]->transform;
                t->SetLocalPosition(t->GetLocalPosition() + Vector3(Between(-3, 3), Between(-3, 3), 0));
                t->Rotate(Vector3(0.0f, 0.0f, Between(-30, 30)));
                break;
            }
            case Change::ParentSlid: {
                // Only a translation: colliders on a moved body keep their place on it, those below a moved child do not.
                Transform* t = parents_[static_cast<size_t>(Below(parents))]->transform;
                t->SetLocalPosition(t->GetLocalPosition() + Vector3(Between(-3, 3), Between(-3, 3), 0));
                break;
            }
            case Change::Reparent: {
                Transform* t = AnyPlain()->transform;
                // One time in three the collider goes to the root. Plain colliders are never
                // parents themselves, so no cycle can arise.
                Transform* parent = Below(3) == 0 ? nullptr : parents_[static_cast<size_t>(Below(parents))]->transform;
                t->SetParent(parent, Below(2) == 0);
                break;
            }
            // Switches either the component or its whole object, and toggles instead of only
            // disabling, so a later pick of the same collider brings it back.
            case Change::Enable: {
                Collider2D* c = AnyPlain();
                if (Below(2) == 0) {
                    c->SetEnabled(!c->IsEnabled());
                } else {
                    c->gameObject->SetActive(!c->gameObject->IsActiveSelf());
                }
                break;
            }
            case Change::Shape: {
                Collider2D* c = AnyPlain();
                if (Below(2) == 0) {
                    // Like the size, radius and points below, this is a plain write to a field
                    // with no call that announces it, and the next query must still see it.
                    c->offset = {Between(-2, 2), Between(-2, 2)};
                } else if (auto* box = dynamic_cast<BoxCollider2D*>(c)) {
                    box->size = {Between(0.2f, 6.0f), Between(0.2f, 6.0f)};
                } else if (auto* circle = dynamic_cast<CircleCollider2D*>(c)) {
                    circle->radius = Between(0.2f, 3.0f);
                } else if (auto* polygon = dynamic_cast<PolygonCollider2D*>(c)) {
                    // Replaces the L shape with a right triangle whose two legs are between 1 and
                    // 4 long.
                    polygon->SetPath(0, {{0, 0}, {Between(1, 4), 0}, {0, Between(1, 4)}});
                } else if (auto* edge = dynamic_cast<EdgeCollider2D*>(c)) {
                    // Grows the list in place, so an edge picked several times becomes longer each
                    // time.
                    edge->points.push_back(Vector2(Between(-4, 4), Between(-4, 4)));
                }
                break;
            }
            case Change::Layer:
                // Written on the game object, not on the collider, yet it must change both the
                // mask results and the contacts.
                AnyPlain()->gameObject->layer = Below(4);
                break;
            case Change::Velocity:
                dynamic_[static_cast<size_t>(Below(dynamicBodies))]->velocity = {Between(-20, 20), Between(-20, 20)};
                // A new velocity alters no placement until a step runs; at up to 20 units a
                // second, that step moves the body at most 0.4 along each axis before contacts.
                Tick();
                break;
            case Change::MovePosition: {
                // Dynamic bodies are moved this way as well, so their contacts and leftover speed
                // are compared too.
                auto& bodies = Below(2) == 0 ? kinematic_ : dynamic_;
                Rigidbody2D* body = bodies[static_cast<size_t>(Below(static_cast<int>(bodies.size())))];
                body->MovePosition(body->GetPosition() + Vector2(Between(-4, 4), Between(-4, 4)));
                Tick();
                break;
            }
        }
    }

    struct Ray {
        Vector2 origin;
        Vector2 direction;
        float length;
        int mask;
    };

    // Every query kind over the fixed rays and the areas around their starts.
    std::vector<std::string> Answers() {
        world_->MakeCurrent();
        if (fullSync_) {
            PhysicsWorld2D::For(*world_).ResyncAll();
        }
        std::vector<std::string> answers;
        for (const Ray& ray : rays_) {
            answers.push_back(Describe(Physics2D::Raycast(ray.origin, ray.direction, ray.length, ray.mask)));
            for (const RaycastHit2D& hit : Physics2D::RaycastAll(ray.origin, ray.direction, ray.length, ray.mask)) {
                answers.push_back("all " + Describe(hit));
            }
            // The ray's length of 1 to 60 is reused as a circle radius of 0.1 to 6.
            answers.push_back(Describe(Physics2D::OverlapCircleAll(ray.origin, ray.length / 10.0f, ray.mask)));
            answers.push_back(
                Describe(Physics2D::OverlapBoxAll(ray.origin, ray.direction * 4.0f, ray.length, ray.mask)));
            answers.push_back(Describe(Physics2D::OverlapPointAll(ray.origin + ray.direction, ray.mask)));
        }
        return answers;
    }

    // The single nearest hit agrees with the nearest of all hits.
    std::vector<std::string> ClosestDisagreements() {
        world_->MakeCurrent();
        std::vector<std::string> disagreements;
        for (const Ray& ray : rays_) {
            const std::string closest = Describe(Physics2D::Raycast(ray.origin, ray.direction, ray.length, ray.mask));
            const auto all = Physics2D::RaycastAll(ray.origin, ray.direction, ray.length, ray.mask);
            const std::string first = all.empty() ? "miss" : Describe(all.front());
            if (closest != first) {
                disagreements.push_back(closest + " / " + first);
            }
        }
        return disagreements;
    }

    std::vector<std::string> Placements() const {
        std::vector<std::string> placements;
        // Dynamic bodies first, then kinematic ones, each in the order they were built, so entries
        // of the two scenes line up.
        for (const auto* list : {&dynamic_, &kinematic_}) {
            for (const Rigidbody2D* body : *list) {
                placements.push_back(Hex(body->GetPosition().x) + "," + Hex(body->GetPosition().y) + " r " +
                                     Hex(body->GetRotation()));
            }
        }
        return placements;
    }

    std::vector<std::string> events;

private:
    bool fullSync_;
    // The fixed seed makes runs repeatable and gives both scenes the same sequence. A draw made in
    // only one of them would shift all later draws and make the worlds differ for no real reason.
    std::mt19937 random_{20240611};
    // Owns the objects; the lists below hold plain pointers into it, which stay valid because no
    // change destroys an object.
    std::unique_ptr<World> world_;
    std::vector<GameObject*> parents_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> dynamic_;
    std::vector<Rigidbody2D*> kinematic_;
    std::vector<Ray> rays_;
};

class IncrementalSyncTest : public ::testing::TestWithParam<ChangeCase> {
protected:
    // The layer rules are global and shared by both worlds, so they are set once here, before the
    // test builds its scenes.
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        Physics2D::ResetSettings();
        // Some layer pairs pass through each other, so a change of layer changes contacts.
        Physics2D::IgnoreLayerCollision(1, 2, true);
        Physics2D::IgnoreLayerCollision(3, 0, true);
    }
    void TearDown() override {
        Physics2D::ResetSettings();
        Debug::SetEchoToStderr(true);
    }
};

TEST_P(IncrementalSyncTest, QueriesContactsAndBodiesMatchAFullResync) {
    Scene incremental(false);
    Scene full(true);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Between 1 and 5 changes a round, 33 over the twelve rounds, so that single changes and
        // several queued ones are both covered.
        const int changes = 1 + round % 5;
        for (int i = 0; i < changes; ++i) {
            incremental.Apply(GetParam().change);
            full.Apply(GetParam().change);
        }
        // Right after the change, in the same frame.
        ASSERT_EQ(incremental.Answers(), full.Answers());
        EXPECT_EQ(incremental.ClosestDisagreements(), std::vector<std::string>{});
        incremental.Tick();
        full.Tick();
        // The lists grow from the start of the scene, so this compares the whole history and its
        // order. It asserts because once the worlds have parted, later rounds would only repeat
        // the failure.
        ASSERT_EQ(incremental.events, full.events);
        ASSERT_EQ(incremental.Placements(), full.Placements());
        // Asked again after the step, since bodies that moved in it have carried their colliders
        // along.
        ASSERT_EQ(incremental.Answers(), full.Answers());
    }
}

// A new kind of change needs an entry here as well as a case in Apply.
INSTANTIATE_TEST_SUITE_P(
    EachKindOfChange, IncrementalSyncTest,
    ::testing::Values(ChangeCase{"Move", Change::Move}, ChangeCase{"ParentMoved", Change::ParentMoved},
                      ChangeCase{"ParentSlid", Change::ParentSlid}, ChangeCase{"Reparent", Change::Reparent},
                      ChangeCase{"Enable", Change::Enable}, ChangeCase{"SizeOrOffset", Change::Shape},
                      ChangeCase{"Layer", Change::Layer}, ChangeCase{"BodyVelocity", Change::Velocity},
                      ChangeCase{"BodyMovePosition", Change::MovePosition}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

} // namespace
