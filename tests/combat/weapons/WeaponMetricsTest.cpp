/*
 * Checks the player's gun in fixed physics steps: firing rate, taps and held fire, overheating,
 * what blocks a shot, target search and lock, the bullet pool and hit effects. Tests of held fire
 * press with SetToShoot and advance with StepFixed, while the muzzle, pool and constant-effect
 * tests call Fire directly and so skip the finger and its timer. Tests that run a table of cases
 * call TearDown and SetUp before each one, so every case begins in a fresh world and pointers from
 * the case before must not be used again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "FireControlWorld.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace weapontest {
namespace {

using engine::GameObject;
using engine::Vector2;

class WeaponMetricsTest : public FireControlWorld {
protected:
    // Holds fire for `steps` physics steps; the steps (counted from 1) in which a shot left.
    std::vector<int> HoldFire(WeaponMetrics* gun, int steps) {
        std::vector<int> shotSteps;
        // The finger is not lifted before returning, so a caller that goes on stepping is still
        // holding fire.
        gun->SetToShoot(true);
        for (int step = 1; step <= steps; ++step) {
            const int before = gun->shots;
            StepFixed();
            if (gun->shots > before) shotSteps.push_back(step);
        }
        return shotSteps;
    }
    // A monster-layer object without an enemy component.
    GameObject* Dummy(Vector2 at) {
        // Being on the monster layer with a collider is enough for the target search to find this
        // object, as the case without an enemy component below expects.
        GameObject* go = Create("Dummy");
        go->layer = Layer("Monsters");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<engine::BoxCollider2D>()->size = Vector2(1.0f, 1.0f);
        return go;
    }
    // Where an enemy (its box centred on it) stands so that its aim point lies `degrees` above the
    // gun's right axis, 5 away.
    static Vector2 AtAngle(float degrees) {
        // For 50 degrees this gives 5 * (cos, sin), about (3.21, 3.83).
        const float r = degrees * 3.14159265f / 180.0f;
        return {5.0f * std::cos(r), 5.0f * std::sin(r)};
    }
};

TEST_F(WeaponMetricsTest, HeldFireKeepsTheRateInWholePhysicsSteps) {
    // The delay is summed in single precision: five steps of 0.02 fall short of 0.1.
    struct Cadence {
        int rpm;
        int every;
    };
    // 1200 rpm is 0.05 s or 2.5 steps, rounded up to 3, and 450 rpm is 0.133 s or 6.7 steps,
    // rounded up to 7. 600 and 300 rpm would divide evenly into 5 and 10 steps, but the rounded
    // sum falls short and each takes one step more.
    for (const Cadence c : {Cadence{600, 6}, Cadence{1200, 3}, Cadence{300, 11}, Cadence{450, 7}}) {
        SCOPED_TRACE(c.rpm);
        TearDown();
        SetUp();
        WeaponMetrics* gun = HeldGun(Owner(), c.rpm, 30);
        // The limit is large and not zero because a gun with limit 0 does not count its shots, and
        // HoldFire recognises a shot by that count.
        gun->maxShotsBeforeOverheat = 1000;
        // Four shots span three intervals, so this leaves a spare interval and ten more steps for
        // the tap delay before the first shot: 34 steps at 600 rpm.
        const std::vector<int> shots = HoldFire(gun, 4 * c.every + 10);
        ASSERT_GE(shots.size(), 4u);
        for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], c.every);
    }
}

TEST_F(WeaponMetricsTest, AShortTapFiresOnceAfterTheTapTimeThenEndsTheShootingPose) {
    PlayerController* p = Owner();
    WeaponMetrics* gun = HeldGun(p);
    gun->maxShotsBeforeOverheat = 100;
    gun->SetToShoot(true);
    StepFixed();
    EXPECT_TRUE(gun->shootTimer);
    EXPECT_TRUE(Trigger(p, "Shoot"));
    // The finger is lifted after one step. Two steps make 0.04 s, still under the tap time, so the
    // shot has to come later from the running timer, without a finger down.
    gun->SetToShoot(false);
    StepFixed();
    EXPECT_EQ(gun->shots, 0) << "nothing leaves before 0.05 s";
    Step(3);
    EXPECT_FALSE(gun->shootTimer);
    EXPECT_EQ(gun->shots, 1);
    EXPECT_EQ(InFlight(gun), 1);
    EXPECT_TRUE(Trigger(p, "ShootEnd"));
    EXPECT_FALSE(Trigger(p, "Shoot"));
    EXPECT_FALSE(gun->isShooting);
    Step(20);
    EXPECT_EQ(gun->shots, 1) << "a tap is one shot";
}

TEST_F(WeaponMetricsTest, TheFifthShotOverheatsAndHeldFireComesBackThroughANewTap) {
    PlayerController* p = Owner();
    WeaponMetrics* gun = HeldGun(p, 1200, 30);
    gun->maxShotsBeforeOverheat = 5;
    gun->SetToShoot(true);
    // The step limit ends the loop if the gun never reaches five shots, so the test fails at the
    // checks below and does not hang.
    int steps = 0;
    while (gun->shots < 5 && steps < 100) {
        StepFixed();
        ++steps;
    }
    StepFixed();
    EXPECT_TRUE(gun->isOverheated);
    EXPECT_FALSE(gun->isShooting) << "overheating ends continuous fire";
    EXPECT_FALSE(p->isShooting);

    // 3 s of blocked fire; the count does not decay.
    for (int i = 0; i < 148; ++i) StepFixed();
    // 148 steps of 0.02 s are 2.96 s, just short of the 3 s block, so the gun is still hot.
    EXPECT_TRUE(gun->isOverheated);
    EXPECT_EQ(gun->shots, 5);
    bool tapped = false;
    // The tap timer runs for a few steps only, so it is sampled after each step and remembered. A
    // count of 1 ends the loop: cooling put the count back to zero and the first new shot raised
    // it.
    for (int i = 0; i < 10 && gun->shots != 1; ++i) {
        StepFixed();
        tapped = tapped || gun->shootTimer;
    }
    EXPECT_FALSE(gun->isOverheated);
    EXPECT_TRUE(tapped) << "fire resumes through the tap timer";
    EXPECT_EQ(gun->shots, 1);

    gun->maxShotsBeforeOverheat = 0;
    // The count stands at 1 here and CoolDown clears it, so the zero below shows that thirty steps
    // of held fire add nothing when the limit is 0.
    gun->CoolDown();
    HoldFire(gun, 30);
    EXPECT_EQ(gun->shots, 0) << "a gun that never overheats counts nothing";
    EXPECT_FALSE(gun->isOverheated);
}

TEST_F(WeaponMetricsTest, NothingFiresInTheAirOffABalloonOrDuringASwap) {
    struct Hold {
        const char* name;
        bool inAir;
        bool onBalloon;
        bool swapping;
        bool fires;
    };
    // The balloon case sets `isInAir` as well, which shows that being on a balloon lifts the
    // airborne block.
    for (const Hold h : {Hold{"airborne", true, false, false, false}, Hold{"on a balloon", true, true, false, true},
                         Hold{"swapping", false, false, true, false}}) {
        SCOPED_TRACE(h.name);
        TearDown();
        SetUp();
        PlayerController* p = Owner();
        WeaponMetrics* gun = HeldGun(p);
        gun->maxShotsBeforeOverheat = 100;
        p->isInAir = h.inAir;
        p->SetIsOnBalloon(h.onBalloon);
        inventory->swappingWeapon = h.swapping;
        inventory->_weaponSwapTimer = 1000.0f; // the lock holds through the test
        HoldFire(gun, 20);
        EXPECT_EQ(gun->shots > 0, h.fires);
        // After twenty steps no tap may be pending: the blocked cases never keep one running, and
        // the firing case is long past its own.
        EXPECT_EQ(gun->shootTimer, false);
    }

    // Landing with the finger held starts again with a tap.
    TearDown();
    SetUp();
    PlayerController* p = Owner();
    WeaponMetrics* gun = HeldGun(p);
    gun->maxShotsBeforeOverheat = 100;
    // Ten steps carry the gun past the tap and into continuous fire, the state that leaving the
    // ground has to end.
    HoldFire(gun, 10);
    ASSERT_TRUE(gun->isShooting);
    p->isInAir = true;
    StepFixed();
    EXPECT_FALSE(gun->isShooting);
    // HoldFire left the finger down and there is no new press after landing, so the gun has to
    // start the tap timer by itself.
    p->isInAir = false;
    bool tapped = false;
    for (int i = 0; i < 10 && !tapped; ++i) {
        StepFixed();
        tapped = gun->shootTimer;
    }
    EXPECT_TRUE(tapped);
}

TEST_F(WeaponMetricsTest, TheTargetIsTheNearestLivingVisibleEnemyInTheCone) {
    // `First` stands for some target being found. Where two enemies are placed, the name check
    // further down decides which one is right, and in the nearer-of-two case that is the second
    // one placed.
    enum class Expect { First, None };
    struct TargetCase {
        const char* name;
        std::function<void()> place;
        Expect expect;
    };
    // The limits are bracketed from both sides: distances of 4 and 11 around the radius of 10, and
    // angles of 49 and 51 degrees around a cone that reaches 50 degrees from the axis.
    const std::vector<TargetCase> cases = {
        {"in range",
         [this] {
             Enemy({4.0f, 0.0f});
         },
         Expect::First},
        {"outside radius 10",
         [this] {
             Enemy({11.0f, -1.0f});
         },
         Expect::None},
        {"just inside the cone", [this] { Enemy(AtAngle(49.0f)); }, Expect::First},
        {"just outside the cone", [this] { Enemy(AtAngle(51.0f)); }, Expect::None},
        {"behind the player",
         [this] {
             Enemy({-4.0f, -1.0f});
         },
         Expect::None},
        {"behind a wall",
         [this] {
             Enemy({5.0f, 0.0f});
             Wall({2.0f, 0.0f});
         },
         Expect::None},
        {"dead",
         [this] {
             Enemy({4.0f, 0.0f})->isDead = true;
         },
         Expect::None},
        {"no enemy component",
         [this] {
             Dummy({4.0f, 0.0f});
         },
         Expect::First},
        {"nearer of two",
         [this] {
             Enemy({6.0f, 0.0f}, "Far");
             Enemy({3.0f, 0.0f}, "Near");
         },
         Expect::First},
        {"a tie keeps the first found",
         [this] {
             Enemy({4.0f, 1.0f}, "First");
             Enemy({4.0f, -1.0f}, "Second");
         },
         Expect::First},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        WeaponMetrics* gun = HeldGun(Owner());
        gun->useTargetTrack = true;
        c.place();
        Step();
        engine::Transform* target = gun->SetTargetEnemy();
        // The search also stores its result, including a null one, so a failed search clears the
        // earlier target.
        EXPECT_EQ(gun->closestTarget.Get(), target);
        if (c.expect == Expect::None) {
            EXPECT_EQ(target, nullptr);
            continue;
        }
        ASSERT_NE(target, nullptr);
        const std::string name = c.name;
        // These strings must match the case names in the table; a case renamed there alone would
        // skip its name check here.
        if (name == "nearer of two") {
            EXPECT_EQ(target->gameObject->name, "Near");
        } else if (name == "a tie keeps the first found") {
            EXPECT_EQ(target->gameObject->name, "First");
        }
    }

    // Without target tracking nothing is searched, and the last result stays.
    TearDown();
    SetUp();
    WeaponMetrics* gun = HeldGun(Owner());
    gun->useTargetTrack = false;
    // Filled in by hand to show that the call returns null yet leaves the field as it was. With
    // tracking off, the return value and `closestTarget` may therefore differ.
    gun->closestTarget = Enemy({4.0f, 0.0f})->transform;
    EXPECT_EQ(gun->SetTargetEnemy(), nullptr);
    EXPECT_NE(gun->closestTarget.Get(), nullptr);
}

TEST_F(WeaponMetricsTest, ALockedTargetSetsTheShootAngleAndTheAngleInputWaits) {
    struct AngleCase {
        float degrees;
        float shootAngle;
    };
    // The angle falls evenly by 0.17 per degree from 8.25: 25 degrees gives 8.25 - 4.25 = 4.0, and
    // 50 degrees gives 8.25 - 8.5 = -0.25.
    for (const AngleCase c : {AngleCase{0.0f, 8.25f}, AngleCase{25.0f, 4.0f}, AngleCase{50.0f, -0.25f}}) {
        SCOPED_TRACE(c.degrees);
        TearDown();
        SetUp();
        WeaponMetrics* gun = HeldGun(Owner());
        TestEnemy* enemy = Enemy(AtAngle(c.degrees));
        Step();
        // The lock is set directly, without a press or a search, so that WeaponRotation is tested
        // by itself.
        gun->enemyTargetReference = enemy->transform;
        gun->WeaponRotation();
        EXPECT_NEAR(gun->shootAngle, c.shootAngle, 1e-3f);
        if (!gun->enemyTargetReference) continue; // the cone's very edge may let go
        gun->SetShootAngle(2.0f);
        EXPECT_NEAR(gun->shootAngle, c.shootAngle, 1e-3f) << "ignored while locked";
    }

    // Without a lock the input aims; a press locks what the last search found.
    TearDown();
    SetUp();
    WeaponMetrics* gun = HeldGun(Owner());
    gun->useTargetTrack = true;
    gun->SetShootAngle(2.0f);
    EXPECT_FLOAT_EQ(gun->shootAngle, 2.0f);
    TestEnemy* enemy = Enemy({4.0f, 0.0f});
    // The step runs the search that fills `closestTarget`. It has to come before the press, which
    // otherwise would find nothing to lock.
    StepFixed();
    gun->SetToShoot(true);
    EXPECT_EQ(gun->enemyTargetReference.Get(), enemy->transform);
    enemy->isDead = true;
    StepFixed();
    EXPECT_EQ(gun->enemyTargetReference.Get(), nullptr) << "a dead target is let go";
}

TEST_F(WeaponMetricsTest, ALockedShotGoesThroughTheMiddleOfTheTargetsCollider) {
    // Fliers and the slime have their pivot at their middle: a point above it passes over them.
    struct AimCase {
        const char* name;
        Vector2 at;
        Vector2 offset;
        bool collider;
        Vector2 aim;
    };
    // With a collider the aim is the target's position plus the collider's offset, so (4, 0) with
    // offset (0, 0.8) gives (4, 0.8). Without one it is the position raised by 1.
    for (const AimCase c : {AimCase{"a small flier level with the gun", {4.0f, 0.1f}, {}, true, {4.0f, 0.1f}},
                            AimCase{"a small flier above", {3.0f, 3.0f}, {}, true, {3.0f, 3.0f}},
                            AimCase{"a collider off its pivot", {4.0f, 0.0f}, {0.0f, 0.8f}, true, {4.0f, 0.8f}},
                            AimCase{"no collider: a body's height up", {4.0f, 0.0f}, {}, false, {4.0f, 1.0f}}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        WeaponMetrics* gun = HeldGun(Owner());
        GameObject* target = Create("Target");
        target->layer = Layer("MonsterFlyingObject");
        target->transform->SetPosition({c.at.x, c.at.y, 0.0f});
        if (c.collider) {
            auto* circle = target->AddComponent<engine::CircleCollider2D>();
            circle->radius = 0.5f;
            circle->offset = c.offset;
        }
        Step();
        gun->enemyTargetReference = target->transform;
        gun->SetBulletSpawnpointPosition();
        // Position and direction are read after SetBulletSpawnpointPosition, because the line of
        // fire has to be taken from the muzzle as that call leaves it.
        const engine::Vector3 muzzle = gun->bulletSpawnpoint->GetPosition();
        const Vector2 along = Vector2(gun->bulletSpawnpoint->GetForward().x, gun->bulletSpawnpoint->GetForward().y);
        const Vector2 toAim = c.aim - Vector2(muzzle.x, muzzle.y);
        // This 2D cross product is zero when the aim point lies on the line of fire. For a unit
        // direction it equals the distance from that line, so the tolerance is in world units. It
        // would accept a shot in the opposite direction too, which the dot product below rules
        // out.
        EXPECT_NEAR(along.x * toAim.y - along.y * toAim.x, 0.0f, 1e-3f) << "the aim point is on the line of fire";
        EXPECT_GT(along.x * toAim.x + along.y * toAim.y, 0.0f) << "ahead of the muzzle";
    }
}

TEST_F(WeaponMetricsTest, AMuzzleInsideAWallDropsTheShotUntilItIsClear) {
    WeaponMetrics* gun = HeldGun(Owner());
    gun->maxShotsBeforeOverheat = 100;
    GameObject* wall = Wall({1.5f, 0.0f});
    Step();
    // A dropped shot must cost nothing: no bullet, no count and no delay. The next successful call
    // is therefore counted as the first shot.
    EXPECT_EQ(gun->Fire(), nullptr);
    EXPECT_FALSE(gun->weaponFired) << "no delay";
    EXPECT_EQ(gun->shots, 0) << "no count";
    EXPECT_EQ(InFlight(gun), 0);
    wall->transform->SetPosition({20.0f, 0.0f, 0.0f});
    // No step runs between moving the wall and this call, so the muzzle check has to see the new
    // position at once.
    EXPECT_NE(gun->Fire(), nullptr);
    EXPECT_EQ(gun->shots, 1);
}

TEST_F(WeaponMetricsTest, AnEmptyPoolLogsAndTheShotStillCounts) {
    WeaponMetrics* gun = HeldGun(Owner(), 600, 30);
    gun->maxShotsBeforeOverheat = 100;
    // The calls follow one another without a step, so no bullet has time to return and the pool of
    // 30 runs dry. Fire itself does not wait for the firing rate; that happens before it is
    // called.
    for (int i = 0; i < 30; ++i) ASSERT_NE(gun->Fire(), nullptr) << i;
    EXPECT_EQ(Count("Not enough bullets in pool"), 0);
    EXPECT_EQ(gun->Fire(), nullptr);
    EXPECT_EQ(Count("Not enough bullets in pool"), 1);
    // Thirty shots with a bullet and one without make 31: the count and the delay apply even when
    // the pool has nothing to give.
    EXPECT_EQ(gun->shots, 31);
    EXPECT_TRUE(gun->weaponFired);
}

TEST_F(WeaponMetricsTest, ConstantModeKeepsOneHitEffectWhereTheMuzzleRayLands) {
    PlayerController* p = Owner();
    WeaponMetrics* gun = HeldGun(p);
    gun->bulletHitVFXMode = WeaponMetrics::VFXMode::CONSTANT;
    gun->bulletPrefab = nullptr;
    // The wall is one unit wide, so its near face is at x = 2.0, too close to the muzzle for an
    // effect.
    GameObject* wall = Wall({2.5f, 0.0f});
    Step();
    gun->Fire();
    EXPECT_EQ(gun->onBulletHitVFXInstance.Get(), nullptr) << "a hit within 2 of the muzzle shows none";

    // The owner's own collider in front of the muzzle never gets one.
    wall->transform->SetPosition({30.0f, 0.0f, 0.0f});
    GameObject* shield = Create("Shield");
    shield->transform->SetParent(p->transform, false);
    // Six units away is well past the minimum distance of 2, so if no effect appears, the reason
    // is that the collider belongs to the owner.
    shield->transform->SetLocalPosition({6.0f, 0.0f, 0.0f});
    shield->AddComponent<engine::BoxCollider2D>()->size = Vector2(1.0f, 4.0f);
    gun->Fire();
    EXPECT_EQ(gun->onBulletHitVFXInstance.Get(), nullptr);

    engine::Object::Destroy(shield);
    // The step lets the destruction take effect, so that the shield no longer stops the next ray.
    Step();
    wall->transform->SetPosition({8.0f, 0.0f, 0.0f});
    gun->Fire();
    ASSERT_NE(gun->onBulletHitVFXInstance.Get(), nullptr);
    GameObject* first = gun->onBulletHitVFXInstance.Get();
    // The ray ends on the near face of the wall: 8 - 0.5 = 7.5, and after the move 6 - 0.5 = 5.5.
    EXPECT_NEAR(first->transform->GetPosition().x, 7.5f, 1e-3f);
    wall->transform->SetPosition({6.0f, 0.0f, 0.0f});
    gun->Fire();
    EXPECT_EQ(gun->onBulletHitVFXInstance.Get(), first) << "one persistent effect, moved";
    EXPECT_NEAR(first->transform->GetPosition().x, 5.5f, 1e-3f);
}

TEST_F(WeaponMetricsTest, ASwapMidTapLeavesAWorkingGunAndLosesNoHitEffect) {
    WeaponMetrics* gun = HeldGun(Owner());
    gun->maxShotsBeforeOverheat = 100;
    gun->OnBulletHitVFX({3.0f, 0.0f}, engine::Quaternion::identity);
    ASSERT_EQ(ShownHitEffects(gun), 1);
    gun->SetToShoot(true);
    StepFixed();
    ASSERT_TRUE(gun->shootTimer);

    // Deactivating the object cuts off its timed work, both the tap timer and the delayed return
    // of the hit effect. The gun has to reset its state and hand the effect back at this point,
    // since nothing would do so later.
    gun->gameObject->SetActive(false);
    EXPECT_FALSE(gun->shootTimer);
    EXPECT_FALSE(gun->isFingerDown());
    EXPECT_EQ(ShownHitEffects(gun), 0) << "the effect whose return was cut is back in its pool";
    gun->OnBulletHitVFX({3.0f, 0.0f}, engine::Quaternion::identity);
    EXPECT_EQ(ShownHitEffects(gun), 0) << "a hidden gun shows no late hits it could not take back";

    gun->gameObject->SetActive(true);
    // Hiding the gun cleared the finger state, so this new press has to start the firing again
    // from the tap.
    HoldFire(gun, 20);
    EXPECT_GT(gun->shots, 0) << "the gun fires again";
}

} // namespace
} // namespace weapontest
