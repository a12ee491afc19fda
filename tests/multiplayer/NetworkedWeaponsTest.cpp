// Networked guns: the pool of 20 that only the server's impacts refill, the
// local shot handed to the input message, replayed shots and ricochets with
// their catch-up, ray requests and the networked shotgun.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "NetworkedGunWorld.hpp"
#include "combat/weapons/BulletObjectPool.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "multiplayer/ClientEffectShotgun.hpp"
#include "multiplayer/NetworkedBlenderBullet.hpp"
#include "net/messages/BulletImpactData.hpp"
#include "net/messages/BulletRicochetData.hpp"
#include "net/messages/RaycastData.hpp"
#include "net/messages/Tags.hpp"
#include "net/messages/WeaponEffectData.hpp"

using namespace Tallowick::Wrenfall;
using namespace Tallowick::Wrenfall::TestSupport;
using namespace match_test;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class NetworkedWeaponsTest : public NetworkedGunWorld {
protected:
    // Hands the client an impact as if the server had sent it. The default point suits tests that
    // care only about the slot being freed.
    void Impact(uint16_t owner, uint16_t bullet, float x = 4.0f, float y = 1.5f) {
        Deliver(Message::Create(Tags::BulletImpactEvent, BulletImpactData(owner, bullet, {x, y})));
    }
    // Drops z, so that a position can be compared with the two-dimensional points in the messages.
    static engine::Vector2 At(const engine::GameObject* go) {
        const engine::Vector3 p = go->transform->GetPosition();
        return {p.x, p.y};
    }
};

// ---------------------------------------------------------------- the pool

TEST_F(NetworkedWeaponsTest, ThePoolHoldsTwentyBulletsAndHitEffectsUnderTheRoom) {
    Standalone();
    ClientWeaponMetrics* gun = Gun(Rig(Own, true));

    engine::GameObject* pools = engine::GameObject::Find("BulletPools");
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(pools->transform->GetParent(), room->transform);
    engine::Transform* bullets = pools->transform->Find("Player(0)_Bullets_NormalGun");
    engine::Transform* effects = pools->transform->Find("Player(0)_BulletVFX_NormalGun");
    ASSERT_NE(bullets, nullptr);
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(bullets->ChildCount(), 20);
    EXPECT_EQ(effects->ChildCount(), 20);
    for (uint16_t slot = 0; slot < 20; ++slot) {
        const NetworkedBulletDestory* bullet = gun->BulletPool()[slot].Get();
        ASSERT_NE(bullet, nullptr);
        // Id and index must agree, because impacts, ricochets and replayed shots name a bullet by
        // this number alone.
        EXPECT_EQ(bullet->Id, slot);
        EXPECT_TRUE(bullet->IsInit() && bullet->inPool && !bullet->gameObject->IsActiveSelf());
        EXPECT_FALSE(gun->BulletVFXPool()[slot]->IsActiveSelf());
    }
    EXPECT_EQ(gun->fixedLatencyOffsetMS, 10);
    EXPECT_TRUE(gun->bulletPoolInitialised);
    // A second gun shares the one "BulletPools".
    Gun(Rig(Rival, false, 5.0f));
    // Each gun adds two groups, one for bullets and one for hit effects, so two guns make four
    // children.
    EXPECT_EQ(pools->transform->ChildCount(), 4);
}

TEST_F(NetworkedWeaponsTest, TheLatencyOffsetIsHalfTheStepRoundedHalfToEven) {
    const struct {
        float step;
        int32_t offset;
    } rows[] = {{0.02f, 10}, {0.025f, 12}, {0.035f, 18}, {0.005f, 2}, {0.03f, 15}};
    // 0.025 s halves to 12.5 ms and gives 12, 0.035 s to 17.5 and gives 18, 0.005 s to 2.5 and
    // gives 2. Rounding halves up would give 13 and 3 for the first and last.
    for (const auto& row : rows) EXPECT_EQ(ClientWeaponMetrics::LatencyOffsetFor(row.step), row.offset) << row.step;
}

