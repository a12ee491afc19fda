/*
 * Walks the item database and puts the template of each ranged weapon through the same checks: its
 * owner, effect, bullet pool and first shot. The tables hold the exceptions by template name, and
 * a gun missing from them must have the normal effect or the plain bullet. All guns are built in
 * one world, so the log and a bystander's health, read at the end, cover the whole run.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "WeaponWorld.hpp"
#include "core/items/ItemDatabase.hpp"
#include "core/items/ItemType.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/resources/Resources.hpp"

namespace weapontest {
namespace {

using namespace Tallowick::Wrenfall;
using engine::GameObject;

class GunTemplatesTest : public WeaponWorld {
protected:
    // The item list is static and outlives a test, so it is emptied before it is filled.
    void SetUp() override {
        WeaponWorld::SetUp();
        ItemDatabase::Clear();
        ItemDatabase::Initialise();
    }
    // Empties the static list while the world still stands, so no items are left over for a later
    // test.
    void TearDown() override {
        ItemDatabase::Clear();
        WeaponWorld::TearDown();
    }
};

// The guns with their own effect or bullet; every other gun is a normal one.
const std::map<std::string, std::string> kEffects = {
    {"BlenderGun", "EffectBlender"},
    {"Flamethrower", "EffectFlamethrower"},
    {"GattlingGun", "EffectGatlingGun"},
    {"GrenadeGun", "EffectGrenadeLauncher"},
    {"IceGun", "EffectIceGun"},
    {"PirateCannon", "EffectPirateCannon"},
    {"RayGun", "EffectRayGun"},
    {"RifleGun", "EffectRifle"},
    {"RocketLauncher", "EffectRocketLauncher"},
    {"Shotgun", "EffectShotgun"},
};
// Keyed by the name at the template's root, not by the item's id or path, so a renamed root falls
// back to the defaults and fails here.
const std::map<std::string, std::string> kBullets = {
    {"BlenderGun", "BlenderBullet"},
    {"GrenadeGun", "GrenadeBullet"},
    {"PirateCannon", "PirateCannonBullet"},
    {"RocketLauncher", "TrackingBullet"},
};

// Looks up the expected type name, or returns the default for a gun without an entry.
std::string Or(const std::map<std::string, std::string>& table, const std::string& key, const char* otherwise) {
    const auto it = table.find(key);
    return it == table.end() ? otherwise : it->second;
}

TEST_F(GunTemplatesTest, EveryGunItemsTemplateIsAGunWithAPoolOfItsBulletsAndAnEffect) {
    Ground();
    PlayerController* owner = Player({0.0f, 0.0f});
    // A bystander that must still have full health after the pools are filled and the guns fired.
    TestEnemy* atThePools = Enemy({0.0f, 3.0f});
    Step();
    // Drops what the setup logged, so that the check at the end judges the guns alone.
    Log().Clear();

    int guns = 0;
    for (const auto& [id, item] : ItemDatabase::items) {
        if (item->itemType != ItemType::WEAPON_RANGED) continue;
        ++guns;
        SCOPED_TRACE(item->prefab);
        auto gunTemplate = engine::Resources::Load<engine::ObjectTemplate>(item->prefab);
        ASSERT_NE(gunTemplate, nullptr);
        // Created under the owner, whom the gun must then report as its player.
        GameObject* go = engine::Instantiate(gunTemplate, owner->transform);
        ASSERT_NE(go, nullptr);
        const std::string name = gunTemplate->root.value("name", "");

        auto* gun = go->GetComponent<WeaponMetrics>();
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->playerController.Get(), owner);
        EXPECT_GT(gun->roundsPerMinute, 0);
        ASSERT_NE(gun->specialEffect.Get(), nullptr);
        EXPECT_EQ(gun->specialEffect->GetTypeName(), Or(kEffects, name, "EffectNormal"));

        ASSERT_NE(gun->bulletObjectPool.Get(), nullptr);
        ASSERT_GT(gun->bulletObjectPool->noOfBullets, 0);
        // The pool is full as soon as the gun exists, before any step.
        ASSERT_EQ(static_cast<int>(gun->bulletObjectPool->bulletsInPool.size()), gun->bulletObjectPool->noOfBullets);
        for (const auto& bullet : gun->bulletObjectPool->bulletsInPool) {
            EXPECT_FALSE(bullet->IsActiveSelf());
            auto* destroy = bullet->GetComponent<BulletDestroy>();
            ASSERT_NE(destroy, nullptr);
            EXPECT_EQ(destroy->GetTypeName(), Or(kBullets, name, "BulletDestroy"));
            EXPECT_EQ(destroy->weaponMetrics.Get(), gun);
        }
        if (name == "GrenadeGun") {
            // A missing key counts as active, so the template has to say false outright.
            EXPECT_FALSE(gun->bulletPrefab->root.value("active", true))
                << "stored inactive, so filling blows nothing up";
        }

        // Each fires a bullet from a muzzle point as the weapon swap gives it one.
        GameObject* muzzle = GameObject::Create("BulletPoint");
        muzzle->transform->SetParent(go->transform, false);
        gun->SetBulletSpawnPoint(muzzle->transform);
        gun->useTargetTrack = false;
        GameObject* fired = gun->Fire();
        ASSERT_NE(fired, nullptr);
        EXPECT_TRUE(fired->IsActiveSelf());
        // Switched off so that the finished gun takes no part in the later steps.
        go->SetActive(false);
    }
    // Keeps the loop from passing on an empty or shortened item list; adding a ranged weapon means
    // raising this number.
    EXPECT_EQ(guns, 17);
    Step(5);
    EXPECT_FLOAT_EQ(atThePools->enemyCurrentHealth, 100.0f);
    for (const engine::LogLine& line : Log().Lines()) {
        // No player carries the gun sounds here, which the pooled bullets' sounds look for.
        if (line.text == "Cannot find the PCGunsAudio!") continue;
        // Any warning or error fails the test, apart from the sound message skipped above.
        EXPECT_EQ(line.severity, engine::LogSeverity::Information) << line.text;
    }
}

} // namespace
} // namespace weapontest
