/*
 * Checks the pool that a gun uses for its bullets and hit effects: how it is filled, which copy it
 * hands out, and when it goes away. A copy is free while it is inactive, so the tests take and
 * return bullets by switching them on and off, with no separate call to give one back.
 */
#include <gtest/gtest.h>

#include "FireControlWorld.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace weapontest {
namespace {

using engine::GameObject;

class BulletObjectPoolTest : public FireControlWorld {};

TEST_F(BulletObjectPoolTest, AGunFillsItsPoolsAtTheTopOfTheSceneAndHandsOutTheFirstFreeCopy) {
    PlayerController* p = Owner();
    WeaponMetrics* gun = HeldGun(p, 600, 4);
    // The gun already has its pool filled here; the test only looks at the result.
    BulletObjectPool& pool = *gun->bulletObjectPool;
    ASSERT_NE(pool.bulletsParent.Get(), nullptr);
    EXPECT_EQ(pool.bulletsParent->gameObject->name, "Bullets_Gun");
    EXPECT_EQ(pool.bulletsParent->GetParent(), nullptr) << "bullets in flight do not move with the player";
    ASSERT_EQ(pool.bulletsInPool.size(), 4u);
    EXPECT_EQ(pool.GetBullets().size(), 4u);
    for (const auto& bullet : pool.bulletsInPool) {
        EXPECT_FALSE(bullet->IsActiveSelf());
        EXPECT_EQ(bullet->GetComponent<BulletDestroy>()->weaponMetrics.Get(), gun) << "each copy knows its gun";
    }

    // The hit effects get a second pool of the same size under a root of the same name.
    ASSERT_NE(gun->bulletHitObjectPool.Get(), nullptr);
    EXPECT_NE(gun->bulletHitObjectPool.Get(), gun->bulletObjectPool.Get());
    EXPECT_EQ(gun->bulletHitObjectPool->bulletsInPool.size(), 4u);
    EXPECT_EQ(gun->bulletHitObjectPool->bulletsParent->gameObject->name, "Bullets_Gun");

    // Slots 0 and 2 are in use, so slot 1 is the first free one. Once all four are in use the
    // answer is null, and freeing slot 2 makes that one the answer.
    pool.bulletsInPool[0]->SetActive(true);
    pool.bulletsInPool[2]->SetActive(true);
    EXPECT_EQ(pool.GetNextBullet(), pool.bulletsInPool[1].Get());
    pool.bulletsInPool[1]->SetActive(true);
    pool.bulletsInPool[3]->SetActive(true);
    EXPECT_EQ(pool.GetNextBullet(), nullptr) << "the pool never grows";
    pool.bulletsInPool[2]->SetActive(false);
    EXPECT_EQ(pool.GetNextBullet(), pool.bulletsInPool[2].Get()) << "a bullet returns by going inactive";

    // The roots go with the gun.
    engine::Object::Destroy(gun->gameObject);
    Step();
    // Both pools use this root name, so a null result covers the two of them.
    EXPECT_EQ(GameObject::Find("Bullets_Gun"), nullptr);
}

TEST_F(BulletObjectPoolTest, WithoutATemplateNothingIsMadeAndAnEmptySizeMakesAnEmptyRoot) {
    GameObject* holder = Create("Holder");
    auto* none = holder->AddComponent<BulletObjectPool>();
    // Without a template not even the root is made, whereas a size of zero with a template still
    // makes one.
    none->CreateBullets(nullptr, nullptr);
    EXPECT_EQ(none->bulletsParent.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("Bullets_Holder"), nullptr);

    auto* empty = holder->AddComponent<BulletObjectPool>();
    empty->noOfBullets = 0;
    empty->CreateBullets(nullptr, BulletTemplate());
    ASSERT_NE(empty->bulletsParent.Get(), nullptr);
    EXPECT_EQ(empty->bulletsParent->ChildCount(), 0);
    EXPECT_EQ(empty->GetNextBullet(), nullptr);
}

TEST_F(BulletObjectPoolTest, AReusedBulletLeavesTheMuzzleAtRest) {
    // A pool of one forces the second shot to reuse the first bullet.
    WeaponMetrics* gun = HeldGun(Owner(), 600, 1);
    // With the gun's push off, any speed after the second shot could only be left from the first
    // flight.
    gun->addForceToBullet = false;
    GameObject* bullet = gun->Fire();
    ASSERT_NE(bullet, nullptr);
    auto* body = bullet->GetComponent<engine::Rigidbody2D>();
    body->velocity = engine::Vector2(0.0f, -30.0f);
    bullet->SetActive(false);
    EXPECT_EQ(gun->Fire(), bullet);
    EXPECT_EQ(body->velocity, engine::Vector2::zero);
    EXPECT_EQ(bullet->transform->GetPosition(), gun->bulletSpawnpoint->GetPosition());
}

} // namespace
} // namespace weapontest