TEST_F(NetworkedWeaponsTest, ALocalShotFliesAtOnceAndWaitsForTheInputMessage) {
    Standalone();
    ClientPlayerController* avatar = Rig(Own, true);
    ClientWeaponMetrics* gun = Gun(avatar);

    engine::GameObject* shot = gun->Fire();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->IsActiveSelf());
    EXPECT_FALSE(gun->BulletPool()[0]->inPool);
    EXPECT_TRUE(gun->weaponFired);
    EXPECT_TRUE(gun->didShoot);
    // Level aim: the muzzle 1.5 ahead of the avatar and 0.1 up; 1000 x the 0.02 s step along +x.
    const BulletSpawnData& data = gun->localBulletSpawnData;
    EXPECT_EQ(data.bulletID, 0);
    EXPECT_NEAR(data.BulletSpawnPointPosition.x, 1.5f, 1e-4f);
    EXPECT_NEAR(data.BulletSpawnPointPosition.y, 1.1f, 1e-4f);
    EXPECT_NEAR(data.Velocity.x, 20.0f, 1e-3f);
    EXPECT_NEAR(data.Velocity.y, 0.0f, 1e-3f);
    EXPECT_EQ(data.shootAngle, 8.0f);
    // The 30 ms that the fixture's set-up puts on the clock; the shooter's own latency travels
    // with the shot.
    EXPECT_EQ(data.latencyMS, 30);
    EXPECT_NEAR(shot->GetComponent<engine::Rigidbody2D>()->velocity.x, 20.0f, 1e-3f);
    EXPECT_TRUE(gun->onShootVFX->IsPlaying());

    // The next input message carries it once.
    StepFixed();
    EXPECT_TRUE(avatar->lastSentInput.DidShoot);
    EXPECT_EQ(avatar->lastSentInput.BulletSpawnData, data);
    EXPECT_EQ(CountLog("sending shooting angle 8"), 1);
    EXPECT_FALSE(gun->didShoot);
    // The first fixed step used up the shot, so the second message must carry empty spawn data;
    // otherwise one shot would be sent twice.
    StepFixed();
    EXPECT_FALSE(avatar->lastSentInput.DidShoot);
    EXPECT_EQ(avatar->lastSentInput.BulletSpawnData, BulletSpawnData{});

    // Remote avatars' guns fire nothing.
    ClientWeaponMetrics* remote = Gun(Rig(Rival, false, 5.0f));
    EXPECT_EQ(remote->Fire(), nullptr);
    EXPECT_EQ(Flying(*remote), 0);
}

TEST_F(NetworkedWeaponsTest, TwentyShotsWithoutImpactsEmptyThePoolUntilAnImpactFreesASlot) {
    Standalone();
    ClientWeaponMetrics* gun = Gun(Rig(Own, true));
    // No step passes between these calls and each still returns a bullet, so Fire itself does not
    // enforce the fire delay.
    for (int i = 0; i < 20; ++i) ASSERT_NE(gun->Fire(), nullptr) << i;
    // Networked guns never overheat.
    EXPECT_FALSE(gun->isOverheated);
    EXPECT_EQ(gun->shots, 0);

    // Both flags are cleared by hand to show what a Fire on an empty pool sets: weaponFired comes
    // back, so the fire delay starts, but didShoot stays false, so no shot is put in the input
    // message.
    gun->didShoot = false;
    gun->weaponFired = false;
    EXPECT_EQ(gun->Fire(), nullptr);
    EXPECT_EQ(CountLog("No available bullets in the pool"), 1);
    EXPECT_EQ(Banner(), "No available bullets in the pool");
    EXPECT_FALSE(gun->didShoot);
    EXPECT_TRUE(gun->weaponFired);
    // The banner is still up after 145 steps and gone after 155, which brackets its end without
    // fixing the exact step.
    Step(145);
    EXPECT_EQ(Banner(), "No available bullets in the pool");
    Step(10);
    EXPECT_EQ(Banner(), "");

    // Slot 13 is the one free slot among twenty, so the next shot must take it and the one after
    // must fail again.
    Impact(Own, 13);
    EXPECT_FALSE(gun->BulletPool()[13]->gameObject->IsActiveSelf());
    engine::GameObject* again = gun->Fire();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, gun->BulletPool()[13]->gameObject);
    EXPECT_EQ(gun->Fire(), nullptr);
}

