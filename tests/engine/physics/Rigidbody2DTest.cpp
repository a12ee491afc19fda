/*
 * Checks how 2D bodies answer forces, gravity, drag, constraints, kinematic moves and hinges, and
 * what happens when a body is removed or copied. Tests set component fields, advance the world by
 * fixed steps and read velocities and transforms back, with tolerances where integration or the
 * joint solver is only approximate. With steps of 0.02 s, step counts read as time: 50 steps are
 * one second.
 */
#include "PhysicsFixture.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/HingeJoint2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"

using namespace engine;

namespace physicstest {
namespace {

class Rigidbody2DTest : public PhysicsFixture {
protected:
    // Gravity is switched off so that only the test's own push or contact moves the body. The type
    // stays at its default, and callers that need another set it afterwards.
    Rigidbody2D* Body(const std::string& name, Vector2 at, float mass) {
        GameObject* go = Create(name, Vector3(at.x, at.y, 0.0f));
        auto* body = go->AddComponent<Rigidbody2D>();
        go->AddComponent<BoxCollider2D>();
        body->mass = mass;
        body->gravityScale = 0.0f;
        return body;
    }
};

TEST_F(Rigidbody2DTest, ImpulseAndForceChangeVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode2D mode;
        float mass;
        Vector2 push;
        Vector2 expected;
    };
    const float dt = Time::fixedDeltaTime;
    // An impulse changes speed by push / mass, 10 / 2 = 5. A force also counts the length of the
    // step: 10 / 2 * 0.02 = 0.1, and 50 / 0.5 * 0.02 = 2.
    const Case cases[] = {
        {ForceMode2D::Impulse, 2.0f, {10.0f, 0.0f}, {5.0f, 0.0f}},
        {ForceMode2D::Impulse, 0.5f, {0.0f, -1.0f}, {0.0f, -2.0f}},
        {ForceMode2D::Force, 2.0f, {10.0f, 0.0f}, {10.0f / 2.0f * dt, 0.0f}},
        {ForceMode2D::Force, 0.5f, {0.0f, 50.0f}, {0.0f, 50.0f / 0.5f * dt}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        // Earlier bodies stay in the world and keep moving, so each gets its own spot ten units
        // on; the fastest covers only 0.1 a step.
        Rigidbody2D* body = Body("body" + std::to_string(index), {index * 10.0f, 0.0f}, c.mass);
        ++index;
        StepFixed();
        body->AddForce(c.push, c.mode);
        StepFixed();
        EXPECT_NEAR(body->velocity.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(body->velocity.y, c.expected.y, 1e-4f);
        // A force lasts one step; an impulse's speed stays.
        StepFixed();
        EXPECT_NEAR(body->velocity.x, c.expected.x, 1e-4f);
    }
}

TEST_F(Rigidbody2DTest, BodyTurnedDynamicInTheSameFrameTakesThePush) {
    Rigidbody2D* body = Body("player", {0.0f, 0.0f}, 1.0f);
    body->bodyType = RigidbodyType2D::Kinematic;
    StepFixed();
    body->bodyType = RigidbodyType2D::Dynamic;
    body->mass = 0.5f;
    // No step runs between the change of type and the check, so the push must already see the new
    // type and mass: 1 / 0.5 = 2.
    body->AddForce({1.0f, 0.0f}, ForceMode2D::Impulse);
    EXPECT_NEAR(body->velocity.x, 2.0f, 1e-4f);
}

TEST_F(Rigidbody2DTest, GravityDragAndConstraints) {
    GameObject* go = Create("faller", {0.0f, 10.0f, 0.0f});
    auto* body = go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>();
    StepFixed(50);
    // One second of free fall under (0, -9.81), semi-implicit Euler.
    EXPECT_NEAR(body->velocity.y, -9.81f, 1e-3f);
    // Semi-implicit Euler falls a little further than the exact 4.905: 9.81 * 0.02 * 0.02 * (1 +
    // ... + 50) = 5.003. The tolerance of 0.15 covers that difference of about 0.1.
    EXPECT_NEAR(go->transform->GetPosition().y, 10.0f - 9.81f * 0.5f, 0.15f);

    // Also wipes out the falling speed, so from here on only the constraint has to hold the body
    // against gravity, which is still on.
    body->velocity = {3.0f, 0.0f};
    body->constraints = RigidbodyConstraints2D::FreezePositionY | RigidbodyConstraints2D::FreezeRotation;
    const float y = go->transform->GetPosition().y;
    StepFixed(10);
    EXPECT_FLOAT_EQ(go->transform->GetPosition().y, y);
    EXPECT_NEAR(go->transform->GetPosition().x, 3.0f * 0.2f, 1e-3f);
    EXPECT_TRUE(body->GetFreezeRotation());

    body->drag = 2.0f;
    StepFixed(50);
    // One second at drag 2 leaves roughly 3 * e^-2 = 0.41, so the bound of 0.6 holds without
    // fixing the exact damping formula.
    EXPECT_LT(body->velocity.x, 3.0f * 0.2f);
}

TEST_F(Rigidbody2DTest, MovePositionLandsOnTheTargetAndPushesDynamicBodies) {
    Rigidbody2D* pusher = Body("pusher", {0.0f, 0.0f}, 1.0f);
    pusher->bodyType = RigidbodyType2D::Kinematic;
    Rigidbody2D* crate = Body("crate", {1.2f, 0.0f}, 1.0f);
    for (int i = 1; i <= 10; ++i) {
        pusher->MovePosition({0.1f * i, 0.0f});
        StepFixed();
        // The target has to be reached within the one step, not approached over several.
        EXPECT_NEAR(pusher->GetPosition().x, 0.1f * i, 1e-5f);
    }
    EXPECT_NEAR(pusher->transform->GetPosition().x, 1.0f, 1e-5f);
    // With boxes one unit wide, a pusher at 1.0 leaves the crate's centre near 2.0; 1.9 allows for
    // a little overlap.
    EXPECT_GT(crate->GetPosition().x, 1.9f);
}

TEST_F(Rigidbody2DTest, HingeJointHoldsDynamicBodyUnderGravity) {
    GameObject* balloon = Create("balloon", {0.0f, 5.0f, 0.0f});
    auto* anchorBody = balloon->AddComponent<Rigidbody2D>();
    anchorBody->bodyType = RigidbodyType2D::Static;

    GameObject* player = Create("player", {1.0f, 5.0f, 0.0f});
    auto* body = player->AddComponent<Rigidbody2D>();
    body->mass = 0.5f;
    player->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
    auto* hinge = player->AddComponent<HingeJoint2D>();
    hinge->connectedBody = anchorBody;
    // In the player's own space: (1, 5) + (-1, 0) puts the pin at the balloon's centre.
    hinge->anchor = {-1.0f, 0.0f};
    StepFixed(200);

    // The pin (1 unit left of the player's centre) stays on the balloon.
    const Vector3 p = player->transform->GetPosition();
    const Vector3 pin = player->transform->TransformPoint({-1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(pin.x, 0.0f, 0.02f);
    EXPECT_NEAR(pin.y, 5.0f, 0.02f);
    EXPECT_NEAR((Vector2(p.x, p.y) - Vector2(0.0f, 5.0f)).Magnitude(), 1.0f, 0.02f);
    // The test never sets this value; it is worked out from the pin, which lies at (0, 0) in the
    // balloon's space.
    EXPECT_EQ(hinge->connectedAnchor, Vector2(0.0f, 0.0f));

    // Removing the joint lets the body fall.
    Object::Destroy(hinge);
    StepFixed(50);
    // A hinged player could not hang lower than y = 4, one unit below the pin, so a height under 3
    // shows that the joint has let go.
    EXPECT_LT(player->transform->GetPosition().y, 3.0f);
}

TEST_F(Rigidbody2DTest, HingeWithLimitsAndWorldAnchor) {
    GameObject* go = Create("arm", {1.0f, 0.0f, 0.0f});
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>()->size = {0.2f, 0.2f};
    auto* hinge = go->AddComponent<HingeJoint2D>();
    hinge->anchor = {-1.0f, 0.0f};
    hinge->useLimits = true;
    hinge->limits.min = -30.0f;
    hinge->limits.max = 30.0f;
    // Gravity swings the arm down from 0 degrees, and two seconds are enough for it to come to
    // rest on the lower limit.
    StepFixed(100);
    // Without a connected body the anchor is a world point: (0, 0).
    EXPECT_EQ(hinge->connectedAnchor, Vector2(0.0f, 0.0f));
    const Vector3 p = go->transform->GetPosition();
    // The pin is at the world origin, so the direction of the arm's position is the hinge angle;
    // at -30 degrees that is about (0.87, -0.5).
    const float degrees = std::atan2(p.y, p.x) * Mathf::Rad2Deg;
    EXPECT_NEAR(degrees, -30.0f, 2.0f);
}

TEST_F(Rigidbody2DTest, RemovingTheBodyTurnsCollidersStatic) {
    GameObject* go = Create("crate", {0.0f, 0.0f, 0.0f});
    auto* body = go->AddComponent<Rigidbody2D>();
    auto* box = go->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->GetAttachedRigidbody(), body);
    Object::Destroy(body);
    StepFixed();
    EXPECT_EQ(box->GetAttachedRigidbody(), nullptr);
    // Read after the step that saw the body removed, so that earlier movement does not count.
    const float y = go->transform->GetPosition().y;
    StepFixed(20);
    EXPECT_FLOAT_EQ(go->transform->GetPosition().y, y);
    // The collider outlives its body and still answers queries where it was left.
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, y}), box);
}

TEST_F(Rigidbody2DTest, CopiesCarryTheAuthoredPhysicsFields) {
    GameObject* original = Create("balloon", {0.0f, 0.0f, 0.0f});
    auto* body = original->AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    body->constraints = RigidbodyConstraints2D::FreezeRotation;
    body->mass = 0.1f;
    auto* polygon = original->AddComponent<PolygonCollider2D>();
    polygon->SetPoints({{0, 0}, {2, 0}, {0, 2}});
    polygon->isTrigger = true;
    auto* hinge = original->AddComponent<HingeJoint2D>();
    hinge->useLimits = true;
    hinge->limits.max = 200.0f;
    hinge->motor.motorSpeed = 15.0f;

    GameObject* copy = Instantiate(original, Vector3(10.0f, 0.0f, 0.0f), Quaternion::identity);
    ASSERT_NE(copy, nullptr);
    auto* copiedBody = copy->GetComponent<Rigidbody2D>();
    EXPECT_EQ(copiedBody->bodyType, RigidbodyType2D::Kinematic);
    EXPECT_EQ(copiedBody->constraints, RigidbodyConstraints2D::FreezeRotation);
    EXPECT_FLOAT_EQ(copiedBody->mass, 0.1f);
    auto* copiedPolygon = copy->GetComponent<PolygonCollider2D>();
    EXPECT_TRUE(copiedPolygon->isTrigger);
    EXPECT_EQ(copiedPolygon->GetPoints().size(), 3u);
    // At (0.5, 0.5) in the copy's space the point is inside the triangle, as 0.5 + 0.5 < 2. The
    // original ends at x = 2, so only a shape placed with the copy can answer, and no step has run
    // since the copy was made.
    EXPECT_EQ(Physics2D::OverlapPoint({10.5f, 0.5f}), copiedPolygon);
    auto* copiedHinge = copy->GetComponent<HingeJoint2D>();
    EXPECT_TRUE(copiedHinge->useLimits);
    EXPECT_FLOAT_EQ(copiedHinge->limits.max, 200.0f);
    EXPECT_FLOAT_EQ(copiedHinge->motor.motorSpeed, 15.0f);
}

} // namespace
} // namespace physicstest
