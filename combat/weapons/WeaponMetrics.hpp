#pragma once
// Fire control of one player gun: auto-targets the nearest visible enemy in
// front of the player, turns the shoot input into a tap (one shot) or a hold
// (fire at the gun's rate), limits the rate, overheats after a number of
// shots, drops shots whose muzzle lies in a wall, aims the muzzle, drives the
// player's shooting animation, plays the muzzle and hit effects and fills the
// HUD's shoot button while the gun reloads. It runs in the physics step, so
// its timers count whole steps. The multiplayer gun overrides the virtual
// operations below, declared in slot order.

#include <memory>

#include "engine/Behaviour.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/ui/Image.hpp"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Tallowick::Wrenfall {

class BulletObjectPool;
class PlayerController;
class SocketableCharacter;
class SpecialEffect;

class WeaponMetrics : public engine::Behaviour {
public:
    enum class VFXMode { NONE = 0, CONSTANT = 1, EACH_BULLET = 2 };
    // Declared beside VFXMode; no field uses it.
    enum class SoundMode { NONE = 0, CONSTANT = 1, EACH_BULLET = 2 };

    WeaponMetrics();

    // ---- fields, in declared order
    // When false no target is ever found.
    bool useTargetTrack = true;
    // The effect on the same object, taken on creation (may be none).
    engine::Ref<SpecialEffect> specialEffect;
    // Result of the last target search.
    engine::Ref<engine::Transform> closestTarget;
    // The locked target; none = aim by shootAngle.
    engine::Ref<engine::Transform> enemyTargetReference;
    // 0 to 16, 8 = level.
    float shootAngle = 8.0f;
    // A shot was fired and the fire delay runs.
    bool weaponFired = false;
    // Continuous fire is on.
    bool isShooting = false;
    // The tap timer runs.
    bool shootTimer = false;
    // The shoot input is held (`isFingerDown()`).
    bool isFingerDown_ = false;
    // None for guns that shoot only a beam or a cone.
    std::shared_ptr<engine::ObjectTemplate> bulletPrefab;
    float bulletDamage = 5.0f;
    // Kept, never used by the game.
    float totalDamage_ = 0.0f;
    int roundsPerMinute = 0;
    // Seconds since the last shot while weaponFired; summed in single precision.
    float fireDelayTimer = 0.0f;
    bool addForceToBullet = true;
    float bulletSpeed = 1000.0f;
    // Range of bullets and of the shotgun cone.
    float maxBulletDistance = 50.0f;
    // Kept, never used by the game.
    engine::Vector2 bulletStartPos_;
    // x: muzzle distance along the aim; y: height of the aim origin above the owner.
    engine::Vector2 spawnPointOffset{1.5f, 0.1f};
    // The muzzle point: the right-hand gun piece's special point, set on every swap.
    engine::Ref<engine::Transform> bulletSpawnpoint;
    engine::Ref<BulletObjectPool> bulletObjectPool;
    std::shared_ptr<engine::ObjectTemplate> onBulletHitVFX;
    // The one persistent hit effect of CONSTANT mode, made on first need.
    engine::Ref<engine::GameObject> onBulletHitVFXInstance;
    engine::Ref<engine::ParticleSystem> bulletHitVFX;
    VFXMode bulletHitVFXMode = VFXMode::EACH_BULLET;
    // Hit effects, EACH_BULLET mode only; added on creation.
    engine::Ref<BulletObjectPool> bulletHitObjectPool;
    // The muzzle or beam effect of the held gun piece.
    engine::Ref<engine::ParticleSystem> onShootVFX;
    // 0 or less: never overheats.
    int maxShotsBeforeOverheat = 5;
    float timeToCooldown = 3.0f;
    int shots = 0;
    float cooldownTimer = 0.0f;
    bool isOverheated = false;
    engine::Ref<PlayerController> playerController;
    engine::Ref<SocketableCharacter> socketableCharacter;
    // The HUD shoot button's image, looked up on first need.
    engine::Ref<engine::Image> shootButton;

    // ---- virtual operations, in slot order
    void Awake() override;
    void FixedUpdate() override;
    virtual void HandleWeaponShooting();
    virtual void WeaponFire();
    virtual void StartShootingAnimations();
    virtual void StopShootingAnimations();
    // The bullet fired, or none (wall, empty pool, no bullet template).
    virtual engine::GameObject* Fire();
    virtual void SetBulletSpawnpointPosition();
    // True when the muzzle lies in or behind a wall.
    virtual bool CheckForWall();
    virtual void WeaponRotation();
    virtual engine::Transform* SetTargetEnemy();
    // Within 50 degrees of the gun's right axis.
    virtual bool IsTargetInRange(engine::Vector2 direction);
    // Empty here; the aiming joystick calls it.
    virtual void SetFingerPos(engine::Vector3 position, float thumbDistance);

    void OnEnable() override;
    void OnDisable() override;

    // ---- input and wiring
    void SetToShoot(bool isTrue);
    // Stored only while no target is locked.
    void SetShootAngle(float angle);
    void SetOnShootVFX(engine::ParticleSystem* vfx);
    engine::GameObject* GetOnShootVFXObj() const;

    // ---- effects and hits
    // Muzzle or beam effect, and the persistent hit effect in CONSTANT mode.
    void OnShootVFX();
    void StopShootVFX();
    // A pooled hit effect at `point` (EACH_BULLET mode).
    void OnBulletHitVFX(engine::Vector2 point, engine::Quaternion rotation);
    // Clears the overheat.
    void CoolDown();
    void ChangeShootButtonFillAmount();

    // ---- accessors
    PlayerController* GetPlayerController() const;
    void SetPlayerController(PlayerController* controller);
    void SetBulletSpawnPoint(engine::Transform* point);
    float GetShootAngle() const { return shootAngle; }
    bool DoesHaveTarget() const { return enemyTargetReference.Get() != nullptr; }
    bool WeaponFired() const { return weaponFired; }
    bool isFingerDown() const { return isFingerDown_; }
    void isFingerDown(bool value) { isFingerDown_ = value; }
    float totalDamage() const { return totalDamage_; }
    void totalDamage(float value) { totalDamage_ = value; }
    int RoundsPerMinute() const { return roundsPerMinute; }
    void RoundsPerMinute(int value) { roundsPerMinute = value; }
    engine::Vector2 bulletStartPos() const { return bulletStartPos_; }
    void bulletStartPos(engine::Vector2 value) { bulletStartPos_ = value; }
    engine::Transform* GetBulletSpawnpoint() const;

protected:
    // Set shootTimer, wait 0.05 s, then start continuous fire or fire the tap.
    engine::Routine ShootTimerRoutine();
    // Returns a hit effect to its pool once its particles have played.
    engine::Routine ReturnHitVFXAfter(engine::Ref<engine::GameObject> vfx, float seconds);

private:
    // Owner position and the direction to a target's aim point (its collider's middle), in 2D.
    engine::Vector2 DirectionTo(const engine::Transform& target) const;

    engine::Coroutine tapTimer_;
};

} // namespace Tallowick::Wrenfall