TEST_F(NetworkedWeaponsTest, AnImpactShowsAHitEffectThatGoesAfterItsParticles) {
    Standalone();
    ClientWeaponMetrics* gun = Gun(Rig(Own, true));
    gun->Fire();
    Impact(Own, 0, 6.0f, 2.0f);
    EXPECT_TRUE(gun->BulletPool()[0]->inPool);
    engine::GameObject* hit = gun->BulletVFXPool()[0].Get();
    ASSERT_TRUE(hit->IsActiveSelf());
    EXPECT_EQ(At(hit), engine::Vector2(6.0f, 2.0f));
    EXPECT_TRUE(hit->GetComponent<engine::ParticleSystem>()->IsPlaying());
    // The hit effect runs for 0.5 s without looping, and these steps outlast it.
    Step(30);
    EXPECT_FALSE(hit->IsActiveSelf());

    // Without hit-effect templates every impact says so and still frees the bullet.
    ClientWeaponMetrics* bare = Gun(Rig(Rival, true, 5.0f), false);
    Log().Clear();
    // The second round proves the release: slot 0 can be fired again although the first impact had
    // no effect to show.
    for (int i = 0; i < 2; ++i) {
        bare->Fire();
        Impact(Rival, 0);
        EXPECT_TRUE(bare->BulletPool()[0]->inPool);
    }
    EXPECT_EQ(CountLog("No hit vfx available, increase amount or check the duration"), 2);
}

TEST_F(NetworkedWeaponsTest, AnImpactOutsideThePoolIsLoggedAndChangesNothing) {
    Standalone();
    ClientWeaponMetrics* gun = Gun(Rig(Own, true));
    // With the whole pool in flight, a slot freed by mistake would show as a count below 20.
    for (int i = 0; i < 20; ++i) gun->Fire();
    // 20 is the first id past the last slot, 19, and 65535 is the largest that the type can hold.
    for (const uint16_t id : {uint16_t{20}, uint16_t{65535}}) {
        Log().Clear();
        Impact(Own, id);
        EXPECT_EQ(CountLog("Impact of bullet " + std::to_string(id) + " ignored"), 1) << id;
        EXPECT_EQ(Flying(*gun), 20) << id;
    }
    for (const auto& hit : gun->BulletVFXPool()) EXPECT_FALSE(hit->IsActiveSelf());

    // A gun whose bullets never came has empty slots: the same.
    ClientWeaponMetrics* empty = Gun(Rig(Rival, true, 5.0f));
    empty->bulletPrefab = nullptr;
    EXPECT_EQ(empty->FireBulletRemote(BulletSpawnData(0, {1, 1}, 0, {1, 0}, 0)), nullptr);
}

TEST_F(NetworkedWeaponsTest, LevelGeometryHidesABulletButItsSlotWaitsForTheServer) {
    Standalone();
    ClientWeaponMetrics* gun = Gun(Rig(Own, true));
    engine::GameObject* other = Create("Thing");
    auto* collider = other->AddComponent<engine::BoxCollider2D>();
    const struct {
        const char* tag;
        bool hides;
    } rows[] = {{"Ground", true}, {"World", true}, {"Wall", true}, {"Player", false}, {"Untagged", false}};
    for (const auto& row : rows) {
        engine::GameObject* shot = gun->Fire();
        ASSERT_NE(shot, nullptr) << row.tag;
        other->tag = row.tag;
        // The trigger is called directly, so the outcome depends on the tag and not on where the
        // bullet or the collider stands.
        shot->GetComponent<NetworkedBulletDestory>()->OnTriggerEnter2D(*collider);
        EXPECT_EQ(shot->IsActiveSelf(), !row.hides) << row.tag;
        // Hidden and free are separate states. If geometry freed the slot, a new shot could take
        // it and then be ended by the server's impact for the old one.
        EXPECT_FALSE(shot->GetComponent<NetworkedBulletDestory>()->inPool) << row.tag;
    }
    // Five slots taken: the next shot is slot 5, not the hidden slot 0.
    EXPECT_EQ(gun->Fire()->GetComponent<NetworkedBulletDestory>()->Id, 5);
}

// ---------------------------------------------------------------- replayed shots

