/*
 * Runs one gun: it picks a target, aims the muzzle, turns finger presses into single or held shots
 * and shows the muzzle and hit effects. The physics step drives it in order: aiming, target
 * search, firing, fire delay, overheating. Input sets the finger flag and latches the target found
 * last; the shots come later, from the physics step or the tap timer. Both go through `Fire`,
 * after which `weaponFired` and `isOverheated` hold back the next shot until their timers run out.
 */
#include "combat/weapons/WeaponMetrics.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/weapons/BulletDestroy.hpp"
#include "combat/weapons/BulletObjectPool.hpp"
#include "combat/weapons/SpecialEffect.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/items/SocketableCharacter.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/LineRenderer.hpp"
#include "levels/flow/GameManager.hpp"

namespace Tallowick::Wrenfall {

namespace {

const auto vfxModes =
    engine::RegisterEnum<WeaponMetrics::VFXMode>({{"NONE", WeaponMetrics::VFXMode::NONE},
                                                  {"CONSTANT", WeaponMetrics::VFXMode::CONSTANT},
                                                  {"EACH_BULLET", WeaponMetrics::VFXMode::EACH_BULLET}});

const auto registration = engine::Register<WeaponMetrics>("WeaponMetrics")
                              .Field("useTargetTrack", &WeaponMetrics::useTargetTrack)
                              .Field("specialEffect", &WeaponMetrics::specialEffect)
                              .Field("shootAngle", &WeaponMetrics::shootAngle)
                              .Field("bulletPrefab", &WeaponMetrics::bulletPrefab)
                              .Field("bulletDamage", &WeaponMetrics::bulletDamage)
                              .Field("roundsPerMinute", &WeaponMetrics::roundsPerMinute)
                              .Field("addForceToBullet", &WeaponMetrics::addForceToBullet)
                              .Field("bulletSpeed", &WeaponMetrics::bulletSpeed)
                              .Field("maxBulletDistance", &WeaponMetrics::maxBulletDistance)
                              .Field("spawnPointOffset", &WeaponMetrics::spawnPointOffset)
                              .Field("bulletSpawnpoint", &WeaponMetrics::bulletSpawnpoint)
                              .Field("bulletObjectPool", &WeaponMetrics::bulletObjectPool)
                              .Field("onBulletHitVFX", &WeaponMetrics::onBulletHitVFX)
                              .Field("bulletHitVFXMode", &WeaponMetrics::bulletHitVFXMode)
                              .Field("onShootVFX", &WeaponMetrics::onShootVFX)
                              .Field("maxShotsBeforeOverheat", &WeaponMetrics::maxShotsBeforeOverheat)
                              .Field("timeToCooldown", &WeaponMetrics::timeToCooldown)
                              .Field("playerController", &WeaponMetrics::playerController)
                              .Field("socketableCharacter", &WeaponMetrics::socketableCharacter)
                              .Field("shootButton", &WeaponMetrics::shootButton);

// Radius of the circle around the owner in which enemy colliders are gathered.
constexpr float kTargetRadius = 10.0f;
// Degrees to either side of the gun's right axis, so the cone is 100 degrees wide.
constexpr float kConeHalfAngle = 50.0f;
// A press released within this time is a tap and fires once; a longer one becomes held fire.
constexpr float kTapSeconds = 0.05f;
constexpr float kWallCheckLength = 1.5f;
constexpr float kMuzzleRayLength = 28.0f;
constexpr float kNoHitDistance = 10.0f;
// A hit this close to the muzzle, or closer, shows no constant hit effect.
constexpr float kConstantHitMinDistance = 2.0f;
const engine::Vector3 kAimLift{0.0f, 1.0f, 0.0f};

engine::Vector2 Flat(const engine::Vector3& v) { return {v.x, v.y}; }

// The middle of the target's own 2D collider: enemy pivots sit at their middle (the fliers, the
// slime, the skull), so a point a body's height above the pivot passes over them. Without a
// collider, that point above the pivot.
engine::Vector3 AimPoint(const engine::Transform& target) {
    const auto* collider = target.gameObject->GetComponent<engine::Collider2D>();
    // A disabled collider counts as none and falls through to the lifted pivot.
    if (collider && collider->IsEnabled()) return collider->GetBounds().center;
    return target.GetPosition() + kAimLift;
}

bool IsDeadEnemy(const engine::GameObject& object) {
    // An object without the enemy script counts as not dead, so it stays a possible target.
    const auto* enemy = object.GetComponent<BaseEnemyScript>();
    return enemy && enemy->isDead;
}

int WallMask() { return engine::LayerMask::GetMask({"3DObject"}); }

// Every particle system of the object and below, stopped and cleared.
void StopAndClear(engine::GameObject& object) {
    for (auto* ps : object.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        ps->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
}

} // namespace

WeaponMetrics::WeaponMetrics() = default;

// ---------------------------------------------------------------- creation

void WeaponMetrics::Awake() {
    // A controller already set is kept; the parents are searched only when there is none.
    if (!playerController) playerController = GetComponentInParent<PlayerController>();

    // This lookup must come before the hit pool is added below, because both pools are the same
    // component type on the same object.
    bulletObjectPool = GetComponent<BulletObjectPool>();
    if (bulletObjectPool) bulletObjectPool->CreateBullets(this, bulletPrefab);

    if (bulletHitVFXMode == VFXMode::EACH_BULLET) {
        auto* hitPool = gameObject->AddComponent<BulletObjectPool>();
        // The hit pool is as large as the bullet pool, so a full set of bullets in flight can each
        // show an effect.
        if (bulletObjectPool) hitPool->noOfBullets = bulletObjectPool->noOfBullets;
        hitPool->CreateBullets(this, onBulletHitVFX);
        bulletHitObjectPool = hitPool;
    }

    socketableCharacter = GetComponentInParent<SocketableCharacter>();
    specialEffect = GetComponent<SpecialEffect>();
}

void WeaponMetrics::OnEnable() { ChangeShootButtonFillAmount(); }

void WeaponMetrics::OnDisable() {
    enemyTargetReference = nullptr;
    isFingerDown_ = false;
    StopShootingAnimations();
    // A hidden gun's routines are gone: no tap timer runs and no hit effect would come back.
    StopCoroutine(tapTimer_);
    shootTimer = false;
    if (bulletHitObjectPool) {
        for (const auto& vfx : bulletHitObjectPool->bulletsInPool) {
            if (vfx && !vfx->IsTearingDown() && vfx->IsActiveSelf()) vfx->SetActive(false);
        }
    }
}

// ---------------------------------------------------------------- physics step

void WeaponMetrics::FixedUpdate() { HandleWeaponShooting(); }

void WeaponMetrics::HandleWeaponShooting() {
    PlayerInventory* inventory = PlayerInventory::Instance();
    // The methods called below use `playerController` without testing it again, so this check has
    // to stay ahead of them. The fire delay and the cooldown also stand still while the player is
    // dead or swapping weapons.
    if (!playerController || playerController->isDead || (inventory && inventory->swappingWeapon)) return;

    WeaponRotation();
    // The result is dropped on purpose: the search also stores `closestTarget`, which `SetToShoot`
    // latches on the next press. While the finger is down this refresh rests.
    if (!isFingerDown_) SetTargetEnemy();
    WeaponFire();

    if (weaponFired) {
        fireDelayTimer += engine::Time::deltaTime;
        ChangeShootButtonFillAmount();
        // The delay is 60 / `roundsPerMinute` seconds, so 300 rounds per minute give 0.2 s between
        // shots.
        if (fireDelayTimer >= 60.0f / static_cast<float>(roundsPerMinute)) {
            fireDelayTimer = 0.0f;
            weaponFired = false;
        }
    }

    // A limit of 0 turns overheating off. With a limit of 5 the fifth shot trips this in the step
    // it is counted, and the cooldown starts counting in the next step because of the `else`.
    if (!isOverheated && maxShotsBeforeOverheat > 0 && shots >= maxShotsBeforeOverheat) {
        isOverheated = true;
        StopShootingAnimations();
    } else if (isOverheated) {
        cooldownTimer += engine::Time::deltaTime;
        if (cooldownTimer >= timeToCooldown) CoolDown();
    }
}

void WeaponMetrics::WeaponFire() {
    PlayerInventory* inventory = PlayerInventory::Instance();
    // A player in the air may shoot only from a balloon. This branch can run on each step, so
    // stopping the animations has to bear repetition.
    if (!inventory || inventory->swappingWeapon || (playerController->isInAir && !playerController->GetIsOnBalloon())) {
        StopShootingAnimations();
        return;
    }
    // A released finger fires nothing here; the single shot of a tap comes from the timer routine.
    if (!isFingerDown_ || isOverheated || weaponFired) return;
    if (isShooting) {
        Fire();
    } else if (!shootTimer) {
        StartShootingAnimations();
        tapTimer_ = StartCoroutine(ShootTimerRoutine());
    }
}

engine::Routine WeaponMetrics::ShootTimerRoutine() {
    // Set before the wait, so the physics steps in between see it. A finger lifted after 0.03 s
    // gives one shot from here; one still down after 0.05 s sets `isShooting`, and `WeaponFire`
    // then shoots at the fire rate.
    shootTimer = true;
    co_yield engine::WaitForSeconds(kTapSeconds);
    shootTimer = false;
    if (isFingerDown_) {
        isShooting = true;
        if (playerController) playerController->isShooting = true;
    } else {
        // The fire delay was checked before the timer started, and `WeaponFire` cannot shoot while
        // the timer runs, so the tap needs no second check.
        Fire();
        StopShootingAnimations();
    }
}

// ---------------------------------------------------------------- animations

void WeaponMetrics::StartShootingAnimations() {
    engine::Animator* animator = playerController ? playerController->animatorReference.Get() : nullptr;
    if (!animator) return;
    // The opposing triggers are reset so that a leftover slide or shot end does not cut into the
    // new shot.
    animator->ResetTrigger("Slide");
    animator->SetTrigger("Shoot");
    animator->ResetTrigger("ShootEnd");
}

void WeaponMetrics::StopShootingAnimations() {
    if (engine::Animator* animator = playerController ? playerController->animatorReference.Get() : nullptr) {
        animator->ResetTrigger("Shoot");
        animator->SetTrigger("ShootEnd");
    }
    // Cleared without an animator too, or a released gun would keep firing.
    isShooting = false;
    if (playerController) playerController->isShooting = false;
}

// ---------------------------------------------------------------- one shot

engine::GameObject* WeaponMetrics::Fire() {
    if (!bulletSpawnpoint) {
        engine::Debug::Log("No bullet spawn point on " + gameObject->name + "; shot dropped");
        return nullptr;
    }
    // The muzzle is aimed first because the wall check, the effects and the bullet all read its
    // position or rotation.
    SetBulletSpawnpointPosition();
    // A shot blocked by a wall returns before `weaponFired` and `shots` change, so it costs
    // neither delay nor heat.
    if (CheckForWall()) return nullptr;
    OnShootVFX();

    engine::GameObject* bullet = nullptr;
    if (bulletPrefab) {
        bullet = bulletObjectPool ? bulletObjectPool->GetNextBullet() : nullptr;
        if (bullet) {
            bullet->transform->SetPositionAndRotation(bulletSpawnpoint->GetPosition(), bulletSpawnpoint->GetRotation());
            // A reused bullet starts at rest, not with the speed it was put away with.
            auto* body = bullet->GetComponent<engine::Rigidbody2D>();
            if (body) {
                // This must happen before activation: `TrackingBullet` adds its own push when
                // enabled, and a later reset would wipe it out.
                body->velocity = engine::Vector2::zero;
                body->angularVelocity = 0.0f;
            }
            bullet->SetActive(true);
            // The gun's push follows the facing copied from the muzzle, flattened to x and y, and
            // adds to a push the bullet gave itself on enabling.
            if (addForceToBullet && body) body->AddForce(Flat(bullet->transform->GetForward()) * bulletSpeed);
        } else {
            engine::Debug::Log("Not enough bullets in pool");
        }
    }
    // An empty pool still reaches this line, so the delay and the heat are charged although null
    // is returned.
    weaponFired = true;
    if (maxShotsBeforeOverheat > 0) ++shots;
    return bullet;
}

void WeaponMetrics::SetBulletSpawnpointPosition() {
    if (!bulletSpawnpoint || !playerController) return;
    engine::Transform& owner = *playerController->transform;
    engine::Transform& muzzle = *bulletSpawnpoint;
    // The muzzle is first put level with its height offset above the owner and aimed from there,
    // then moved out along its own forward axis. With the owner at the origin, an offset of (1.5,
    // 1) and a target straight ahead along x, it goes to (0, 1, 0) and ends at (1.5, 1, 0).
    muzzle.SetPosition(owner.GetPosition() + engine::Vector3(0.0f, spawnPointOffset.y, 0.0f));
    if (enemyTargetReference) {
        muzzle.LookAt(AimPoint(*enemyTargetReference));
    } else {
        // Without a target `shootAngle` sets the pitch: 0 gives -50 degrees, 8 gives 0 and 16
        // gives 50.
        muzzle.SetRotation(owner.GetRotation() * engine::Quaternion::Euler(shootAngle * 6.25f - 50.0f, 90.0f, 0.0f));
    }
    muzzle.SetPosition(muzzle.GetPosition() + muzzle.GetForward() * spawnPointOffset.x);
}

bool WeaponMetrics::CheckForWall() {
    if (!bulletSpawnpoint || !playerController) return false;
    const engine::Vector2 from = Flat(bulletSpawnpoint->GetPosition());
    // The ray runs from the muzzle back towards the owner, so it finds a wall that the muzzle has
    // been pushed into or through.
    const engine::Vector2 toOwner = Flat(playerController->transform->GetPosition()) - from;
    return static_cast<bool>(engine::Physics2D::Raycast(from, toOwner.Normalized(), kWallCheckLength, WallMask()));
}

// ---------------------------------------------------------------- aim and targets

engine::Vector2 WeaponMetrics::DirectionTo(const engine::Transform& target) const {
    // Left unnormalised, because the target search uses its length as the distance.
    return Flat(AimPoint(target)) - Flat(playerController->transform->GetPosition());
}

void WeaponMetrics::WeaponRotation() {
    // A target that is gone or dead is replaced at once, even while the finger is down.
    if (!enemyTargetReference || IsDeadEnemy(*enemyTargetReference->gameObject)) {
        enemyTargetReference = SetTargetEnemy();
    }
    if (enemyTargetReference) {
        const engine::Vector2 direction = DirectionTo(*enemyTargetReference);
        if (!IsTargetInRange(direction)) enemyTargetReference = SetTargetEnemy();
        const float angle = engine::Vector2::Angle(direction, Flat(transform->GetRight()));
        // Maps the angle off the gun's right axis to the animator's scale: 0 degrees gives 0.5 *
        // 17 - 0.25 = 8.25, and the cone's edge at 50 degrees gives -0.25.
        shootAngle = (1.0f - (angle / kConeHalfAngle * 0.5f + 0.5f)) * 17.0f - 0.25f;
    }
    if (isShooting && playerController->animatorReference) {
        playerController->animatorReference->SetFloat("ShootingAngle", shootAngle);
    }
}

engine::Transform* WeaponMetrics::SetTargetEnemy() {
    if (!useTargetTrack || !playerController) return nullptr;
    // Cleared before the search, so finding nobody also forgets the previous target. The early
    // return above leaves the old value in place.
    closestTarget = nullptr;
    const engine::Vector2 origin = Flat(playerController->transform->GetPosition());
    const int monsters = engine::LayerMask::GetMask({"Monsters", "MonsterFlyingObject"});
    float shortest = 0.0f;
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(origin, kTargetRadius, monsters)) {
        engine::GameObject& candidate = *collider->gameObject;
        // The candidate must be alive, inside the cone and in plain view; the ray comes last, so
        // it is cast only for those that pass the other tests.
        if (IsDeadEnemy(candidate)) continue;
        const engine::Vector2 direction = DirectionTo(*candidate.transform);
        if (!IsTargetInRange(direction)) continue;
        const float length = direction.Magnitude();
        // The ray stops at the aim point, so a wall behind the enemy does not hide it.
        if (engine::Physics2D::Raycast(origin, direction.Normalized(), length, WallMask())) continue;
        // `shortest` has no meaning until a first target is stored, hence the test for an empty
        // `closestTarget`.
        if (!closestTarget || length < shortest) {
            closestTarget = candidate.transform;
            shortest = length;
        }
    }
    return closestTarget.Get();
}

bool WeaponMetrics::IsTargetInRange(engine::Vector2 direction) {
    // The angle carries no sign, so the cone reaches equally far to both sides, and exactly 50
    // degrees still counts.
    return engine::Vector2::Angle(direction, Flat(transform->GetRight())) <= kConeHalfAngle;
}

void WeaponMetrics::SetFingerPos(engine::Vector3, float) {}

// ---------------------------------------------------------------- input and wiring

void WeaponMetrics::SetToShoot(bool isTrue) {
    // A repeated call with the same state is ignored, so holding the finger down does not latch
    // the target again.
    if ((playerController && playerController->isDead) || isFingerDown_ == isTrue) return;
    isFingerDown_ = isTrue;
    // Takes the result of the latest search, which was refreshed on each active step while the
    // finger was up.
    enemyTargetReference = closestTarget;
    // If the tap timer is still running, `isShooting` is false and nothing is stopped here; the
    // routine then fires the tap's shot and stops the animation itself.
    if (!isTrue && isShooting) StopShootingAnimations();
}

void WeaponMetrics::SetShootAngle(float angle) {
    // With a target held, `WeaponRotation` works out the angle, so a manual one is refused.
    if (!enemyTargetReference) shootAngle = angle;
}

void WeaponMetrics::SetOnShootVFX(engine::ParticleSystem* vfx) {
    onShootVFX = vfx;
    if (!vfx) return;
    // A bullet inside the effect, even an inactive one, is tied to this gun here.
    if (auto* bullet = vfx->gameObject->GetComponentInChildren<BulletDestroy>(true)) bullet->Initialize(this);
}

engine::GameObject* WeaponMetrics::GetOnShootVFXObj() const { return onShootVFX ? onShootVFX->gameObject : nullptr; }

// ---------------------------------------------------------------- effects

void WeaponMetrics::OnShootVFX() {
    if (!bulletSpawnpoint) return;
    const engine::Vector3 muzzle = bulletSpawnpoint->GetPosition();
    // Bullets are left out so that the ray does not end on one already in flight.
    const int allButBullets = ~engine::LayerMask::GetMask({"BulletLayer"});
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
        Flat(muzzle), Flat(bulletSpawnpoint->GetForward()).Normalized(), kMuzzleRayLength, allButBullets);
    const float hitDistance = hit ? engine::Vector2::Distance(Flat(muzzle), hit.point) : kNoHitDistance;

