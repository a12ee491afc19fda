/*
 * Drives the weapon effects directly and reads the result off health, speed, velocity and particle
 * state. A test arms an owner with a gun carrying one effect, adds targets and steps so that they
 * start. It then either hands a bullet its trigger contact by hand or calls the effect's shot, so
 * no bullet has to fly to its target. The tests that loop over cases tear the world down and set
 * it up again when a case needs fresh objects, which leaves older pointers, the shared owner
 * included, dead until the gun is armed again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "WeaponWorld.hpp"
#include "combat/weapons/EffectBlender.hpp"
#include "combat/weapons/EffectFlamethrower.hpp"
#include "combat/weapons/EffectGatlingGun.hpp"
#include "combat/weapons/EffectIceGun.hpp"
#include "combat/weapons/EffectNormal.hpp"
#include "combat/weapons/EffectRayGun.hpp"
#include "combat/weapons/EffectRifle.hpp"
#include "combat/weapons/EffectRocketLauncher.hpp"
#include "combat/weapons/EffectShotgun.hpp"
#include "engine/Quaternion.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace weapontest {
namespace {

using namespace Tallowick::Wrenfall;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Default numbers the expectations rest on: a bullet takes 5 of 100 health, an enemy moves at 10
// and a player runs at 6.
class EffectsTest : public WeaponWorld {
protected:
    // Null until Armed runs. It belongs to the current world, so after a TearDown it must not be
    // used before the next Armed.
    PlayerController* owner = nullptr;

    // The owner at the origin holding a gun with `Effect`, started.
    template <class Effect>
    WeaponMetrics* Armed() {
        // Replaces the shared owner, so a second call within one test would lose track of the
        // first player.
        owner = Player({0.0f, 0.0f});
        WeaponMetrics* gun = Gun<Effect>(owner);
        Step();
        return gun;
    }
    // A bullet of the gun at (5, 5) flying along +x, touching `target`.
    static void Hit(WeaponMetrics* gun, engine::Component* target) {
        // Where the bullet stands does not decide whom it hits, because the contact is delivered
        // by the call below and not by physics.
        BulletDestroy* bullet = Shot(gun, {5.0f, 5.0f});
        // The heading matters to effects that push along the shot: the rifle test expects a
        // velocity of (5, 0) from it.
        bullet->transform->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        bullet->OnTriggerEnter2D(ColliderOf(target));
    }
    // A muzzle effect for the gun, as the weapon swap hands it over.
    engine::ParticleSystem* Muzzle(WeaponMetrics* gun) {
        GameObject* go = Create("Muzzle");
        go->transform->SetParent(gun->gameObject->transform, false);
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        // With automatic play off, a playing system means that the effect or the test itself
        // started it.
        ps->main.playOnAwake = false;
        gun->SetOnShootVFX(ps);
        return ps;
    }
};

// The slow is a half: 10 becomes 5 for the enemy and 6 becomes 3 for the other player. The owner,
// who is not hit, stays at 6 as the control.
TEST_F(EffectsTest, BlenderSlowsTheEnemyAndAnotherPlayerForASecond) {
    WeaponMetrics* gun = Armed<EffectBlender>();
    TestEnemy* enemy = Enemy({8.0f, 0.0f});
    PlayerController* other = Player({-8.0f, 0.0f});
    Step();
    Hit(gun, enemy);
    Hit(gun, other);
    EXPECT_FLOAT_EQ(enemy->slowAmount, 0.5f);
    EXPECT_FLOAT_EQ(enemy->enemyMovementSpeed, 5.0f);
    EXPECT_FLOAT_EQ(other->GetSetRunSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(owner->GetSetRunSpeed(), 6.0f);
    // Just past the one second of slowing, so both speeds must be back at their starting values.
    Pump().StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(enemy->enemyMovementSpeed, 10.0f);
    EXPECT_FLOAT_EQ(other->GetSetRunSpeed(), 6.0f);
}

// The player takes two hits of 5, giving 90, and the flame's one is logged as having no attacker.
// The enemy also ends at 90, but its second 5 is spread over the burning time.
TEST_F(EffectsTest, FlamethrowerBurnsTheEnemyAndScorchesAnotherPlayerWithoutAttacker) {
    WeaponMetrics* gun = Armed<EffectFlamethrower>();
    TestEnemy* enemy = Enemy({8.0f, 0.0f});
    PlayerController* other = Player({-8.0f, 0.0f});
    Step();
    Hit(gun, enemy);
    EXPECT_TRUE(enemy->onFire);
    Hit(gun, other);
    EXPECT_FLOAT_EQ(other->health, 90.0f) << "the bullet, then the flame";
    // Exactly one message: the bullet's own damage does name its attacker.
    EXPECT_EQ(Count("No Attacker passed into TakeDamage method"), 1);
    Pump().StepSeconds(3.1f);
    EXPECT_FALSE(enemy->onFire);
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 90.0f) << "the bullet, then 3 s of burning for the bullet damage";
}

TEST_F(EffectsTest, RiflePushesALivingEnemyAlongTheShot) {
    WeaponMetrics* gun = Armed<EffectRifle>();
    TestEnemy* alive = Enemy({8.0f, 0.0f});
    TestEnemy* dead = Enemy({8.0f, 3.0f});
    Step();
    // Killed after the step that starts it and before the shot, so the bullet meets an enemy that
    // is already dead.
    dead->EnemyDeath();
    Hit(gun, alive);
    Hit(gun, dead);
    // Read without another step, so that neither movement nor physics can change the velocity the
    // push gave.
    EXPECT_EQ(alive->GetEnemyRigidbodyReference()->velocity, Vector2(5.0f, 0.0f));
    EXPECT_EQ(dead->GetEnemyRigidbodyReference()->velocity, Vector2(0.0f, 0.0f));
}

TEST_F(EffectsTest, IceAndRayGunsLeaveAnotherPlayerWithTheBulletDamageOnly) {
    for (bool ray : {false, true}) {
        SCOPED_TRACE(ray ? "ray gun" : "ice gun");
        // The fixture has already set up a world, so it is torn down first. The loop ends with a
        // world standing for the fixture's final TearDown.
        TearDown();
        SetUp();
        WeaponMetrics* gun = ray ? Armed<EffectRayGun>() : Armed<EffectIceGun>();
        PlayerController* other = Player({8.0f, 0.0f});
        Step();
        Hit(gun, other);
        // About as long as the ray gun's four doses take on an enemy, so lingering damage to the
        // player would show as less than 95.
        Pump().StepSeconds(3.5f);
        EXPECT_FLOAT_EQ(other->health, 95.0f);
    }
}

// With a damage of 20 the splash is 6. The direct target takes both, 100 - 20 - 6 = 74, while
// those 3 and 4 away take the same 6 and the one 7 away takes none.
TEST_F(EffectsTest, ARocketHitsItsTargetThenSplashesEveryoneButItsOwner) {
    WeaponMetrics* gun = Armed<EffectRocketLauncher>();
    gun->bulletDamage = 20.0f;
    // As close to the blast at (5, 0) as the other player, 3 units, so the owner is spared for
    // being the owner and not for the distance.
    owner->transform->SetPosition({2.0f, 0.0f, 0.0f});
    TestEnemy* direct = Enemy({5.0f, 0.0f});
    TestEnemy* near = Enemy({9.0f, 0.0f});
    TestEnemy* far = Enemy({12.0f, 0.0f});
    PlayerController* other = Player({5.0f, 3.0f});
    Step();

    BulletDestroy* rocket = Shot(gun, {5.0f, 0.0f});
    rocket->OnTriggerEnter2D(ColliderOf(direct));
    EXPECT_FLOAT_EQ(direct->enemyCurrentHealth, 74.0f);
    EXPECT_FLOAT_EQ(near->enemyCurrentHealth, 94.0f);
    EXPECT_FLOAT_EQ(far->enemyCurrentHealth, 100.0f);
    EXPECT_FLOAT_EQ(other->health, 94.0f);
    EXPECT_FLOAT_EQ(owner->health, 100.0f);
}

// One arrangement of enemy and obstacles in front of the shotgun, with the expected outcome.
struct ConeCase {
    const char* name;
    Vector2 enemyAt;
    // Empty means that no wall is built.
    std::optional<Vector2> wallAt;
    // A small block around the muzzle, which the aim passes by.
    bool blockAtMuzzle;
    // The enemy is killed before the blast.
    bool dead;
    // Whether the blast is expected to take its 5 health.
    bool hurt;
};

TEST_F(EffectsTest, AShotgunBlastHitsTheLivingInItsConeWithinRangeAndNotBehindWalls) {
    // The owner at the origin aims level along +x; a target is aimed at 1 above its position.
    const float inside = 5.0f * std::tan(28.0f * 3.14159265f / 180.0f) - 1.0f;
    // The two angles bracket the cone's edge between 28 and 32 degrees. At 5 units away they give
    // aim heights of 2.66 and 3.12, so the enemies stand 1 lower, at y 1.66 and 2.12.
    const float outside = 5.0f * std::tan(32.0f * 3.14159265f / 180.0f) - 1.0f;
    const std::vector<ConeCase> cases = {
        {"straight ahead", {5.0f, -1.0f}, std::nullopt, false, false, true},
        {"just inside the cone", {5.0f, inside}, std::nullopt, false, false, true},
        {"just outside the cone", {5.0f, outside}, std::nullopt, false, false, false},
        {"behind the player", {-5.0f, -1.0f}, std::nullopt, false, false, false},
        {"beyond the range", {9.0f, -1.0f}, std::nullopt, false, false, false},
        {"behind a wall", {5.0f, -1.0f}, Vector2(3.0f, 0.0f), false, false, false},
        {"dead", {5.0f, -1.0f}, std::nullopt, false, true, false},
        {"clear of the block", {5.0f, -1.5f}, std::nullopt, false, false, true},
        {"muzzle in a wall", {5.0f, -1.5f}, std::nullopt, true, false, false},
    };
    for (const ConeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        WeaponMetrics* gun = Armed<EffectShotgun>();
        // Leaves the enemies 5 away within range and puts the one at x 9 beyond it.
        gun->maxBulletDistance = 8.0f;
        TestEnemy* enemy = Enemy(c.enemyAt);
        if (c.wallAt) Wall(*c.wallAt);
        if (c.blockAtMuzzle) {
            GameObject* block = Create("Block");
            block->layer = Layer("3DObject");
            // The block spans x 1.2 to 1.6 and y -0.1 to 0.3. A line from the origin to the aim
            // point (5, -0.5) is at y -0.12 where the block begins, just under it. The row without
            // the block proves that this enemy can otherwise be hit.
            block->transform->SetPosition({1.4f, 0.1f, 0.0f});
            block->AddComponent<engine::BoxCollider2D>()->size = Vector2(0.4f, 0.4f);
        }
        Step();
        if (c.dead) enemy->EnemyDeath();
        // Content raises the blast by name.
        ASSERT_TRUE(EffectOf<EffectShotgun>(gun)->CallOperation("OnShoot"));
        // Death leaves the health at 100, so the same check also shows that a dead enemy takes no
        // damage.
        EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, c.hurt ? 95.0f : 100.0f);
        EXPECT_FLOAT_EQ(owner->health, 100.0f);
    }
}

TEST_F(EffectsTest, AShotgunBlastHurtsAnotherPlayerInTheCone) {
    WeaponMetrics* gun = Armed<EffectShotgun>();
    PlayerController* other = Player({5.0f, -1.0f});
    Step();
    EffectOf<EffectShotgun>(gun)->OnShoot();
    EXPECT_FLOAT_EQ(other->health, 95.0f);
    EXPECT_TRUE(gun->weaponFired) << "the blast is a shot of the gun";
}

// With a bullet damage of 9 a dose is 3, the first falling together with the hit. Three enemies
// are followed: one takes the full course, one is destroyed during it and one has its gun put
// away.
TEST_F(EffectsTest, RayGunRadiationHitsFourTimesAndEndsWithTheEnemyOrTheGun) {
    WeaponMetrics* gun = Armed<EffectRayGun>();
    gun->bulletDamage = 9.0f;
    TestEnemy* enemy = Enemy({8.0f, 0.0f});
    TestEnemy* doomed = Enemy({8.0f, 3.0f});
    TestEnemy* cut = Enemy({8.0f, 6.0f});
    Step();
    const float frame = 1.0f / 60.0f;
    Hit(gun, enemy);
    Hit(gun, doomed);
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 100.0f - 9.0f - 3.0f) << "the bullet, then the first dose at once";
    Pump().StepSeconds(1.5f, frame);
    // Destroyed in the middle of its radiation: the remaining doses must end quietly, which the
    // search for exceptions in the log checks.
    engine::Object::Destroy(doomed->gameObject);
    Step(1, frame);
    Pump().StepSeconds(2.0f, frame);
    // Four doses and no fifth: 100 - 9 - 12 = 79.
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 100.0f - 9.0f - 4 * 3.0f);
    for (const std::string& line : Log().Texts()) EXPECT_EQ(line.find("Exception"), std::string::npos) << line;

    // Putting the gun away ends its radiation.
    Hit(gun, cut);
    gun->gameObject->SetActive(false);
    Pump().StepSeconds(3.5f, frame);
    // Stays at 88, since the first dose came with the hit and the other three never follow.
    EXPECT_FLOAT_EQ(cut->enemyCurrentHealth, 100.0f - 9.0f - 3.0f);
}

// One attacker position against one facing of the owner. An unflipped owner faces +x, and a
// multiplier of 1 means no softening.
struct SideCase {
    bool flipped;
    float attackerX;
    float multiplier;
};

TEST_F(EffectsTest, NormalGunsSoftenHitsFromTheSideTheOwnerFaces) {
    WeaponMetrics* gun = Armed<EffectNormal>();
    // Standing off the origin makes the last row telling: an attacker at x 2 is level with the
    // owner and so on neither side, though it is to the right of the world's origin.
    owner->transform->SetPosition({2.0f, 0.0f, 0.0f});
    auto* effect = EffectOf<EffectNormal>(gun);
    const std::vector<SideCase> cases = {
        {false, 5.0f, 0.9f}, {false, -1.0f, 1.0f}, {true, -1.0f, 0.9f}, {true, 5.0f, 1.0f}, {false, 2.0f, 1.0f},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flipped " << c.flipped << ", attacker at " << c.attackerX);
        owner->SetIsFlipped(c.flipped);
        float amount = 10.0f;
        EXPECT_FLOAT_EQ(effect->GetDamageMultiplier({c.attackerX, 7.0f, 0.0f}, amount), c.multiplier);
        // The softening is given by the return value alone; the amount passed in comes back
        // unchanged.
        EXPECT_FLOAT_EQ(amount, 10.0f);
    }
}

TEST_F(EffectsTest, TheFlameLeavesAtTheRunningSpeedButNeverSlowerThanFour) {
    WeaponMetrics* gun = Armed<EffectFlamethrower>();
    auto* effect = EffectOf<EffectFlamethrower>(gun);
    engine::ParticleSystem* flame = Muzzle(gun);
    effect->SetOnHitVFX(flame);

    // Running left counts as speed 7, not -7, so the direction of the run does not slow the flame.
    owner->velocity = Vector3(-7.0f, 0.0f, 0.0f);
    effect->OnShoot();
    EXPECT_FLOAT_EQ(flame->main.startSpeedMultiplier, 7.0f);
    EXPECT_TRUE(flame->IsPlaying());

    owner->velocity = Vector3(1.0f, 0.0f, 0.0f);
    effect->OnShoot();
    EXPECT_FLOAT_EQ(flame->main.startSpeedMultiplier, 4.0f);

    // A muzzle in a wall fires nothing and puts the flame out.
    Wall({1.2f, 0.0f});
    // A free shot would set 9. The 4 left from the shot before shows that a blocked one does not
    // touch the speed.
    owner->velocity = Vector3(9.0f, 0.0f, 0.0f);
    effect->OnShoot();
    EXPECT_FALSE(flame->IsPlaying());
    EXPECT_FLOAT_EQ(flame->main.startSpeedMultiplier, 4.0f);
}

TEST_F(EffectsTest, BeamsFollowTheAimWhileHeldAndStopWhenTheFingerLifts) {
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind == 0 ? "flamethrower" : kind == 1 ? "ray gun" : "gatling gun");
        TearDown();
        SetUp();
        WeaponMetrics* gun = kind == 0   ? Armed<EffectFlamethrower>()
                             : kind == 1 ? Armed<EffectRayGun>()
                                         : Armed<EffectGatlingGun>();
        engine::ParticleSystem* beam = Muzzle(gun);
        // Started by hand, so the test covers keeping the beam alive and ending it, not starting
        // it.
        beam->Play();
        gun->isFingerDown(true);
        gun->shootAngle = 0.0f;
        Step();
        EXPECT_TRUE(beam->IsPlaying());
        // Checked for the flamethrower alone; the other two kinds are tested just for playing and
        // stopping.
        if (kind == 0) EXPECT_GT(gun->bulletSpawnpoint->GetPosition().y, 1.0f) << "the muzzle turned 50 degrees up";
        gun->isFingerDown(false);
        Step();
        EXPECT_FALSE(beam->IsPlaying());
    }
}

} // namespace
} // namespace weapontest