TEST_F(NetworkedWeaponsTest, ARemoteShotCatchesUpOverThreeFramesThenFliesOnAtItsVelocity) {
    Standalone();
    ClientWeaponMetrics* gun = Gun(Rig(Rival, false, 5.0f));
    // Makes the latest frame 1/60 s long before the shot is fired, like the frames that follow.
    Step(1, kFrame);
    // 40 ms of the shooter, 30 ms own, 10 ms offset: 0.08 s, plus 0.08 s of lead: 1.6 at 10 per second.
    engine::GameObject* shot = gun->FireBulletRemote(BulletSpawnData(3, {2.0f, 1.0f}, 8.0f, {10.0f, 0.0f}, 40));
    ASSERT_EQ(shot, gun->BulletPool()[3]->gameObject);
    EXPECT_EQ(CountLog("Recieved BulletSpawnData with latency 0.08s"), 1);
    auto* body = shot->GetComponent<engine::Rigidbody2D>();
    EXPECT_NEAR(At(shot).x, 2.0f, 1e-4f);
    Step(1, kFrame);
    // Each frame covers 5/12 of the 1.6 units, so x reads 2.667, then 3.333. The third frame would
    // come to 15/12, past the end, so the catch-up finishes there.
    EXPECT_NEAR(At(shot).x, 2.0f + 1.6f * 5.0f / 12.0f, 1e-3f);
    Step(1, kFrame);
    EXPECT_NEAR(At(shot).x, 2.0f + 1.6f * 10.0f / 12.0f, 1e-3f);
    // During the catch-up the bullet is moved by position. Its velocity stays zero until the end,
    // or both movements would add up.
    EXPECT_EQ(body->velocity, engine::Vector2::zero);
    Step(1, kFrame);
    EXPECT_EQ(body->velocity, engine::Vector2(10.0f, 0.0f));
    EXPECT_NEAR(At(shot).y, 1.0f, 1e-4f);

    // The finger stays down for one fire delay (60 / 300 s), which the gun's effect reads.
    EXPECT_TRUE(gun->isFingerDown());
    // Twelve frames of 1/60 s are 0.2 s, on top of the three already stepped, so the delay has
    // surely run out.
    Step(12, kFrame);
    EXPECT_FALSE(gun->isFingerDown());
}

TEST_F(NetworkedWeaponsTest, ACatchUpDelayIsHeldToZeroToOneSecond) {
    Standalone();
    ClientWeaponMetrics* gun = Gun(Rig(Rival, false, 5.0f));
    // The smallest and largest 64-bit values are here because the receiver adds its own latency
    // and offset to the number: a plain integer sum would overflow at the top end before any limit
    // applied.
    const struct {
        int64_t latencyMS;
        // The held delay plus the fixed 0.08 s: -1000 ms plus 40 ms is below zero and counts as 0,
        // giving 0.08, while 5000000 ms is held to 1 s, giving 1.08.
        float lead;
        const char* log;
    } rows[] = {
        {-1000, 0.08f, "BulletSpawnData message deltaTime is less than zero, shooting client is ahead?"},
        {std::numeric_limits<int64_t>::min(), 0.08f, "shooting client is ahead?"},
        {5000000, 1.08f, "BulletSpawnData latency held to 1s"},
        {std::numeric_limits<int64_t>::max(), 1.08f, "held to 1s"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.latencyMS);
        Log().Clear();
        Step(1, kFrame);
        // Each row replays slot 0 without an impact in between. A replayed shot takes the slot it
        // names even if that bullet is in flight, and starts its catch-up afresh.
        engine::GameObject* shot =
            gun->FireBulletRemote(BulletSpawnData(0, {0.0f, 1.0f}, 0.0f, {10.0f, 0.0f}, row.latencyMS));
        EXPECT_EQ(CountLog(row.log), 1);
        Step(1, kFrame);
        // One frame covers 5/12 of the way at 10 units per second: 0.333 for a lead of 0.08 s and
        // 4.5 for 1.08 s.
        EXPECT_NEAR(At(shot).x, 10.0f * row.lead * 5.0f / 12.0f, 1e-3f);
    }
}

