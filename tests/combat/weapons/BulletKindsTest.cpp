/*
 * Tests the bullets that add behaviour to the plain one: grenades with a fuse, a bounce count and
 * a blast, bullets whose trails are hidden at first, and rockets with a push of their own. The
 * grenade fixture builds one launcher over a ground and lets tests throw from its pool; the other
 * tests build their guns from templates they alter first. Times are counted in steps of 0.02 s,
 * and since bullets are reused, several checks look at what one flight leaves behind for the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "WeaponWorld.hpp"
#include "combat/weapons/BlenderBullet.hpp"
#include "combat/weapons/EffectGrenadeLauncher.hpp"
#include "combat/weapons/GrenadeBullet.hpp"
#include "combat/weapons/PirateCannonBullet.hpp"
#include "combat/weapons/TrackingBullet.hpp"
#include "engine/Quaternion.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/resources/Resources.hpp"

namespace weapontest {
namespace {

using namespace Tallowick::Wrenfall;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Counts every hit on any enemy of its kind, so a blast is seen after its enemies are gone.
class CountingEnemy : public TestEnemy {
public:
    // The counter is shared by all instances and outlives them and the test, so the fixture's
    // SetUp sets it back to zero.
    static inline int hits = 0;
    void TakeDamage(float amount, GameObject* giver) override {
        ++hits;
        TestEnemy::TakeDamage(amount, giver);
    }
};

class GrenadeTest : public WeaponWorld {
protected:
    PlayerController* owner = nullptr;
    WeaponMetrics* launcher = nullptr;

    void SetUp() override {
        // The base world comes first, because the ground, the player and the gun are created in
        // it.
        WeaponWorld::SetUp();
        CountingEnemy::hits = 0;
        Ground();
        owner = Player({0.0f, 0.0f});
        // Stored inactive, as the launcher's content stores it.
        launcher = Gun<EffectGrenadeLauncher>(owner, BulletTemplate("GrenadeBullet", false));
        launcher->bulletDamage = 20.0f;
        // A template with nothing but a name is enough: its copy appears as "Blast(Clone)", which
        // the tests can search for.
        auto blast = std::make_shared<engine::ObjectTemplate>();
        blast->root = {{"name", "Blast"}};
        // The pool was filled when the gun was made, so the blast has to be set on each existing
        // copy.
        for (GameObject* grenade : launcher->bulletObjectPool->GetBullets()) {
            grenade->GetComponent<GrenadeBullet>()->particleExplosion = blast;
        }
    }
    // The cast holds because the launcher's pool is made from the GrenadeBullet template alone.
    GrenadeBullet* Throw(Vector2 at) { return static_cast<GrenadeBullet*>(Shot(launcher, at)); }
    CountingEnemy* Counting(Vector2 at) {
        GameObject* go = Create("Enemy");
        go->layer = Layer("Monsters");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
        go->AddComponent<engine::BoxCollider2D>();
        return go->AddComponent<CountingEnemy>();
    }
};

TEST_F(GrenadeTest, TheFuseBlowsUpEveryoneWithinFiveTheThrowerTooAndCoolsTheLauncher) {
    // From the throw at 2 the near enemy's edge is 3.5 away and the far one's 5.5, which puts them
    // on either side of the radius of 5. The thrower at 0 is inside as well.
    TestEnemy* near = Enemy({6.0f, 0.0f});
    TestEnemy* far = Enemy({8.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(near->enemyCurrentHealth, 100.0f) << "filling the pool blew nothing up";
    launcher->isOverheated = true;
    launcher->shots = 5;
    // The cooldown is set far longer than the run, so the heat and the shot count are cleared by
    // the explosion and not by waiting.
    launcher->timeToCooldown = 100.0f;

    GrenadeBullet* grenade = Throw({2.0f, 0.0f});
    // The two waits stop at 4.9 and 5.1 s, just before and just after the fuse of 5 s.
    Pump().StepSeconds(4.9f);
    EXPECT_TRUE(grenade->gameObject->IsActiveSelf());
    Pump().StepSeconds(0.2f);
    EXPECT_FALSE(grenade->gameObject->IsActiveSelf());
    EXPECT_FLOAT_EQ(near->enemyCurrentHealth, 80.0f);
    EXPECT_FLOAT_EQ(far->enemyCurrentHealth, 100.0f) << "its edge is 5.5 away";
    EXPECT_FLOAT_EQ(owner->health, 80.0f);
    EXPECT_FALSE(launcher->isOverheated);
    EXPECT_EQ(launcher->shots, 0);

    GameObject* blast = GameObject::Find("Blast(Clone)");
    ASSERT_NE(blast, nullptr);
    // The visible blast is scaled to the same 5 units as the radius that hurts.
    EXPECT_EQ(blast->transform->GetLocalScale(), Vector3(5.0f, 5.0f, 5.0f));
    // The blast object must remove itself; nothing in the test destroys it.
    Pump().StepSeconds(2.1f);
    EXPECT_EQ(GameObject::Find("Blast(Clone)"), nullptr);
}

TEST_F(GrenadeTest, TheThirdBounceIsTheExplosionAndTheLauncherItselfIsNoBounce) {
    TestEnemy* enemy = Enemy({4.0f, 3.0f});
    GameObject* ground = GameObject::Find("Ground");
    Step();
    GrenadeBullet* grenade = Throw({2.0f, 3.0f});
    grenade->OnTriggerEnter2D(ColliderOf(enemy));
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 100.0f) << "a grenade's trigger contacts do nothing";
    for (int i = 0; i < 2; ++i) {
        engine::Collision2D bounce = Touch(ground);
        grenade->OnCollisionEnter2D(bounce);
    }
    // The contact with the launcher comes after two real bounces, so if it counted it would be the
    // third and set the grenade off.
    engine::Collision2D gun = Touch(launcher->gameObject);
    grenade->OnCollisionEnter2D(gun);
    EXPECT_EQ(grenade->bounces, 2);
    EXPECT_TRUE(grenade->gameObject->IsActiveSelf());
    // The last bounce is on the enemy, which is 2 units from the throw and so inside the blast:
    // 100 - 20 = 80.
    engine::Collision2D third = Touch(enemy->gameObject);
    grenade->OnCollisionEnter2D(third);
    EXPECT_FALSE(grenade->gameObject->IsActiveSelf());
    // The count is back at zero, so the next flight of this copy gets its full three bounces.
    EXPECT_EQ(grenade->bounces, 0);
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 80.0f);
}

TEST_F(GrenadeTest, GrenadesTornDownWithTheirPoolDoNotExplode) {
    // The enemy sits between the two grenades and the owner is close too, so a blast from either
    // one would reach both.
    Counting({1.5f, 0.5f});
    Step();
    Throw({1.0f, 0.5f});
    Throw({2.0f, 0.5f});
    Step();
    // The pool's root lies at the top of the scene; a scene unload takes it while the gun lives.
    for (GameObject* root : {launcher->bulletObjectPool->bulletsParent->gameObject,
                             launcher->bulletHitObjectPool->bulletsParent->gameObject}) {
        engine::Object::Destroy(root);
    }
    // Destruction takes effect as frames pass, not at the call.
    Step(2);
    // Both roots carry this name, so finding none proves that both are gone.
    EXPECT_EQ(GameObject::Find("Bullets_Gun"), nullptr);
    // The shared counter is asked because it does not depend on the enemy still being there.
    EXPECT_EQ(CountingEnemy::hits, 0);
    EXPECT_FLOAT_EQ(owner->health, 100.0f);
}

TEST_F(GrenadeTest, ALaunchedGrenadeBouncesOnTheGroundAndBlowsUpAtItsThirdBounce) {
    auto content = engine::Resources::Load<engine::ObjectTemplate>("templates/weapons/GrenadeGun");
    ASSERT_NE(content, nullptr);
    auto* gun = engine::Instantiate(content, owner->transform)->GetComponent<WeaponMetrics>();
    // The copy gets its muzzle from the test, since a gun needs a spawn point before it can fire.
    GameObject* muzzle = Create("BulletPoint");
    muzzle->transform->SetParent(gun->transform, false);
    gun->SetBulletSpawnPoint(muzzle->transform);
    gun->useTargetTrack = false;
    Step();
    GameObject* grenade = gun->Fire();
    ASSERT_NE(grenade, nullptr);
    int frames = 0;
    ASSERT_TRUE(Pump().StepUntil(
        [&] {
            ++frames;
            return !grenade->IsActiveSelf();
        },
        250));
    // The loop allows 250 frames, which is 5 s, so a grenade ended by its fuse could still pass
    // the wait but not this limit.
    EXPECT_LT(frames * 0.02f, 4.0f) << "ended by its bounces, not by its 5 s fuse";
    EXPECT_LT(grenade->transform->GetPosition().y, 0.0f) << "down on the ground";
    EXPECT_NE(GameObject::Find("GrenadeExplosion(Clone)"), nullptr);
}

class BulletKindsTest : public WeaponWorld {};

// A bullet kind and the authored time of each trail added to it. Two different times show that
// every trail gets its own value back.
struct TrailCase {
    const char* kind;
    std::vector<float> times;
};

TEST_F(BulletKindsTest, TrailsAreBlankInThePoolAndBack02SecondsAfterFiring) {
    const std::vector<TrailCase> cases = {{"BlenderBullet", {0.3f}}, {"PirateCannonBullet", {0.3f, 0.6f}}};
    for (const TrailCase& c : cases) {
        SCOPED_TRACE(c.kind);
        TearDown();
        SetUp();
        auto bullet = BulletTemplate(c.kind);
        for (float time : c.times) {
            bullet->root["children"].push_back(
                {{"name", "Trail"}, {"components", {{{"type", "TrailRenderer"}, {"fields", {{"time", time}}}}}}});
        }
        // With a pool of one, each later shot is the same object, so the trails fetched below stay
        // the ones under test.
        WeaponMetrics* gun = Gun(Player({0.0f, 0.0f}), bullet, 1);
        Step();
        GameObject* pooled = gun->bulletObjectPool->GetNextBullet();
        // Inactive objects must be included, because the pooled bullet is inactive and its trails
        // would not be found otherwise.
        const auto trails = pooled->GetComponentsInChildren<engine::TrailRenderer>(true);
        ASSERT_EQ(trails.size(), c.times.size());
        for (auto* trail : trails) EXPECT_EQ(trail->time, 0.0f);

        Shot(gun, {3.0f, 3.0f});
        // Nine steps are 0.18 s, still short of the 0.2 s delay; the two after the check make it
        // 0.22 s.
        Step(9);
        for (auto* trail : trails) EXPECT_EQ(trail->time, 0.0f);
        Step(2);
        for (std::size_t i = 0; i < trails.size(); ++i) EXPECT_FLOAT_EQ(trails[i]->time, c.times[i]);

        // Put away before its trail came back, it stays blank until the next flight restores it.
        pooled->SetActive(false);
        Shot(gun, {3.0f, 3.0f});
        Step();
        pooled->SetActive(false);
        // The wait goes well past the delay, so a restore left running from the broken-off flight
        // would show up here.
        Pump().StepSeconds(0.3f);
        for (auto* trail : trails) EXPECT_EQ(trail->time, 0.0f);
        Shot(gun, {3.0f, 3.0f});
        Step(11);
        // The authored time must come back, not the zero the trail had when this flight began.
        for (std::size_t i = 0; i < trails.size(); ++i) EXPECT_FLOAT_EQ(trails[i]->time, c.times[i]);
    }
}

TEST_F(BulletKindsTest, ARocketGetsItsOwnPushAlongTheMuzzleOnTopOfTheGuns) {
    auto rocket = BulletTemplate("TrackingBullet");
    // The bullet script is the third entry in the template's component list, so this depends on
    // that order. Its fields are replaced as a whole.
    rocket->root["components"][2]["fields"] = {{"rocketMoveSpeed", 500}};
    PlayerController* owner = Player({0.0f, 0.0f});
    WeaponMetrics* rocketGun = Gun(owner, rocket);
    WeaponMetrics* plainGun = Gun(owner);
    Step();
    std::vector<Vector2> velocities;
    for (WeaponMetrics* gun : {rocketGun, plainGun}) {
        gun->shootAngle = 16.0f;
        GameObject* fired = gun->Fire();
        ASSERT_NE(fired, nullptr);
        // One physics step turns the pushes into velocity, before anything else can change the
        // flight.
        StepFixed();
        velocities.push_back(fired->GetComponent<engine::Rigidbody2D>()->velocity);
    }
    // 500 of its own on the gun's 1000, both 50 degrees down.
    EXPECT_NEAR(velocities[0].Magnitude() / velocities[1].Magnitude(), 1.5f, 1e-4f);
    // The slope is about -1.19. A push along any other line than the muzzle's would bend it away
    // from that.
    EXPECT_NEAR(velocities[0].y / velocities[0].x, -std::tan(50.0f * 3.14159265f / 180.0f), 1e-3f);
}

} // namespace
} // namespace weapontest
