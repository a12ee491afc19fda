/*
 * Checks the homing missile first as plain arithmetic, through the static arc step, and then in
 * flight in a stepped world. In flight it covers the path and heading, the blast with its area of
 * damage, and the two ways it ends: two seconds after a blast or seven seconds without one.
 * Targets are bare markers where just the path matters and enemies where contact does. The fields
 * are set between creation and the first step, and the expected positions rest on steps of 0.02 s.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DroneWorld.hpp"
#include "combat/weapons/BlastRadius.hpp"
#include "combat/weapons/HomingMissileScript.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"

namespace dronetest {
namespace {

using engine::Vector2;
using engine::Vector3;
using Tallowick::Wrenfall::BlastRadius;
using Tallowick::Wrenfall::HomingMissileScript;

// Supplies missiles with known damage, speed and arc height, so that the expected numbers do not
// depend on the template's own values.
class HomingMissileScriptTest : public DroneWorld {
protected:
    // The missile template at `from`, homing on `target`.
    HomingMissileScript* Missile(Vector2 from, engine::Transform* target, float velocity = 5.0f) {
        auto* go = engine::Instantiate(Template("HomingMissile"), {from.x, from.y, 0.0f}, engine::Quaternion::identity);
        auto* missile = go->GetComponent<HomingMissileScript>();
        // Set before any step, so the missile has its target when it starts.
        missile->targetEnemy = target;
        missile->damage = 30.0f;
        missile->rocketVelocity = velocity;
        missile->arcHeight = 1.0f;
        return missile;
    }
    // A target without a collider of its own: a missile can home on it but cannot be set off by
    // it.
    engine::Transform* Marker(Vector2 at) {
        engine::GameObject* go = Create("Marker");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        return go->transform;
    }
};

TEST_F(HomingMissileScriptTest, TheArcIsItsHeightAboveTheStraightLineAtHalfWay) {
    // The half-way point is the middle of the straight line plus the arc height of 1: for (10, 4)
    // that is (5, 2 + 1).
    struct Case {
        Vector2 target;
        Vector2 halfWay;
    };
    for (const Case& c :
         {Case{{10.0f, 0.0f}, {5.0f, 1.0f}}, Case{{10.0f, 4.0f}, {5.0f, 3.0f}}, Case{{-10.0f, 0.0f}, {-5.0f, 1.0f}}}) {
        // Starts at nine tenths of the way to the middle and steps the last tenth, landing exactly
        // there. The current height is given as 0, which is not on the arc, so the result must
        // come from x and not from the old height.
        const Vector2 p = HomingMissileScript::ArcStep({0.0f, 0.0f}, {c.halfWay.x * 0.9f, 0.0f}, c.target,
                                                       std::fabs(c.halfWay.x) * 0.1f, 1.0f);
        EXPECT_NEAR(p.x, c.halfWay.x, 1e-5f);
        EXPECT_NEAR(p.y, c.halfWay.y, 1e-5f) << c.target.x << ", " << c.target.y;
    }
    // The step of 1 is longer than the 0.1 left along x, so it must stop at the target and not
    // overshoot.
    const Vector2 end = HomingMissileScript::ArcStep({0.0f, 0.0f}, {9.9f, 0.5f}, {10.0f, 4.0f}, 1.0f, 1.0f);
    EXPECT_EQ(end, Vector2(10.0f, 4.0f)) << "ends on the target";
}

TEST_F(HomingMissileScriptTest, ATargetStraightAboveOrBelowIsFlownAtInAStraightLine) {
    for (float dy : {5.0f, -5.0f}) {
        // The arc's height divides by the horizontal distance, here just 0.0005, so near-vertical
        // targets need the straight path to keep the result finite and the step at its length of
        // 0.5.
        const Vector2 p = HomingMissileScript::ArcStep({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0005f, dy}, 0.5f, 1.0f);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_NEAR(p.Magnitude(), 0.5f, 1e-5f) << "at most the step";
        EXPECT_NEAR(p.y, 0.5f * std::copysign(1.0f, dy), 1e-3f);
    }

    HomingMissileScript* missile = Missile({0.0f, 0.0f}, Marker({0.0f, 5.0f}), 4.0f);
    Step(25);
    const Vector3 at = missile->transform->GetPosition();
    EXPECT_NEAR(at.x, 0.0f, 1e-5f);
    EXPECT_NEAR(at.y, 2.0f, 1e-4f) << "25 steps of 4 x 0.02";
}

TEST_F(HomingMissileScriptTest, InFlightTheArcFollowsTheTargetAtItsVelocityAlongX) {
    engine::Transform* target = Marker({10.0f, 0.0f});
    HomingMissileScript* missile = Missile({0.0f, 0.0f}, target);
    // 50 steps of 5 x 0.02 cover 5 units, half way, where the arc stands at its full height of 1.
    Step(50);
    EXPECT_NEAR(missile->transform->GetPosition().x, 5.0f, 1e-3f);
    EXPECT_NEAR(missile->transform->GetPosition().y, 1.0f, 1e-3f);

    // The height is worked out afresh from the target's present place, so a single step lifts the
    // missile from 1 to about 3.04.
    target->SetPosition({10.0f, 4.0f, 0.0f});
    Step();
    // At x 5.1: 4 x 0.51 on the line, plus the arc's 4 x 5.1 x 4.9 / 100.
    EXPECT_NEAR(missile->transform->GetPosition().y, 2.04f + 0.9996f, 1e-3f) << "the target is read every step";
}

// Three missiles fly the same path and differ in their turn alone. The one that cannot turn shows
// the bare heading of the arc, against which the others are measured.
TEST_F(HomingMissileScriptTest, ItPointsAlongItsArcAndTurnsAtMostTurnDegreesASecondToLookAtTheTarget) {
    engine::Transform* target = Marker({10.0f, 0.0f});
    HomingMissileScript* still = Missile({0.0f, 0.0f}, target);
    still->turn = 0.0f;
    HomingMissileScript* quick = Missile({0.0f, 0.0f}, target);
    // Far more than a step needs, so the missile ends up facing the target.
    quick->turn = 1e6f;
    HomingMissileScript* slow = Missile({0.0f, 0.0f}, target);
    slow->turn = 50.0f;
    Step(25);
    // At x 2.5 the arc rises 4 x (10 - 2 x 2.5) / 100 = 0.2 per unit along x.
    const Vector3 right = still->transform->GetRight();
    EXPECT_GT(right.y, 0.0f);
    EXPECT_NEAR(right.y / right.x, 4.0f * (10.0f - 2.0f * 2.5f) / 100.0f, 0.02f) << "along the arc's slope";
    const Vector3 toTarget = (target->GetPosition() - quick->transform->GetPosition()).Normalized();
    EXPECT_GT(Vector3::Dot(quick->transform->GetForward(), toTarget), 0.999f);
    const float turned = engine::Quaternion::Angle(still->transform->GetRotation(), slow->transform->GetRotation());
    // One degree and not 25 after 25 steps: the heading is laid along the arc again in each step,
    // so the turns do not add up.
    EXPECT_NEAR(turned, 50.0f * 0.02f, 0.01f) << "one step's turn from the arc's heading";
}

TEST_F(HomingMissileScriptTest, AnyEnemyTouchedSetsOffTheBlastAndTheMissileGoesTwoSecondsLater) {
    TestEnemy* target = Enemy({10.0f, 0.0f}, "Target");
    TestEnemy* inTheWay = Enemy({3.0f, 0.0f}, "InTheWay");
    TestEnemy* beside = Enemy({3.0f, -1.2f}, "Beside");
    TestEnemy* dead = Enemy({3.0f, 1.2f}, "Dead");
    // Within reach of the blast, so its health shows whether the dead are skipped.
    dead->enemyCurrentHealth = 0.0f;
    HomingMissileScript* missile = Missile({0.0f, 0.0f}, target->transform);
    // A flat path along y 0 leads straight into the enemy at x 3, well before the target at x 10.
    missile->arcHeight = 0.0f;
    auto* sound = missile->gameObject->AddComponent<platform::AudioSource>();
    sound->playOnAwake = false;
    sound->clip = platform::AudioClip::FromSamples("blast", std::vector<float>(96000, 0.0f));
    // Turns false once the object is destroyed, so the end can be awaited without touching the
    // missile pointer.
    const engine::Ref<engine::GameObject> object(missile->gameObject);

    ASSERT_TRUE(Pump().StepUntil([&] { return missile->exploded; }, 100));
    const float blastTime = Now();
    // The object lives on after the blast with its body hidden, while the explosion and the damage
    // area are switched on.
    EXPECT_FALSE(missile->rocketBody->IsActiveSelf());
    EXPECT_TRUE(missile->explosion->IsActiveSelf());
    EXPECT_TRUE(missile->blastRadius->IsActiveSelf());
    EXPECT_TRUE(sound->IsPlaying());
    Step(5);
    // One hit of 30 from 100, although the missile has been stepping on beside it for several
    // frames.
    EXPECT_FLOAT_EQ(inTheWay->enemyCurrentHealth, 70.0f);
    EXPECT_FLOAT_EQ(beside->enemyCurrentHealth, 70.0f) << "inside the area when it appeared";
    EXPECT_FLOAT_EQ(dead->enemyCurrentHealth, 0.0f) << "the dead are not hit";
    EXPECT_FLOAT_EQ(target->enemyCurrentHealth, 100.0f);

    // Once per entry: staying does nothing, leaving and coming back hits again.
    beside->transform->SetPosition({beside->transform->GetPosition().x, -20.0f, 0.0f});
    Step(3);
    // Placed at the missile's present x, because the area has moved on with it since the blast.
    beside->transform->SetPosition({missile->transform->GetPosition().x, -0.5f, 0.0f});
    Step(3);
    EXPECT_FLOAT_EQ(inTheWay->enemyCurrentHealth, 70.0f);
    // A second entry takes another 30 from the 70 left.
    EXPECT_FLOAT_EQ(beside->enemyCurrentHealth, 40.0f);
    EXPECT_GT(missile->transform->GetPosition().x, 3.0f) << "flies on along its arc";

    Pump().StepUntil([&] { return !object; }, 200);
    // Counted from the blast and not from the launch.
    EXPECT_NEAR(Now() - blastTime, 2.0f, 0.03f);
}

TEST_F(HomingMissileScriptTest, AMissileThatTouchesNoEnemyExpiresAfterSevenSeconds) {
    engine::Transform* target = Marker({50.0f, 0.0f});
    // At speed 1 it covers at most 7 units in its lifetime, so the marker 50 away is never
    // reached.
    HomingMissileScript* missile = Missile({0.0f, 0.0f}, target, 1.0f);
    const engine::Ref<engine::GameObject> object(missile->gameObject);
    Pump().StepSeconds(2.0f);
    // Losing the target stops the flight but not the lifetime, which goes on counting from the
    // start.
    engine::Object::Destroy(target->gameObject);
    Step();
    const Vector3 stopped = missile->transform->GetPosition();
    // Brings the total to about 6.92 s, just short of seven; the 0.15 s further down carries it
    // past.
    Pump().StepSeconds(4.9f);
    EXPECT_TRUE(object);
    EXPECT_EQ(missile->transform->GetPosition(), stopped) << "a missile without a target stays where it is";
    Pump().StepSeconds(0.15f);
    EXPECT_FALSE(object);
}

TEST_F(HomingMissileScriptTest, AnUnarmedBlastHurtsNoOne) {
    TestEnemy* enemy = Enemy({0.0f, 0.0f});
    auto* blast = engine::Instantiate(Template("BlastRadius"), {0.0f, 0.0f, 0.0f}, engine::Quaternion::identity)
                      ->GetComponent<BlastRadius>();
    // Damage is set and the area lies on top of the enemy, so full health means that the blast was
    // never armed, not that it had nothing to deal or no one to reach.
    blast->damage = 30.0f;
    blast->gameObject->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
    Step(3);
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 100.0f);
}

} // namespace
} // namespace dronetest