    if (onShootVFX) {
        onShootVFX->Play(true);
        engine::Transform* hand = socketableCharacter ? socketableCharacter->socketHandRight.Get() : nullptr;
        // The beam starts at the right hand if there is one, otherwise at the muzzle.
        const engine::Vector3 handPosition = hand ? hand->GetPosition() : muzzle;
        for (engine::Transform* child : onShootVFX->transform->Children()) {
            // Child particle systems are already started by `Play(true)`; the other children, such
            // as beams, have to be switched on by hand, and `StopShootVFX` switches them off
            // again.
            if (child->gameObject->GetComponent<engine::ParticleSystem>()) continue;
            child->gameObject->SetActive(true);
            if (auto* line = child->gameObject->GetComponent<engine::LineRenderer>()) {
                line->SetPosition(0, handPosition);
                if (hit) {
                    line->SetPosition(1, engine::Vector3(hit.point.x, hit.point.y, 0.0f));
                } else {
                    const engine::Vector3 right = hand ? hand->GetRight() : bulletSpawnpoint->GetForward();
                    // With no hit the beam ends 30 units along the hand's right axis and 4 units
                    // up: a hand at (0, 1, 0) pointing along x gives (30, 5), with z taken from
                    // the muzzle.
                    engine::Vector3 end = handPosition + right * 30.0f + kAimLift * 4.0f;
                    end.z = muzzle.z;
                    line->SetPosition(1, end);
                }
            }
        }
    }