TEST_F(NetworkedWeaponsTest, ARicochetReplaysFromItsPointWithTheClockTimeHeldAsItsLatency) {
    Standalone();
    ClientWeaponMetrics* gun = Gun(Rig(Rival, false, 5.0f));
    Step(1, kFrame);
    Deliver(Message::Create(Tags::RicochetBulletEvent,
                            BulletRicochetData(Rival, 4, {3.0f, 2.0f}, {0.0f, 10.0f}, 1767225600000)));
    engine::GameObject* shot = gun->BulletPool()[4]->gameObject;
    EXPECT_TRUE(shot->IsActiveSelf());
    // Read before any step, so the bullet is still exactly at the ricochet point.
    EXPECT_EQ(At(shot), engine::Vector2(3.0f, 2.0f));
    EXPECT_EQ(CountLog("held to 1s"), 1);
    Step(1, kFrame);
    // A lead of 1.08 s at 10 per second is 10.8 units, and 5/12 of that is 4.5, so y goes from 2
    // to 6.5.
    EXPECT_NEAR(At(shot).y, 2.0f + 10.8f * 5.0f / 12.0f, 1e-3f);

    Deliver(Message::Create(Tags::RicochetBulletEvent, BulletRicochetData(Rival, 20, {3.0f, 2.0f}, {0, 1}, 0)));
    EXPECT_EQ(CountLog("Bullet 20 from player 8 could not be found"), 1);
}

TEST_F(NetworkedWeaponsTest, ARemoteShotForAMissingBulletMovesNothing) {
    Standalone();
    ClientWeaponMetrics* gun = Gun(Rig(Rival, false, 5.0f));
    EXPECT_EQ(gun->FireBulletRemote(BulletSpawnData(20, {1, 1}, 0, {1, 0}, 0)), nullptr);
    EXPECT_EQ(CountLog("Bullet 20 could not be found"), 1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Slot 1 exists, but a start that is not a number refuses the shot before the bullet is shown
    // or the finger goes down.
    EXPECT_EQ(gun->FireBulletRemote(BulletSpawnData(1, {nan, 1}, 0, {1, 0}, 0)), nullptr);
    EXPECT_EQ(Flying(*gun), 0);
    EXPECT_FALSE(gun->isFingerDown());
}

TEST_F(NetworkedWeaponsTest, ARemoteAvatarsUpdateReplaysItsShotAndDeathStopsItsGuns) {
    Standalone();
    ClientPlayerController* rival = Rig(Rival, false, 5.0f);
    ClientWeaponMetrics* gun = Gun(rival);
    Step();
    PlayerUpdateData entry;
    entry.Id = Rival;
    entry.Position = {5.0f, 0.0f};
    entry.DidShoot = true;
    entry.BulletSpawnData = BulletSpawnData(2, {6.5f, 1.1f}, 8.0f, {20.0f, 0.0f}, 40);
    rival->UpdateRemotePlayer({entry});
    EXPECT_TRUE(gun->BulletPool()[2]->gameObject->IsActiveSelf());
    EXPECT_TRUE(gun->isFingerDown());
    // No step has passed since the shot, so the finger is lifted by this call and not by the fire
    // delay running out.
    rival->StopFiringWeapons();
    EXPECT_FALSE(gun->isFingerDown());
}

// ---------------------------------------------------------------- ray guns and the shotgun

TEST_F(NetworkedWeaponsTest, ARayGunOnlySendsARayRequestAndStartsTheFireDelay) {
    StandInMatchServer server(StandInMatchOptions{});
    Heard<RaycastData> rays;
    // Set before connecting, so the filter is in place when the first message arrives. It keeps
    // only the ray requests out of all the traffic.
    server.SetLayerAbove([&](const Message& m) {
        if (m.tag == Tags::RaycastRequest) rays.Take(m);
    });
    Connect(server);
    ClientWeaponMetrics* gun = Gun(Rig(server.OwnId(), true));
    gun->raycastBullets = true;
    gun->bulletSpawnpoint->SetPosition({1.5f, 1.1f, 0.0f});
    // A quarter turn about y points the muzzle's forward axis, +z, along +x. The ray is 50 long,
    // so it runs from x = 1.5 to 51.5 at the same height.
    gun->bulletSpawnpoint->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));

    // Null here does not mean that nothing happened: the request goes out and the fire delay
    // starts, but there is no bullet object to return.
    EXPECT_EQ(gun->Fire(), nullptr);
    EXPECT_TRUE(gun->weaponFired);
    EXPECT_EQ(Flying(*gun), 0);
    EXPECT_FALSE(gun->didShoot);
    EXPECT_FALSE(gun->onShootVFX->IsPlaying());
    // The layer above hears a message after the server has counted it.
    ASSERT_TRUE(Settle([&] { return !rays.Copy().empty(); }));
    const RaycastData ray = rays.Copy().at(0);
    EXPECT_EQ(ray.ownerID, server.OwnId());
    EXPECT_NEAR(ray.start.x, 1.5f, 1e-4f);
    EXPECT_NEAR(ray.end.x, 51.5f, 1e-3f);
    EXPECT_NEAR(ray.end.y, 1.1f, 1e-3f);
    EXPECT_EQ(ray.latencyMS, static_cast<float>(clock->latency));
}

