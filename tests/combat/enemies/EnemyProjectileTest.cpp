/*
 * Checks enemy shots by building small scenes and handing them contacts, covering plain shots,
 * skull shots, particle hits, shell shots that follow a curve, and trap shots. The plain and skull
 * tests call OnTriggerEnter2D themselves after Spawn, so the result of a hit does not depend on
 * the physics finding it, while the trap tests let real collisions happen. Spawn has to come
 * before the contact, because it records the firer that decides who is hurt, healed or skipped.
 * Objects that may be destroyed are watched through engine::Ref, which turns false once its object
 * is gone. Timed checks step to just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EnemyWorld.hpp"
#include "combat/enemies/BaseProjectile.hpp"
#include "combat/enemies/BaseProjectileObject.hpp"
#include "combat/enemies/ParticleBulletScript.hpp"
#include "combat/enemies/Shell_Shot.hpp"
#include "combat/enemies/SkullBullet.hpp"
#include "combat/enemies/SlimeBulletScript.hpp"
#include "engine/Quaternion.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace enemytest {
namespace {

using engine::Vector2;
using engine::Vector3;
using Tallowick::Wrenfall::BaseProjectile;
using Tallowick::Wrenfall::BaseProjectileObject;
using Tallowick::Wrenfall::ParticleBulletScript;
using Tallowick::Wrenfall::Shell_Shot;
using Tallowick::Wrenfall::SkullBullet;
using Tallowick::Wrenfall::SlimeBulletScript;

// Shared by the plain shot tests and the base of the skull, shell and trap fixtures. Shots are
// assembled by hand from components, so their settings are in the test code and not in a template.
class EnemyProjectileTest : public EnemyWorld {
protected:
    // A trigger shot of speed 10 flying from the firer's place.
    template <class T = BaseProjectile>
    T* Shot(const char* name = "Shot") {
        // The rigidbody and the speed are assigned here because Spawn sets the velocity through
        // them. Spawn must still be called by the test, as a shot returned from here has no firer
        // and no damage yet.
        engine::GameObject* go = Create(name);
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        // Without gravity the flight stays straight, which the velocity and height checks rely on.
        body->gravityScale = 0.0f;
        auto* circle = go->AddComponent<engine::CircleCollider2D>();
        circle->radius = 0.2f;
        circle->isTrigger = true;
        auto* shot = go->AddComponent<T>();
        shot->projectileRigidbody = body;
        shot->projectileSpeed = 10.0f;
        return shot;
    }
    // The result of GetComponent is dereferenced at once, so the object must already have a
    // Collider2D. For a component, the collider is looked up on the object that holds it.
    static engine::Collider2D& ColliderOf(engine::Component* c) { return *c->GetComponent<engine::Collider2D>(); }
    static engine::Collider2D& ColliderOf(engine::GameObject* o) { return *o->GetComponent<engine::Collider2D>(); }
};

// Whether a shot hurts another enemy depends on its firer: an enemy's shot passes, a rushing
// enemy's shot hits, and a shot from something that is no enemy hits as well.
TEST_F(EnemyProjectileTest, AnEnemyShotPassesOtherEnemiesUnlessItsFirerIsOnASugarRush) {
    TestEnemy* firer = Enemy();
    TestEnemy* other = Enemy({4.0f, 0.0f}, "Other");
    Step();
    BaseProjectile* shot = Shot();
    EXPECT_EQ(shot->Spawn(Vector3(3.0f, 4.0f, 0.0f), 10.0f, firer->gameObject, false), shot);
    // The direction (3, 4) has length 5, so scaling it to speed 10 gives (6, 8). The length of the
    // vector passed to Spawn does not change the speed.
    EXPECT_EQ(shot->ProjectileVelocity(), Vector3(6.0f, 8.0f, 0.0f)) << "always at the projectile's speed";
    // Taken before the contact, since the shot's raw pointer could not be asked afterwards whether
    // the object still exists.
    const engine::Ref<engine::GameObject> flying(shot->gameObject);
    shot->OnTriggerEnter2D(ColliderOf(other));
    Step();
    EXPECT_FLOAT_EQ(other->enemyCurrentHealth, 100.0f);
    EXPECT_TRUE(flying) << "passed through";

    // The rush has to be on before Spawn, which is where affectSimilar is expected to be set.
    firer->SetSugarRush(5.0f);
    BaseProjectile* rushed = Shot();
    rushed->Spawn(Vector3::right, 10.0f, firer->gameObject, false);
    EXPECT_TRUE(rushed->affectSimilar);
    const engine::Ref<engine::GameObject> hit(rushed->gameObject);
    rushed->OnTriggerEnter2D(ColliderOf(other));
    Step();
    // The first shot left 100 and this one takes 10, leaving 90. Unlike the first, it is used up
    // by the hit and gone after the step.
    EXPECT_FLOAT_EQ(other->enemyCurrentHealth, 90.0f);
    EXPECT_FALSE(other->lastDamageGiver) << "projectiles pass no giver";
    EXPECT_FALSE(hit);

    // A drone's shot has no enemy behind it, so it hurts enemies; its own firer's collider is skipped.
    engine::GameObject* drone = Create("Drone");
    // The drone needs a collider of its own so that the contact with the firer can be tried too.
    drone->AddComponent<engine::CircleCollider2D>();
    BaseProjectile* droneShot = Shot();
    droneShot->Spawn(Vector3::right, 5.0f, drone, true);
    droneShot->OnTriggerEnter2D(ColliderOf(drone));
    droneShot->OnTriggerEnter2D(ColliderOf(other));
    // One hit of 5 takes 90 to 85. The contact with the drone before it must not use up the shot,
    // or this one would do nothing.
    EXPECT_FLOAT_EQ(other->enemyCurrentHealth, 85.0f);
}

// The firer's state decides what a contact with the player does: normally damage with the firer
// named as attacker, and healing while SetClean is in effect.
TEST_F(EnemyProjectileTest, AShotHurtsThePlayerAsItsFirerOrHealsWhileTheFirerIsClean) {
    TestEnemy* firer = Enemy();
    PlayerController* player = Player();
    Step();
    BaseProjectile* shot = Shot();
    shot->Spawn(Vector3::right, 10.0f, firer->gameObject, false);
    // A shot starts on top of its firer, so this contact is to be expected in play. It must
    // neither hurt the firer nor end the shot, which goes on to hit the player below.
    shot->OnTriggerEnter2D(ColliderOf(firer));
    EXPECT_FLOAT_EQ(firer->enemyCurrentHealth, 100.0f) << "its own firer is skipped";
    shot->OnTriggerEnter2D(ColliderOf(player));
    EXPECT_FLOAT_EQ(player->health, 90.0f);
    EXPECT_EQ(player->WasHitBy(), firer->gameObject);

    // Five seconds of healing worth 7 each hit. From 90 the player goes to 97; the shot's own
    // damage of 10 would have shown as 87 if both applied.
    firer->SetClean(5.0f, 7.0f);
    BaseProjectile* clean = Shot();
    clean->Spawn(Vector3::right, 10.0f, firer->gameObject, false);
    clean->OnTriggerEnter2D(ColliderOf(player));
    EXPECT_FLOAT_EQ(player->health, 97.0f) << "healed by the heal amount, no damage";
}

// A shot can outlive its firer. It must keep counting as an enemy's shot without reading the
// destroyed object, so the checks cover each use of the firer: sparing enemies, healing and naming
// the attacker.
TEST_F(EnemyProjectileTest, AnOrphanedShotPassesEnemiesHealsNoOneAndHitsWithoutAttacker) {
    TestEnemy* firer = Enemy();
    TestEnemy* other = Enemy({4.0f, 0.0f}, "Other");
    PlayerController* player = Player();
    Step();
    // Set so that the lost healing can be seen: with the firer alive the player would be healed,
    // but with it gone the same shot deals its 10 damage.
    firer->SetClean(5.0f, 7.0f);
    BaseProjectile* shot = Shot();
    shot->Spawn(Vector3::right, 10.0f, firer->gameObject, false);
    engine::Object::Destroy(firer->gameObject);
    // Destruction takes effect during the step, and the assert below makes sure that the shot's
    // reference really is empty before any contact is given.
    Step();
    ASSERT_FALSE(shot->firingParent);

    shot->OnTriggerEnter2D(ColliderOf(other));
    EXPECT_FLOAT_EQ(other->enemyCurrentHealth, 100.0f) << "still an enemy's shot";
    shot->OnTriggerEnter2D(ColliderOf(player));
    EXPECT_FLOAT_EQ(player->health, 90.0f);
    // With no attacker to pass, the damage still counts and the player logs a single message about
    // it.
    EXPECT_EQ(player->WasHitBy(), nullptr);
    EXPECT_EQ(Count("No Attacker passed into TakeDamage method"), 1);
    EXPECT_FALSE(Log().Contains("Exception"));
}

// Covers the two ways a flight changes without hurting anyone: a shield reverses it, and the
// lifetime ends it. A deflected shot keeps flying, so the same shot serves both checks.
TEST_F(EnemyProjectileTest, TheEnergyShieldTurnsAShotBackAndLiveTimeEndsIt) {
    TestEnemy* firer = Enemy();
    engine::GameObject* shield = Create("HexShield(Clone)");
    shield->AddComponent<engine::CircleCollider2D>()->radius = 1.5f;
    Step();
    BaseProjectile* shot = Shot();
    // Away from the shield, so only the contact given here turns it.
    shot->transform->SetPosition({20.0f, 0.0f, 0.0f});
    // Must be set before Spawn, so that the launch uses this lifetime.
    shot->projectileLifetime = 1.0f;
    shot->Spawn(Vector3(1.0f, 0.0f, 0.0f), 10.0f, firer->gameObject, false);
    shot->OnTriggerEnter2D(ColliderOf(shield));
    // Speed 10 to the right becomes speed 10 to the left: the direction turns and the speed is
    // kept.
    EXPECT_EQ(shot->ProjectileVelocity(), Vector3(-10.0f, 0.0f, 0.0f));
    const std::vector<std::string> lines = {"Detected shield", "Running deflect", "Velocity Before = (10.00, 0.00)",
                                            "Velocity After = (-10.00, 0.00)"};
    // Each message is expected once, so a second deflection from the same contact would fail here.
    for (const std::string& line : lines) EXPECT_EQ(Count(line), 1) << line;

    const engine::Ref<engine::GameObject> flying(shot->gameObject);
    // 0.95 s is short of the 1 s lifetime, and the next 0.1 s brings it to 1.05 s. Being turned
    // back does not extend the life.
    Pump().StepSeconds(0.95f);
    EXPECT_TRUE(flying);
    Pump().StepSeconds(0.1f);
    EXPECT_FALSE(flying) << "gone after its lifetime";
}

// Skull shots are reused instead of destroyed, so these tests follow the state of one object:
// flying, bursting, inactive, and flying again.
class SkullShotTest : public EnemyProjectileTest {
protected:
    // Fills in the references the shot works with. The burst's particle system sits on a child
    // object, so it moves with the shot and can play while the shot's own mesh is hidden.
    SkullBullet* Skull() {
        SkullBullet* shot = Shot<SkullBullet>("SkullShot");
        shot->_collider = shot->GetComponent<engine::Collider2D>();
        shot->_meshRenderer = shot->gameObject->AddComponent<engine::MeshRenderer>();
        engine::GameObject* burst = Create("Burst");
        burst->transform->SetParent(shot->transform, false);
        shot->_particleSystem = burst->AddComponent<engine::ParticleSystem>();
        // Left to play by itself, the system would already report playing before any burst, and
        // ExpectBursting would prove nothing.
        shot->_particleSystem->main.playOnAwake = false;
        shot->projectileLifetime = 3.0f;
        return shot;
    }
    // A bursting shot stands still, is invisible and can touch nothing more, yet its object must
    // stay active so that the particles can be seen.
    static void ExpectBursting(SkullBullet* shot) {
        EXPECT_TRUE(shot->HasBulletExploded());
        EXPECT_EQ(shot->ProjectileVelocity(), Vector3::zero);
        EXPECT_FALSE(shot->_meshRenderer->IsEnabled());
        EXPECT_FALSE(shot->_collider->IsEnabled());
        EXPECT_TRUE(shot->_particleSystem->IsPlaying());
    }
};

// The burst lasts 1 s. Afterwards the shot is put back to a fixed place and rotation and made
// inactive, ready for its next launch.
TEST_F(SkullShotTest, ItBurstsOnSolidGroundThenReturnsInactiveToTheOrigin) {
    TestEnemy* skull = Enemy();
    engine::GameObject* wall = Wall({4.0f, 0.0f});
    Step();
    SkullBullet* shot = Skull();
    // Placed away from the origin, so that the return to zero checked later is a real move.
    shot->transform->SetPosition({1.0f, 1.0f, 0.0f});
    shot->Spawn(Vector3::right, 10.0f, skull->gameObject, false);
    EXPECT_FALSE(shot->HasBulletExploded());
    EXPECT_TRUE(shot->_meshRenderer->IsEnabled());
    // The wall is at x 4 and the shot has not reached it; this call alone supplies the contact.
    shot->OnTriggerEnter2D(ColliderOf(wall));
    ExpectBursting(shot);

    Pump().StepSeconds(0.95f);
    EXPECT_TRUE(shot->gameObject->IsActiveSelf());
    // The total is now 1.05 s after the burst, just past its 1 s.
    Pump().StepSeconds(0.1f);
    EXPECT_FALSE(shot->gameObject->IsActiveSelf()) << "back in the pool";
    EXPECT_FALSE(shot->_particleSystem->IsPlaying());
    EXPECT_EQ(shot->transform->GetPosition(), Vector3::zero);
    EXPECT_EQ(shot->transform->GetRotation(), engine::Quaternion(0.0f, 0.0f, 0.70710678f, 0.70710678f));

    // The boss reuses it: a new launch shows it again.
    shot->gameObject->SetActive(true);
    // The object is made active before it is launched. Spawn must undo everything the burst
    // changed: the exploded flag, the hidden mesh and the disabled collider.
    shot->Spawn(Vector3::up, 10.0f, skull->gameObject, false);
    EXPECT_FALSE(shot->HasBulletExploded());
    EXPECT_TRUE(shot->_meshRenderer->IsEnabled());
    EXPECT_TRUE(shot->_collider->IsEnabled());
}

// The other two causes of a burst are a hit on the player and the end of the lifetime. Both must
// keep the object, where a plain shot would be destroyed.
TEST_F(SkullShotTest, ItBurstsOnAHitWithoutBeingDestroyedAndInPlaceAtTheEndOfItsLife) {
    TestEnemy* skull = Enemy();
    PlayerController* player = Player();
    Step();
    SkullBullet* shot = Skull();
    shot->Spawn(Vector3::right, 10.0f, skull->gameObject, false);
    shot->OnTriggerEnter2D(ColliderOf(player));
    EXPECT_FLOAT_EQ(player->health, 90.0f);
    ExpectBursting(shot);
    // A pending destruction would be carried out in this step, so checking the object before it
    // would not be enough.
    Step();
    EXPECT_TRUE(shot->gameObject) << "kept for the pool";

    SkullBullet* late = Skull();
    late->Spawn(Vector3::up, 10.0f, skull->gameObject, false);
    // The lifetime is 3 s, so at 2.95 s the shot is still flying. At speed 10 it has covered about
    // 29.5, well above the bound of 25.
    Pump().StepSeconds(2.95f);
    EXPECT_FALSE(late->HasBulletExploded());
    const Vector3 before = late->transform->GetPosition();
    EXPECT_GT(before.y, 25.0f) << "flew straight on";
    Pump().StepSeconds(0.1f);
    ExpectBursting(late);
    Step();
    // At most 0.1 s of flight lies between the two readings, which is 1.0 at speed 10; the
    // tolerance of 1.1 covers that. A return to the origin at this moment would miss by more than
    // 25.
    EXPECT_NEAR(late->transform->GetPosition().y, before.y, 1.1f) << "bursts where its life ended";
}

// Particle hits arrive through OnParticleCollision and have no firer, so the object carrying the
// particles is named as the attacker.
TEST_F(EnemyProjectileTest, ParticleHitsHurtOnlyThePlayerAndTheSpitBurnsFromItsChanceUp) {
    PlayerController* player = Player();
    engine::GameObject* crate = Create("Crate");
    Step();
    auto* carrier = Create("Spit")->AddComponent<ParticleBulletScript>();
    carrier->Init(12.0f);
    carrier->OnParticleCollision(*crate);
    carrier->OnParticleCollision(*player->gameObject);
    EXPECT_FLOAT_EQ(player->health, 88.0f);
    EXPECT_EQ(player->WasHitBy(), carrier->gameObject);
    // Both contacts are logged, the crate's included, but only the player's changes health: 100 -
    // 12 = 88.
    EXPECT_EQ(Count("Collide"), 2);

    auto* spit = Create("SlimeSpit")->AddComponent<SlimeBulletScript>();
    spit->Init(10.0f, 45.0f, 0.5f, 1);
    EXPECT_FLOAT_EQ(spit->_damage, 10.0f);
    // The chance works as a lower limit on the draw, so a higher spitChance burns less often. With
    // 45, a draw of exactly 45 burns and 44.99 does not.
    EXPECT_TRUE(spit->Burns(45.0f)) << "at least the chance burns";
    EXPECT_FALSE(spit->Burns(44.99f));

    // A chance of 1 always burns: 10 now, then half the health a second later.
    spit->spitChance = 1.0f;
    // The direct hit takes 88 to 78 at once. The burn then works on the health left at that time,
    // so half of 78 leaves 39.
    spit->OnParticleCollision(*player->gameObject);
    EXPECT_FLOAT_EQ(player->health, 78.0f);
    Pump().StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(player->health, 39.0f);
    EXPECT_EQ(player->WasHitBy(), spit->gameObject);
    // Above 100 no draw reaches it.
    spit->spitChance = 100.5f;
    // Only the direct 10 is lost, 39 to 29, and the wait of another 1.05 s shows that no burn
    // follows.
    spit->OnParticleCollision(*player->gameObject);
    Pump().StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(player->health, 29.0f);
}

// Shell shots have no body or collider here. FireShellShot works out a row of points on a curve
// and the shot then moves the particles of a given system along them.
class ShellShotTest : public EnemyProjectileTest {
protected:
    engine::Transform* Point(const char* name, Vector2 at) {
        engine::GameObject* go = Create(name);
        go->transform->SetPosition({at.x, at.y, 0.0f});
        return go->transform;
    }
    // Emission is off, so the particles present are those the tests emit by hand and can be
    // counted exactly. The lifetime of 100 s keeps them from expiring during a flight.
    engine::ParticleSystem* Particles(engine::GameObject* bug) {
        engine::GameObject* go = Create("ShotParticles");
        go->transform->SetParent(bug->transform, false);
        auto* system = go->AddComponent<engine::ParticleSystem>();
        system->main.playOnAwake = false;
        system->main.startLifetime = 100.0f;
        system->emission.enabled = false;
        return system;
    }
    // The points come from float arithmetic, so they are compared by distance and not for
    // equality.
    static bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; }
};

// The 50 points lie on a quadratic curve pulled towards the control point, with point i at t = (i
// + 1) / 50. The start itself is therefore not among them, while the end is.
TEST_F(ShellShotTest, TheCurveStartsOneStepOutAndEndsOnTheEndPoint) {
    engine::GameObject* bug = Create("ShellBug");
    auto* shot = bug->AddComponent<Shell_Shot>();
    shot->FireShellShot(Point("Start", {0, 0}), Point("Control", {5, 5}), Point("End", {10, 0}), 1.0f, Particles(bug),
                        0.0f);
    const auto& points = shot->GetPositions();
    ASSERT_EQ(points.size(), 50u);
    // At t = 0.02 the control point weighs 2 * 0.02 * 0.98 = 0.0392 and the end 0.0004, so x =
    // 0.196 + 0.004 = 0.2 and y = 0.196.
    EXPECT_TRUE(Near(points[0], Vector3(0.2f, 0.196f, 0.0f)));
    // At t = 0.5 the weights are 0.5 for the control point and 0.25 for the end, giving x = 2.5 +
    // 2.5 = 5 and y = 2.5.
    EXPECT_TRUE(Near(points[24], Vector3(5.0f, 2.5f, 0.0f)));
    EXPECT_TRUE(Near(points[49], Vector3(10.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(shot->fired);

    engine::GameObject* other = Create("ShellBug2");
    auto* missing = other->AddComponent<Shell_Shot>();
    missing->FireShellShot(Point("Start", {0, 0}), Point("Control", {5, 5}), Point("End", {10, 0}), 1.0f,
                           Particles(other), 4.0f);
    // The last argument shifts the end point along x, so 10 becomes 14, and the curve must end on
    // the shifted point.
    EXPECT_TRUE(Near(missing->GetPositions()[49], Vector3(14.0f, 0.0f, 0.0f))) << "aimed 4 to the right";
    EXPECT_EQ(Count("Test : 14"), 1);
}

// Follows one shot from launch to end. The component removes itself when done, while the bug and
// its particle system remain.
TEST_F(ShellShotTest, TheParticlesRideTheCurveAndTheShotEndsTwoPointsShortWithItsMarker) {
    engine::GameObject* bug = Create("ShellBug");
    engine::ParticleSystem* system = Particles(bug);
    // These three belong to an earlier shot. Firing must clear them, or the count below would be
    // 6.
    system->Emit(3);
    auto* shot = bug->AddComponent<Shell_Shot>();
    // Fast enough to reach each point within a frame: one segment a frame.
    shot->FireShellShot(Point("Start", {0, 0}), Point("Control", {5, 5}), Point("End", {10, 0}), 100.0f, system, 4.0f);
    system->Emit(3);
    // The shifted end point is a separate object made for this shot, so it has to be watched to
    // see that it does not stay behind.
    const engine::Ref<engine::GameObject> marker(shot->adjustedPoint2);
    ASSERT_TRUE(marker);
    Step();
    std::vector<engine::Particle> particles;
    ASSERT_EQ(system->GetParticles(particles), 3) << "the old shot's particles were cleared";
    for (const engine::Particle& p : particles) EXPECT_TRUE(Near(p.position, particles[0].position));
    EXPECT_GT(particles[0].position.y, 0.0f) << "on the curve, not at the start";

    // At one segment a frame the 50 points need fewer than the 80 steps allowed, so a shot that
    // gets stuck fails here and does not hang the test.
    ASSERT_TRUE(Pump().StepUntil([&] { return !bug->GetComponent<Shell_Shot>(); }, 80));
    EXPECT_FALSE(marker) << "the marker goes with the shot";
    EXPECT_EQ(Count("Dying"), 1);
    system->GetParticles(particles);
    const float lastX = particles[0].position.x;
    EXPECT_LT(lastX, 14.0f) << "stopped short of the end point";
    // Two steps before the end t is 0.96. With the control point at x 5 and the end at 14, x =
    // 0.0768 * 5 + 0.9216 * 14, about 13.29, which lies between the two bounds.
    EXPECT_GT(lastX, 12.5f);
}

// Two edge cases: segments that give no distance to divide by, and a bug destroyed while its shot
// is still under way.
TEST_F(ShellShotTest, ASegmentOfNoLengthCountsAsReachedAndAShotEndsWithItsBug) {
    engine::GameObject* bug = Create("ShellBug");
    auto* shot = bug->AddComponent<Shell_Shot>();
    engine::Transform* here = Point("Here", {2, 2});
    engine::ParticleSystem* system = Particles(bug);
    shot->FireShellShot(here, here, here, 1.0f, system, 0.0f);
    system->Emit(2);
    Step();
    std::vector<engine::Particle> particles;
    ASSERT_EQ(system->GetParticles(particles), 2);
    EXPECT_EQ(Vector2(particles[0].position), Vector2(2.0f, 2.0f)) << "placed on the point, not lost to 0 / 0";
    // Being placed correctly is not enough; each empty segment must also let the shot move on, or
    // the component would never be removed.
    EXPECT_TRUE(Pump().StepUntil([&] { return !bug->GetComponent<Shell_Shot>(); }, 80));

    engine::GameObject* second = Create("ShellBug2");
    auto* flying = second->AddComponent<Shell_Shot>();
    flying->FireShellShot(Point("Start", {0, 0}), Point("Control", {5, 5}), Point("End", {10, 0}), 1.0f,
                          Particles(second), 3.0f);
    const engine::Ref<engine::GameObject> marker(flying->adjustedPoint2);
    Step(3);
    engine::Object::Destroy(second);
    // The marker is no longer reachable through the component here, so its Ref shows whether the
    // cleanup happened along with the bug.
    Step(2);
    EXPECT_FALSE(marker);
}

// Trap shots use solid colliders and real physics steps, so these tests depend on the positions
// and sizes of the objects.
class TrapShotTest : public EnemyProjectileTest {
protected:
    // A trap box at the origin and a shot made touching it, as the trap makes its shots.
    void SetUp() override {
        EnemyProjectileTest::SetUp();
        // The player stands on it; the shots fly above it.
        engine::GameObject* ground = Create("Ground");
        // The box is 1 high and centred at y -1.5, so its top is at -1. A shot at y 0 reaches down
        // to -0.15 and does not touch it.
        ground->layer = Layer("3DObject");
        ground->transform->SetPosition({0.0f, -1.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider2D>()->size = Vector2(40.0f, 1.0f);
    }
    // The trap is handed back through the reference parameter, the shot as the return value. The
    // holder is both the shot's parent in the scene and its parentObject.
    BaseProjectileObject* TrapShot(engine::GameObject*& trap) {
        trap = Create("ShootingTrap");
        trap->AddComponent<engine::BoxCollider2D>()->size = Vector2(1.0f, 1.0f);
        engine::GameObject* holder = Create("Projectiles");
        engine::GameObject* go = Create("TrapShot");
        go->transform->SetParent(holder->transform, false);
        // The trap reaches to x 0.5 and the shot spans 0.35 to 0.65, so they overlap from the
        // first physics step.
        go->transform->SetPosition({0.5f, 0.0f, 0.0f});
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->gravityScale = 0.0f;
        go->AddComponent<engine::BoxCollider2D>()->size = Vector2(0.3f, 0.3f);
        auto* shot = go->AddComponent<BaseProjectileObject>();
        shot->projectileLifetime = 5.0f;
        shot->_projectileDamage = 15.0f;
        shot->_projectileForceMultiplier = 8.0f;
        // Tells the shot which object made it, so that the overlap with the trap does not count as
        // its first collision.
        shot->ShootingTrap(trap);
        shot->parentObject = holder->transform;
        return shot;
    }
};

// The player stands at x 4 in the path of the shot, which must first get clear of its trap and
// then end on the player.
TEST_F(TrapShotTest, ItLeavesItsTrapLowersThePlayersHealthAndEndsOnItsFirstCollision) {
    PlayerController* player = Player({4.0f, 0.0f});
    Step();
    engine::GameObject* trap = nullptr;
    BaseProjectileObject* shot = TrapShot(trap);
    auto vfx = std::make_shared<engine::ObjectTemplate>();
    vfx->root = {{"name", "HitVFX"}};
    shot->_hitVFX = vfx;
    shot->PropelProjectile(Vector3::right);
    shot->fromShootingTrap = true;
    const engine::Ref<engine::GameObject> flying(shot->gameObject);
    StepFixed();
    // Two physics steps give the overlap with the trap time to be reported before the shot is
    // checked.
    StepFixed();
    ASSERT_TRUE(flying) << "not ended by its own trap";
    EXPECT_GT(shot->transform->GetPosition().x, 0.5f);

    ASSERT_TRUE(Pump().StepUntil([&] { return !flying; }, 100));
    // The shot's 15 damage is taken once: 100 - 15 = 85.
    EXPECT_FLOAT_EQ(player->GetSetHealth(), 85.0f);
    engine::GameObject* effect = engine::GameObject::Find("HitVFX(Clone)");
    ASSERT_NE(effect, nullptr);
    // The effect must appear near the player at x 4 and not at the trap, where the shot began.
    EXPECT_GT(effect->transform->GetPosition().x, 3.0f) << "shown where the shot hit";
}

// The wall at x 3 stands between the trap and the player at x 8, so the shot must end there. No
// hit effect is set in this test, so the shot also has to end without one.
TEST_F(TrapShotTest, AWallEndsItWithoutHarm) {
    PlayerController* player = Player({8.0f, 0.0f});
    Wall({3.0f, 0.0f});
    Step();
    engine::GameObject* trap = nullptr;
    BaseProjectileObject* shot = TrapShot(trap);
    shot->PropelProjectile(Vector3::right);
    const engine::Ref<engine::GameObject> flying(shot->gameObject);
    ASSERT_TRUE(Pump().StepUntil([&] { return !flying; }, 100));
    EXPECT_FLOAT_EQ(player->GetSetHealth(), 100.0f);
}

} // namespace
} // namespace enemytest