    // From here on a single shared instance is moved to the point of impact, unlike the pooled
    // effects of `EACH_BULLET`.
    if (bulletHitVFXMode != VFXMode::CONSTANT || !onBulletHitVFX) return;
    if (!hit || hitDistance <= kConstantHitMinDistance) {
        if (onBulletHitVFXInstance) StopAndClear(*onBulletHitVFXInstance);
        return;
    }
    // A ray that meets the gun's own player leaves the effect as it was.
    if (playerController && hit.collider->GetComponentInParent<PlayerController>() == playerController.Get()) return;
    // Created at the first hit that needs it and reused afterwards.
    if (!onBulletHitVFXInstance) onBulletHitVFXInstance = engine::Instantiate(onBulletHitVFX);
    if (!onBulletHitVFXInstance) return;
    onBulletHitVFXInstance->transform->SetPosition(engine::Vector3(hit.point.x, hit.point.y, 0.0f));
    if (!bulletHitVFX && onBulletHitVFXInstance->transform->ChildCount() > 0) {
        bulletHitVFX =
            onBulletHitVFXInstance->transform->GetChild(0)->gameObject->GetComponent<engine::ParticleSystem>();
    }
    if (bulletHitVFX) bulletHitVFX->Play(true);
}

void WeaponMetrics::StopShootVFX() {
    if (onShootVFX && onShootVFX->IsPlaying()) {
        onShootVFX->Stop(true);
        for (engine::Transform* child : onShootVFX->transform->Children()) {
            // Mirrors the switching on in `OnShootVFX`: particle children are left to fade out,
            // the rest are hidden.
            if (!child->gameObject->GetComponent<engine::ParticleSystem>()) child->gameObject->SetActive(false);
        }
    }
    if (bulletHitVFXMode != VFXMode::CONSTANT || !onBulletHitVFXInstance) return;
    engine::Transform& instance = *onBulletHitVFXInstance->transform;
    if (!bulletHitVFX && instance.ChildCount() > 0) {
        bulletHitVFX = instance.GetChild(0)->gameObject->GetComponent<engine::ParticleSystem>();
    }
    if (bulletHitVFX) bulletHitVFX->Stop(true);
    for (engine::Transform* child : instance.Children()) {
        if (auto* ps = child->gameObject->GetComponent<engine::ParticleSystem>()) ps->Stop(true);
    }
}