TEST_F(NetworkedWeaponsTest, ALocalShotgunBlastIsAnnouncedAndFired) {
    StandInMatchServer server(StandInMatchOptions{});
    Heard<WeaponEffectData> blasts;
    server.SetLayerAbove([&](const Message& m) {
        if (m.tag == Tags::WeaponEffectRequest) blasts.Take(m);
    });
    Connect(server);
    ClientWeaponMetrics* gun = Gun<ClientEffectShotgun>(Rig(server.OwnId(), true));
    Step();
    gun->SetShootAngle(5.0f);
    // One call does both jobs: it sends the gun's angle to the server and fires one bullet from
    // the pool, which then waits for the input message like any local shot.
    gun->GetComponent<ClientEffectShotgun>()->OnShoot();
    EXPECT_EQ(Flying(*gun), 1);
    EXPECT_TRUE(gun->didShoot);
    ASSERT_TRUE(Settle([&] { return !blasts.Copy().empty(); }));
    EXPECT_EQ(blasts.Copy().at(0), WeaponEffectData(server.OwnId(), 5.0f));
}

TEST_F(NetworkedWeaponsTest, ARemoteShotgunBlastOnlyTurnsTheGunWithoutATarget) {
    Standalone();
    ClientWeaponMetrics* gun = Gun<ClientEffectShotgun>(Rig(Rival, false, 5.0f));
    Step();
    Deliver(Message::Create(Tags::WeaponEffectRequest, WeaponEffectData(Rival, 3.0f)));
    EXPECT_EQ(gun->shootAngle, 3.0f);
    // The blast message sets the angle and nothing more: no bullet leaves the pool and no fire
    // delay starts.
    EXPECT_EQ(Flying(*gun), 0);
    EXPECT_FALSE(gun->weaponFired);

    gun->enemyTargetReference = Create("Target")->transform;
    // With a target set, the angle from the message is ignored, so 3 from the first message stays
    // and 12 is not taken.
    Deliver(Message::Create(Tags::WeaponEffectRequest, WeaponEffectData(Rival, 12.0f)));
    EXPECT_EQ(gun->shootAngle, 3.0f);
}

// ---------------------------------------------------------------- animation hooks

TEST_F(NetworkedWeaponsTest, OnlyTheControlledGunDrivesTheShootingAnimationsInAMatch) {
    // Made before there is a coordinator, so even a controlled gun must leave its flags alone.
    // Calling Standalone earlier would take this case out of the test.
    ClientPlayerController* early = Rig(Own, true);
    ClientWeaponMetrics* beforeMatch = Gun(early);
    beforeMatch->isShooting = true;
    beforeMatch->StopShootingAnimations();
    EXPECT_TRUE(beforeMatch->isShooting);
    EXPECT_FALSE(early->didJustStoppedFiring);

    Standalone();
    ClientPlayerController* local = Rig(Own, true, 5.0f);
    ClientPlayerController* rival = Rig(Rival, false, 10.0f);
    ClientWeaponMetrics* own = Gun(local);
    ClientWeaponMetrics* remote = Gun(rival);
    own->StartShootingAnimations();
    remote->StartShootingAnimations();
    EXPECT_EQ(CountLog("starting shooting"), 1);
    // Both flags are set by hand, so that a stop which does nothing on the remote gun can be told
    // from one that clears it.
    own->isShooting = remote->isShooting = true;
    own->StopShootingAnimations();
    remote->StopShootingAnimations();
    EXPECT_FALSE(own->isShooting);
    EXPECT_TRUE(local->didJustStoppedFiring);
    EXPECT_TRUE(remote->isShooting);
    EXPECT_FALSE(rival->didJustStoppedFiring);
}

