/*
 * Exercises 3D ray casts, overlap queries and trigger callbacks against box and sphere colliders.
 * Tests build their objects through the fixture's Create; the query tests ask Physics without
 * stepping the world first, so a collider has to answer in the same frame it is added, moved or
 * resized. The trigger test moves a transform, steps, and counts the strings that its recorders
 * append to the shared events list.
 */
#include "PhysicsFixture.hpp"
#include "engine/Quaternion.hpp"
#include "engine/physics3d/BoxCollider.hpp"
#include "engine/physics3d/SphereCollider.hpp"

using namespace engine;

namespace physicstest {
namespace {

class Physics3DTest : public PhysicsFixture {};

TEST_F(Physics3DTest, RayHitOnBoxGivesPointNormalAndTextureCoordinate) {
    GameObject* wall = Create("wall", {0.0f, 0.0f, 0.0f});
    auto* box = wall->AddComponent<BoxCollider>();
    // Three different half sizes (2, 1 and 0.5 around the origin), so that swapped axes show up in
    // the expected points.
    box->size = {4.0f, 2.0f, 1.0f};

    struct Case {
        Vector3 origin;
        Vector3 direction;
        Vector3 point;
        Vector3 normal;
        Vector2 uv;
    };
    // The uv is the hit's place across the face, from 0 to 1. First case: u = (1 + 2) / 4 = 0.75
    // and v = (0.5 + 1) / 2 = 0.75. Seen from behind, u runs the other way: (2 - 1) / 4 = 0.25.
    const Case cases[] = {
        // From the camera side (-z): u follows +x, v follows +y.
        {{1.0f, 0.5f, -10.0f}, Vector3::forward, {1.0f, 0.5f, -0.5f}, Vector3::back, {0.75f, 0.75f}},
        {{-2.0f, -1.0f, -10.0f}, Vector3::forward, {-2.0f, -1.0f, -0.5f}, Vector3::back, {0.0f, 0.0f}},
        // From behind, mirrored.
        {{1.0f, 0.5f, 10.0f}, Vector3::back, {1.0f, 0.5f, 0.5f}, Vector3::forward, {0.25f, 0.75f}},
        // From above: u along +x, v along +z.
        {{1.0f, 10.0f, 0.25f}, Vector3::down, {1.0f, 1.0f, 0.25f}, Vector3::up, {0.75f, 0.75f}},
        // From the right side.
        {{10.0f, 0.0f, 0.25f}, Vector3::left, {2.0f, 0.0f, 0.25f}, Vector3::right, {0.75f, 0.5f}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit, 100.0f));
        EXPECT_EQ(hit.collider.Get(), box);
        EXPECT_EQ(hit.point, c.point);
        EXPECT_EQ(hit.normal, c.normal);
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-5f);
        EXPECT_NEAR(hit.distance, (c.point - c.origin).Magnitude(), 1e-4f);
    }
    // Short of it, starting inside it, or masked away: no hit.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, -10.0f}, Vector3::forward, 9.0f));
    // The origin is the box's centre, and the far face 0.5 ahead is not reported either.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::forward, 9.0f));
    // The wall has Create's default layer 0, while this mask holds only bit 3.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, -10.0f}, Vector3::forward, 100.0f, 1 << 3));
}

TEST_F(Physics3DTest, TurnedAndScaledBoxAndSpheres) {
    GameObject* go = Create("turned", {0.0f, 0.0f, 5.0f});
    go->transform->SetRotation(Quaternion::Euler(0.0f, 45.0f, 0.0f));
    go->transform->SetLocalScale({2.0f, 2.0f, 2.0f});
    go->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, -10.0f}, Vector3::forward, hit));
    // A unit box scaled to 2 and turned 45 degrees shows its edge at 5 - sqrt(2).
    EXPECT_NEAR(hit.point.z, 5.0f - std::sqrt(2.0f), 1e-4f);

    GameObject* ball = Create("ball", {0.0f, 0.0f, 0.0f});
    ball->AddComponent<SphereCollider>()->radius = 1.0f;
    // Hits come nearest first: the ball's surface at z = -1 is 9 away, the box's edge at about
    // 3.59 is 13.59 away.
    auto all = Physics::RaycastAll({0.0f, 0.0f, -10.0f}, Vector3::forward, 100.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->gameObject, ball);
    EXPECT_NEAR(all[0].distance, 9.0f, 1e-4f);
    EXPECT_EQ(all[0].normal, Vector3::back);
    EXPECT_EQ(all[1].collider->gameObject, go);

    // The query reaches down to y = 0.9 and the ball up to y = 1, so they overlap by 0.1; the box
    // is out of reach along z.
    auto near = Physics::OverlapSphere({0.0f, 1.5f, 0.0f}, 0.6f);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0]->gameObject, ball);
    EXPECT_EQ(Physics::OverlapSphere({0.0f, 0.0f, 2.5f}, 5.0f).size(), 2u);
}

TEST_F(Physics3DTest, TriggerEnterAndExitBetween3DColliders) {

    GameObject* zone = Create("zone", {0.0f, 0.0f, 0.0f});
    auto* box = zone->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {2.0f, 2.0f, 2.0f};
    Record(zone, events);
    GameObject* ball = Create("ball", {-5.0f, 0.0f, 0.0f});
    ball->AddComponent<SphereCollider>();
    Record(ball, events);
    GameObject* other = Create("solid", {5.0f, 0.0f, 0.0f});
    other->AddComponent<BoxCollider>();

    // A hundred moves of 0.1 take the ball from x = -5 to 5, right through the zone and onto the
    // solid box.
    for (int i = 0; i < 100; ++i) {
        ball->transform->Translate({0.1f, 0.0f, 0.0f}, Space::World);
        StepFixed();
    }
    EXPECT_EQ(Count(events, "zone.OnTriggerEnter:ball"), 1);
    EXPECT_EQ(Count(events, "ball.OnTriggerEnter:zone"), 1);
    EXPECT_EQ(Count(events, "zone.OnTriggerExit:ball"), 1);
    EXPECT_EQ(Count(events, "ball.OnTriggerExit:zone"), 1);
    // Two solid colliders touching each other are no trigger pair.
    EXPECT_EQ(Count(events, "ball.OnTriggerEnter:solid"), 0);

    // Without this the enter from the first pass would be counted again.
    events.clear();
    ball->transform->SetPosition({0.0f, 0.0f, 0.0f});
    StepFixed();
    ASSERT_EQ(Count(events, "ball.OnTriggerEnter:zone"), 1);
    // The ball is inside the zone when it goes, so the zone must still hear one exit, with the
    // ball's name readable.
    Object::Destroy(ball);
    StepFixed(2);
    EXPECT_EQ(Count(events, "zone.OnTriggerExit:ball"), 1);
}

} // namespace
} // namespace physicstest