void WeaponMetrics::OnBulletHitVFX(engine::Vector2 point, engine::Quaternion rotation) {
    if (bulletHitVFXMode != VFXMode::EACH_BULLET || !bulletHitObjectPool) return;
    // A hidden gun runs no routine to bring the effect back, so its late hits show none.
    if (!gameObject->IsActiveInHierarchy()) return;
    engine::GameObject* vfx = bulletHitObjectPool->GetNextBullet();
    // The pool gives nothing when no effect is free; the hit then simply shows none.
    if (!vfx) {
        engine::Debug::LogWarning("No hit vfx available, increase amount or check the duration");
        return;
    }
    vfx->transform->SetPositionAndRotation(engine::Vector3(point.x, point.y, 0.0f), rotation);
    // The effect is placed before it is activated, so it does not appear at its previous spot, and
    // activated before its particles play.
    vfx->SetActive(true);
    auto* particles = vfx->GetComponentInChildren<engine::ParticleSystem>();
    if (particles) particles->Play(true);
    // The effect goes back after one particle duration; without particles the wait is zero
    // seconds.
    StartCoroutine(ReturnHitVFXAfter(vfx, particles ? particles->main.duration : 0.0f));
}

engine::Routine WeaponMetrics::ReturnHitVFXAfter(engine::Ref<engine::GameObject> vfx, float seconds) {
    co_yield engine::WaitForSeconds(seconds);
    // The reference may have emptied during the wait if the effect was destroyed.
    if (vfx) vfx->SetActive(false);
}