TEST_F(NetworkedWeaponsTest, AStoryPoolOnANetworkedAvatarsGunRegistersItsNetworkedBullets) {
    ClientWeaponMetrics* gun = Gun(Rig(Own, true));
    auto* pool = gun->gameObject->AddComponent<BulletObjectPool>();
    // The count has to be set before CreateBullets, which makes that many.
    pool->noOfBullets = 3;
    pool->CreateBullets(gun, BulletTemplate());
    ASSERT_EQ(pool->bulletsInPool.size(), 3u);
    for (uint16_t i = 0; i < 3; ++i) {
        const auto* bullet = pool->bulletsInPool[i]->GetComponent<NetworkedBulletDestory>();
        EXPECT_TRUE(bullet->IsInit());
        // The bullets take the owner from the avatar that carries the gun and their ids from their
        // place in the pool, as the gun's own pool does for ids.
        EXPECT_EQ(bullet->ownerID, Own);
        EXPECT_EQ(bullet->Id, i);
    }
}

// ---------------------------------------------------------------- the coordinator without a gun

TEST_F(NetworkedWeaponsTest, GunMessagesForAPlayerWithoutAGunAreLogged) {
    Standalone();
    // This player has an avatar but no gun, while player 5 in the table has neither; both cases
    // must end in a log line.
    Rig(Rival, false, 5.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first three messages are well formed and fail at the search for the gun. The last two
    // hold a value that is not a number and are dropped earlier, with only their tag logged.
    const struct {
        Message message;
        const char* log;
    } rows[] = {
        {Message::Create(Tags::RicochetBulletEvent, BulletRicochetData(Rival, 1, {0, 0}, {1, 0}, 0)),
         "#RICOCHET A bullet ricocheted but the ClientWeaponMetrics with ID 8 could not be found"},
        {Message::Create(Tags::BulletImpactEvent, BulletImpactData(5, 2, {0, 0})),
         "Cannot disable bullet 2 of player 5 as ClientWeaponMetrics cannot be found"},
        {Message::Create(Tags::WeaponEffectRequest, WeaponEffectData(Rival, 4.0f)),
         "A weapon effect of player 8 came but its gun effect could not be found"},
        {Message::Create(Tags::BulletImpactEvent, BulletImpactData(Rival, 2, {nan, 0})), "dropped a message of tag 30"},
        {Message::Create(Tags::WeaponEffectRequest, WeaponEffectData(Rival, nan)), "dropped a message of tag 32"},
    };
    for (const auto& row : rows) {
        Log().Clear();
        Deliver(row.message);
        EXPECT_EQ(CountLog(row.log), 1) << row.log;
    }
}

// ---------------------------------------------------------------- bullets

TEST_F(NetworkedWeaponsTest, ABlenderBulletsTrailIsBlankUntilAFifthOfASecondAfterTheShot) {
    Standalone();
    ClientWeaponMetrics* gun = Gun(Rig(Own, true), true, "NetworkedBlenderBullet");
    auto* trail = gun->BulletPool()[0]->gameObject->GetComponentInChildren<engine::TrailRenderer>(true);
    EXPECT_EQ(trail->time, 0.0f);
    gun->Fire();
    // The trail is still blank after 9 steps and drawn after 11, which brackets the fifth of a
    // second.
    Step(9);
    EXPECT_EQ(trail->time, 0.0f);
    Step(2);
    EXPECT_EQ(trail->time, 0.5f);
    Impact(Own, 0);
    // The impact blanks the trail again, so the next shot from this slot starts without a streak
    // from the old place.
    EXPECT_EQ(trail->time, 0.0f);
}

} // namespace
