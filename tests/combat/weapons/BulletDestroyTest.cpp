/*
 * Checks what a bullet does when it touches something: damage, the gun effect's hook, the hit
 * effect shown, and whether the bullet flies on or goes back to its pool. Most cases take a bullet
 * from the gun's pool and call its trigger handler by hand, so exactly one touch is judged without
 * physics; the firing and flame tests let the simulation make the contact. Two small subclasses
 * record what the effect and the enemy see at the moment of the hit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WeaponWorld.hpp"
#include "combat/weapons/EffectIceGun.hpp"
#include "engine/Quaternion.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace weapontest {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Counts the hits the gun's effect hears.
class RecordingEffect : public SpecialEffect {
public:
    int hits = 0;
    engine::Ref<GameObject> lastHit;
    void OnBulletHit(BulletDestroy&, GameObject& hitObject) override {
        ++hits;
        // Only the latest hit is kept; the counter tells whether there were more.
        lastHit = &hitObject;
    }
};

// Remembers how long it still had to sleep when a hit landed.
class SleepingEnemy : public TestEnemy {
public:
    std::vector<float> frozenAtHits;
    void TakeDamage(float amount, GameObject* giver) override {
        // The timer is read before the hit is passed on, so the entry shows the state in which the
        // damage arrived and not what the base class made of it.
        frozenAtHits.push_back(FrozenTimer());
        TestEnemy::TakeDamage(amount, giver);
    }
};

class BulletDestroyTest : public WeaponWorld {};

// What the bullet touches. The first two can lose health to it; the owner, the owner's gun and
// another bullet are passed through; the tagged and the layered object stand for solid scenery.
enum class Target { Enemy, OtherPlayer, Owner, OwnGun, WorldTag, SolidLayer, OtherBullet };

// One row of the table: four switches set on the gun's effect, the thing touched, and the outcome.
// The hook count and the hit effect count are separate columns because they are checked against
// different sources, the recording effect and the gun's hit pool.
struct FlagCase {
    const char* name;
    bool overrideDamage;
    bool dontDestroy;
    bool vfxOnlyOnEnemies;
    bool vfxAtCentre;
    Target target;
    float damageTaken;
    bool bulletFliesOn;
    int hooks;
    int hitEffects;
};

TEST_F(BulletDestroyTest, EffectFlagsDecideWhatATouchDoes) {
    const std::vector<FlagCase> cases = {
        {"enemy", false, false, false, false, Target::Enemy, 5, false, 1, 1},
        {"other player", false, false, false, false, Target::OtherPlayer, 5, false, 1, 1},
        {"own player", false, false, false, false, Target::Owner, 0, true, 0, 0},
        {"own gun", false, false, false, false, Target::OwnGun, 0, true, 0, 0},
        {"World tag", false, false, false, false, Target::WorldTag, 0, false, 1, 1},
        {"3DObject layer", false, false, false, false, Target::SolidLayer, 0, false, 1, 1},
        {"another bullet", false, false, false, false, Target::OtherBullet, 0, true, 0, 0},
        {"override on an enemy", true, false, false, false, Target::Enemy, 0, false, 1, 1},
        {"override on a player", true, false, false, false, Target::OtherPlayer, 0, false, 1, 1},
        {"don't destroy on an enemy", false, true, false, false, Target::Enemy, 5, true, 1, 1},
        {"don't destroy on a wall", false, true, false, false, Target::SolidLayer, 0, true, 1, 1},
        {"enemy-only effect on a wall", false, false, true, false, Target::SolidLayer, 0, false, 0, 0},
        {"enemy-only effect on an enemy", false, false, true, false, Target::Enemy, 5, false, 1, 1},
        {"centre on an enemy", false, false, false, true, Target::Enemy, 5, false, 1, 1},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh world, so health, hook counts and used pool copies of one row
        // cannot leak into the next. The fixture's own first SetUp and last TearDown still pair up
        // with these calls.
        TearDown();
        SetUp();
        PlayerController* owner = Player({0.0f, 0.0f});
        WeaponMetrics* gun = Gun<RecordingEffect>(owner);
        auto* effect = EffectOf<RecordingEffect>(gun);
        effect->overrideBulletDamage = c.overrideDamage;
        effect->dontDestroyBullets = c.dontDestroy;
        effect->onHitVFXOnlyHitEnemy = c.vfxOnlyOnEnemies;
        effect->onHitVFXAtEnemyCentre = c.vfxAtCentre;
        Step();

        BulletDestroy* bullet = Shot(gun, {5.0f, 5.0f});
        engine::Collider2D* touched = nullptr;
        float health = 0.0f;
        // Targets without health keep this default, so their loss works out as 0 - 0 = 0, which is
        // what their rows expect.
        std::function<float()> healthNow = [] { return 0.0f; };
        switch (c.target) {
            case Target::Enemy: {
                TestEnemy* enemy = Enemy({8.0f, 0.0f});
                touched = &ColliderOf(enemy);
                healthNow = [enemy] { return enemy->enemyCurrentHealth; };
                break;
            }
            case Target::OtherPlayer: {
                PlayerController* other = Player({8.0f, 0.0f});
                touched = &ColliderOf(other);
                healthNow = [other] { return other->health; };
                break;
            }
            case Target::Owner:
                touched = &ColliderOf(owner);
                healthNow = [owner] { return owner->health; };
                break;
            case Target::OwnGun:
                // The gun needs a collider of its own here, as the handler is given a collider and
                // not an object.
                touched = gun->gameObject->AddComponent<engine::BoxCollider2D>();
                break;
            case Target::WorldTag: {
                GameObject* ground = Create("Ground");
                ground->tag = "World";
                touched = ground->AddComponent<engine::BoxCollider2D>();
                break;
            }
            case Target::SolidLayer:
                touched = Wall({8.0f, 0.0f})->GetComponent<engine::Collider2D>();
                break;
            case Target::OtherBullet:
                // The second shot comes from the same gun while the first is still active, so the
                // pool hands out a different copy.
                touched = &ColliderOf(Shot(gun, {9.0f, 9.0f}));
                break;
        }
        // Health is read just before the touch, so the difference below is the damage of this one
        // call. For the plain enemy row that is 100 - 95 = 5.
        health = healthNow();
        bullet->OnTriggerEnter2D(*touched);

        EXPECT_FLOAT_EQ(health - healthNow(), c.damageTaken);
        EXPECT_EQ(bullet->gameObject->IsActiveSelf(), c.bulletFliesOn);
        EXPECT_EQ(effect->hits, c.hooks);
        if (c.hooks > 0) EXPECT_EQ(effect->lastHit.Get(), touched->gameObject);
        EXPECT_EQ(ShownHitEffects(gun), c.hitEffects);
        if (c.hitEffects > 0) {
            // The bullet sits at (5, 5) and the enemy at (8, 0), far enough apart to tell the two
            // places for the effect from each other.
            const Vector3 expected = c.vfxAtCentre ? touched->transform->GetPosition() : Vector3(5.0f, 5.0f, 0.0f);
            // The first copy in the pool is the one shown, because the world is new and this row
            // makes a single hit.
            GameObject* shown = gun->bulletHitObjectPool->GetBullets().front();
            EXPECT_EQ(shown->transform->GetPosition(), expected);
        }
    }
}

TEST_F(BulletDestroyTest, PenetrationTwoPassesTwoTargetsAndEndsOnTheThird) {
    PlayerController* owner = Player({0.0f, 0.0f});
    WeaponMetrics* gun = Gun<RecordingEffect>(owner);
    auto* effect = EffectOf<RecordingEffect>(gun);
    // The value counts targets passed through, not targets hit: with 2 the first and second touch
    // let the bullet go on and the third ends it.
    effect->penertrationValue = 2;
    Step();
    BulletDestroy* bullet = Shot(gun, {5.0f, 5.0f});
    std::vector<TestEnemy*> row = {Enemy({4.0f, 0.0f}), Enemy({6.0f, 0.0f}), Enemy({8.0f, 0.0f})};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(bullet->gameObject->IsActiveSelf()) << "before target " << i;
        // The active check above comes before the touch, so it also proves that the bullet
        // survived the previous target.
        bullet->OnTriggerEnter2D(ColliderOf(row[i]));
    }
    EXPECT_FALSE(bullet->gameObject->IsActiveSelf());
    EXPECT_EQ(effect->hits, 3) << "the hook runs for the target that ends the bullet";
    for (TestEnemy* enemy : row) EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 95.0f);
    // The bullet still names the last enemy it hit after it has gone inactive.
    EXPECT_EQ(bullet->enemeyHealth(), row[2]);

    // A new flight counts again from zero.
    BulletDestroy* again = Shot(gun, {5.0f, 5.0f});
    // The same object comes back because it is the first free copy in the pool, so any count left
    // from the last flight would show here.
    EXPECT_EQ(again, bullet);
    EXPECT_EQ(again->enemyHitCount, 0);
}

TEST_F(BulletDestroyTest, AFiredBulletHitsAnEnemyAndOneMissingEndsAtItsRange) {
    PlayerController* owner = Player({0.0f, 0.0f});
    WeaponMetrics* gun = Gun(owner);
    // The enemy at 5 lies inside this range, so the first bullet must end by hitting and not by
    // running out of distance.
    gun->maxBulletDistance = 6.0f;
    TestEnemy* enemy = Enemy({5.0f, 0.1f});
    Step();

    GameObject* bullet = gun->Fire();
    ASSERT_NE(bullet, nullptr);
    ASSERT_TRUE(Pump().StepUntil([&] { return !bullet->IsActiveSelf(); }, 50));
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 95.0f);

    // Aimed 50 degrees up it passes over the enemy and gives up 6 units from the muzzle.
    gun->shootAngle = 0.0f;
    GameObject* miss = gun->Fire();
    ASSERT_NE(miss, nullptr);
    // The starting point is noted before any step moves the bullet, and the flown distance is
    // measured from it.
    const Vector3 muzzle = miss->transform->GetPosition();
    ASSERT_TRUE(Pump().StepUntil([&] { return !miss->IsActiveSelf(); }, 100));
    // At 50 degrees the path is about 6 units up when it reaches the enemy's x of 5, so health
    // stays at the 95 left by the first shot.
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 95.0f);
    const float flown = Vector3::Distance(miss->transform->GetPosition(), muzzle);
    EXPECT_GT(flown, 6.0f);
    // The bullet moves in whole steps and ends a little beyond its range, so up to half a unit of
    // overshoot is allowed.
    EXPECT_LT(flown, 6.5f);
}

TEST_F(BulletDestroyTest, ABulletWakesAFrozenEnemyBeforeItsDamageAndAnIceHitFreezesItAgain) {
    PlayerController* owner = Player({0.0f, 0.0f});
    WeaponMetrics* rifle = Gun(owner);
    WeaponMetrics* ice = Gun<Tallowick::Wrenfall::EffectIceGun>(owner);
    GameObject* go = Create("Sleeper");
    go->layer = Layer("Monsters");
    // Without gravity the enemy stays put while the freeze and the burn run.
    go->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
    go->AddComponent<engine::BoxCollider2D>();
    auto* enemy = go->AddComponent<SleepingEnemy>();
    Step();

    // The long freeze makes sure that a timer of zero can only come from the hit, as no time
    // passes before it.
    enemy->SetFreezeLength(10.0f);
    Shot(rifle, {0.0f, 5.0f})->OnTriggerEnter2D(ColliderOf(enemy));
    ASSERT_EQ(enemy->frozenAtHits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->frozenAtHits[0], 0.0f) << "woken before the damage";
    EXPECT_TRUE(enemy->WokenUp());
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 95.0f);

    enemy->SetFreezeLength(10.0f);
    Shot(ice, {0.0f, 5.0f})->OnTriggerEnter2D(ColliderOf(enemy));
    // More than two entries are allowed, because burning may add hits of its own; the second is
    // the ice bullet's.
    ASSERT_GE(enemy->frozenAtHits.size(), 2u);
    EXPECT_FLOAT_EQ(enemy->frozenAtHits[1], 0.0f) << "the bullet's own hit wakes it first";
    // No step has run since the hit, so the timer still holds the full two seconds.
    EXPECT_FLOAT_EQ(enemy->FrozenTimer(), 2.0f) << "the ice gun freezes it again";
    EXPECT_TRUE(enemy->onFire) << "and burns it with the bullet damage over the freeze";
    Pump().StepSeconds(2.2f);
    // The ice bullet took 5 from 95 and the burn another 5 during the two seconds, which leaves
    // 85. The 2.2 seconds run just past the end of both.
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 85.0f);
    EXPECT_FALSE(enemy->onFire);
}

TEST_F(BulletDestroyTest, ParticlesOfABulletInTheMuzzleEffectHitLikeItsTrigger) {
    PlayerController* owner = Player({0.0f, 0.0f});
    // The gun gets no bullet template, so the damage below can only come from the flame.
    WeaponMetrics* gun = Gun<RecordingEffect>(owner, nullptr);
    TestEnemy* enemy = Enemy({3.0f, 0.0f});
    GameObject* flame = Create("Flame");
    flame->transform->SetParent(gun->gameObject->transform, false);
    // A quarter turn about the vertical axis points the emitter's forward direction along positive
    // x, towards the enemy.
    flame->transform->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto* particles = flame->AddComponent<engine::ParticleSystem>();
    // Nothing is emitted on its own, so the single particle below accounts for the single hit
    // expected.
    particles->main.playOnAwake = false;
    particles->main.startSpeed = 20.0f;
    particles->collision.enabled = true;
    flame->AddComponent<BulletDestroy>();
    // The flame's bullet is a child of the gun and does not come from a pool; the gun has to be
    // given the effect before the step that starts everything.
    gun->SetOnShootVFX(particles);
    Step();

    particles->Emit(1);
    // Ten steps of 0.02 s at speed 20 carry the particle 4 units, enough to reach the enemy at 3.
    Step(10);
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 95.0f);
    EXPECT_EQ(EffectOf<RecordingEffect>(gun)->hits, 1);
    EXPECT_EQ(owner->health, 100.0f) << "the holder does not stop its own flame";
}

} // namespace
} // namespace weapontest