void WeaponMetrics::CoolDown() {
    isOverheated = false;
    // The shot count must be reset together with the flag, or the next physics step would overheat
    // the gun again.
    shots = 0;
    cooldownTimer = 0.0f;
}

void WeaponMetrics::ChangeShootButtonFillAmount() {
    // The button is looked up on first need and kept; until one is found, later calls search
    // again.
    if (!shootButton) {
        engine::GameObject* holder = engine::GameObject::FindWithTag("GameManager");
        GameManager* manager = holder ? holder->GetComponent<GameManager>() : nullptr;
        if (manager && manager->shootButton) shootButton = manager->shootButton;
    }
    if (!shootButton) return;
    const float delay = 60.0f / static_cast<float>(roundsPerMinute);
    // A resting timer shows a full button. At 300 rounds per minute the delay is 0.2 s, so a timer
    // at 0.05 s fills a quarter, and the clamp holds the last step at 1.
    shootButton->fillAmount = fireDelayTimer > 0.0f ? engine::Mathf::Clamp01(fireDelayTimer / delay) : 1.0f;
}

// ---------------------------------------------------------------- accessors

PlayerController* WeaponMetrics::GetPlayerController() const { return playerController.Get(); }
void WeaponMetrics::SetPlayerController(PlayerController* controller) { playerController = controller; }
void WeaponMetrics::SetBulletSpawnPoint(engine::Transform* point) { bulletSpawnpoint = point; }
// `TrackingBullet` copies this transform's rotation when it is enabled, so the muzzle has to be
// aimed before a bullet is activated.
engine::Transform* WeaponMetrics::GetBulletSpawnpoint() const { return bulletSpawnpoint.Get(); }

} // namespace Tallowick::Wrenfall
