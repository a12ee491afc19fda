#pragma once
// The gun fire control of a networked avatar. Only the client that controls
// the avatar runs the fire loop: it fires at once on its own screen and hands
// the shot to its next input message. Other players' shots are replayed with
// a lead that makes up for both players' latency. Bullets deal no damage and
// return to the gun's fixed pool of 20 only when the server reports their
// impact; networked guns never overheat and never lock on to a target.

#include <cstdint>
#include <vector>

#include "combat/weapons/WeaponMetrics.hpp"
#include "engine/LayerMask.hpp"
#include "net/messages/BulletSpawnData.hpp"

namespace Tallowick::Wrenfall {

class NetworkIdentity;
class NetworkedBulletDestory;
struct BulletRicochetData;

class ClientWeaponMetrics : public WeaponMetrics {
public:
    static constexpr int bulletsInPool = 20;
    // The time a replayed bullet takes to catch up with its shooter's copy.
    static constexpr float bulletInterpolationTime = 0.04f;
    // Lead a replayed shot gets on top of the latencies.
    static constexpr float extraLeadSeconds = 0.08f;

    ClientWeaponMetrics();

    // ---- fields
    // Fire ray requests instead of bullets.
    bool raycastBullets = false;
    engine::Ref<NetworkIdentity> networkIdentity;
    // Half the physics step in whole milliseconds, set on creation.
    int32_t fixedLatencyOffsetMS = 0;
    engine::LayerMask raycastMask;
    bool bulletPoolInitialised = false;
    // A local shot waits to go out with the next input message.
    bool didShoot = false;
    // The last local shot.
    BulletSpawnData localBulletSpawnData;

    // Slot i holds the bullet whose id is i.
    const std::vector<engine::Ref<NetworkedBulletDestory>>& BulletPool() const { return _bullets; }
    // One hit effect per slot; empty entries without a hit-effect template.
    const std::vector<engine::Ref<engine::GameObject>>& BulletVFXPool() const { return _bulletHitVFX; }

    // ---- overrides, in slot order
    void Awake() override;
    void FixedUpdate() override;
    void StartShootingAnimations() override;
    void StopShootingAnimations() override;
    engine::GameObject* Fire() override;
    void WeaponRotation() override;
    engine::Transform* SetTargetEnemy() override;

    // ---- from the match
    // Another player's shot from a server update.
    engine::GameObject* FireBulletRemote(const BulletSpawnData& data);
    engine::GameObject* RicochetBullet(const BulletRicochetData& data);
    // The server's impact event: frees the slot and shows a hit effect.
    void TriggerBulletHitVFX(uint16_t bulletId, float x, float y);
    void StopShooting();

    // Half the physics step in milliseconds, rounded half to even.
    static int32_t LatencyOffsetFor(float fixedStepSeconds);
    // The held networked gun of an avatar (else any of its networked guns), or none.
    static ClientWeaponMetrics* Of(const engine::GameObject& avatar);

private:
    void CreateBullets();
    void FireRaycast();
    bool IsControlled() const;
    NetworkedBulletDestory* Slot(uint16_t bulletId) const;
    void StartCatchUp(NetworkedBulletDestory& bullet, const BulletSpawnData& data);
    engine::Routine InterpolateBulletToSyncedPosition(engine::Ref<NetworkedBulletDestory> bullet, BulletSpawnData data);
    engine::Routine FingerDownFor(float seconds);

    std::vector<engine::Ref<NetworkedBulletDestory>> _bullets;
    std::vector<engine::Ref<engine::GameObject>> _bulletHitVFX;
    // The running finger-down routine.
    engine::Coroutine RunVFX;
    // The catch-up routine of each slot, so a replayed slot does not run two.
    std::vector<engine::Coroutine> catchUps_;
};

} // namespace Tallowick::Wrenfall
