#pragma once
// The base of every enemy kind and boss: tuning numbers, health and armour,
// the damage rule every weapon, drone, dash, slam and projectile calls, death,
// the red hit flash, the damage-per-second read-out, the target (the player
// character) with facing and distance, collision contacts (stomps, passed-on
// fire, thrown impacts) and the timed status effects. It has no state machine:
// each kind adds one. The kinds and the networked skull override the virtual
// operations below, declared in slot order.

#include <memory>
#include <string>
#include <vector>

#include "core/common/Enumerators.hpp"
#include "core/common/enemyType.hpp"
#include "core/player/BaseWrenfallCharacter.hpp"
#include "engine/Coroutine.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Vector3.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace engine {
class Collision2D;
class GameObject;
class Transform;
} // namespace engine

namespace Tallowick::Wrenfall {

class AnimationEventTriggering;
class EmblemController;
class GamePlayUI;
class StatsTracker;

class BaseEnemyScript : public BaseWrenfallCharacter {
public:
    using EmblemTypes = Enumerators::EmblemTypes;

    // ---- fields, in declared order
    // The target is taken only while the in-game canvas exists.
    engine::Ref<GamePlayUI> gameplayUI;
    engine::Ref<AnimationEventTriggering> enemyAnimationEventReference;
    engine::Ref<engine::Transform> enemyTargetReference;
    engine::Ref<engine::Animator> enemyAnimatorReference;
    engine::Ref<engine::Rigidbody2D> enemyRigidbodyReference;
    // The target player's power-up controller; its active kinds put enemies to sleep or kill them.
    engine::Ref<EmblemController> emblemControllerReference;
    // The level statistics on the game manager's object: damage dealt and kills.
    engine::Ref<StatsTracker> stats;
    engine::Vector3 timeTravelLocation5Second;
    engine::Vector3 timeTravelLocation10Second;
    engine::Coroutine sugarRushCoroutine;
    bool bleeding = false;
    float slowAmount = 1.0f;
    std::vector<engine::Ref<BaseEnemyScript>> shrunkEnemies;
    engine::Coroutine scareCoroutine;
    engine::Ref<engine::ParticleSystem> enemyParticleSystemReference;
    // The kind's projectile template; its root carries a BaseProjectile.
    std::shared_ptr<engine::ObjectTemplate> enemyProjectile;
    // Not read by any operation.
    engine::LayerMask targetPlayerLayer;
    engine::Ref<engine::Collider2D> mainCollider;
    enemyType type = enemyType::CRAB;
    engine::Ref<engine::SkinnedMeshRenderer> enemyRenderer;
    std::shared_ptr<engine::Material> normalMaterial;
    std::shared_ptr<engine::Material> redFlashMaterial;
    engine::Ref<engine::GameObject> portal1;
    engine::Ref<engine::GameObject> portal2;
    engine::Ref<engine::GameObject> healthBar;
    std::shared_ptr<engine::ObjectTemplate> enemyExplosionObjectReference;
    engine::Ref<engine::GameObject> enemyAttackPointReference;
    std::shared_ptr<engine::ObjectTemplate> damageText;
    engine::Ref<engine::GameObject> lastDamageGiver;
    bool enemyCanShoot = true;
    bool enemyCanStrike = true;
    // Not read by any operation.
    bool enemyIsGrounded = false;
    bool pickedUp = false;
    bool isThrown = false;
    bool onFire = false;
    bool isTerrified = false;
    bool isStunned = false;
    bool isGroundedEnemy = false;
    bool testDamage = false;
    bool isDead = false;
    // Not read by any operation.
    int firstChildObjectIndex = 0;
    int secondChildObjectIndex = 0;
    int enemyRangedShotCounter = 0;
    int enemyMeleeAttackCounter = 0;
    int toastStacks = 0;
    int brainStacks = 0;
    int enemyTier = 0;
    float enemyRangedAttackDelay = 0.0f;
    // Not read by any operation.
    float enemyMeleeAttackDelay = 0.0f;
    float enemyRangedCooldownTime = 0.0f;
    // Not read by any operation.
    float enemyMeleeCooldownTime = 0.0f;
    float burnPassDamage = 0.0f;
    float burnPassTime = 0.0f;
    float dpsTimer = 0.0f;
    float dpsAmount = 0.0f;
    float stunTimer = 5.0f;
    float enemyExplosionDiameter = 0.0f;
    float enemyMaximumHealth = 100.0f;
    float enemyCurrentHealth = 100.0f;
    float enemyArmour = 0.0f;
    float enemyDamage = 10.0f;
    float enemyMovementSpeed = 10.0f;
    // The movement speed without the hook, terror, slow and scare; kept while any of them runs.
    float savedEnemyMovementSpeed = 0.0f;
    float enemyRotationSpeed = 10.0f;
    // Not read by any operation.
    float enemyMeleeChance = 15.0f;
    float enemyLookRadius = 0.0f;
    float enemyFiringRange = 0.0f;
    float enemyFireRate = 0.5f;
    float enemyMeleeRange = 1.0f;
    float targetStoppingDistance = 3.0f;
    float enemyMeleeAttackRate = 0.0f;
    float enemyCDAdjuster = 10.0f;
    float enemyRangedShotLimit = 10.0f;
    float enemyMeleeAttackLimit = 10.0f;
    float thrownEnemyKnockbackForce = 500.0f;

    // ---- properties: read by anyone, set by the class and its kinds
    float FrozenTimer() const { return frozenTimer_; }
    float DirtyMultiplier() const { return dirtyMultiplier_; }
    float HealAmount() const { return healAmount_; }
    bool WokenUp() const { return wokenUp_; }
    bool GiveHealth() const { return giveHealth_; }
    bool SugarRush() const { return sugarRush_; }
    bool IsDirty() const { return isDirty_; }
    float GetEnemyMaximumHealth() const { return enemyMaximumHealth; }
    float GetEnemyCurrentHealth() const { return enemyCurrentHealth; }
    float GetTargetStoppingDistance() const { return targetStoppingDistance; }
    bool IsDead() const { return isDead; }
    engine::Animator* GetEnemyAnimatorReference() const { return enemyAnimatorReference.Get(); }
    engine::Rigidbody2D* GetEnemyRigidbodyReference() const { return enemyRigidbodyReference.Get(); }
    engine::Transform* GetEnemyTargetReference() const { return enemyTargetReference.Get(); }

    // ---- virtual operations, in slot order
protected:
    void Start() override;

public:
    virtual void ResetFrozenTimer();
    virtual void EnemyHasNowWokenUp();

protected:
    void Update() override;
    void LateUpdate() override;

public:
    // giver: the object that dealt the hit, or none.
    virtual void TakeDamage(float amount, engine::GameObject* giver);
    virtual void HealEnemy(float targetHealAmount);
    // The caller runs the routine on its own object; it ends once this enemy is gone.
    virtual engine::Routine TakeRadiationDamage(float amount, float seconds);
    virtual void SetClean(float time, float healAmount);

protected:
    virtual engine::Routine CleanTimer(float time);

public:
    virtual void SetSugarRush(float time);

protected:
    virtual engine::Routine SugarRushTimer(float time);

public:
    virtual void SetDirty(float multiplier, float time);

protected:
    virtual engine::Routine DirtyTimer(float time);

public:
    virtual void StartBurn(float time, float damage, float passDamage);
    virtual void StartBurn(float time, float damage);
    virtual void TimeTravel(std::shared_ptr<engine::ObjectTemplate> effect);
    virtual engine::Routine Burn(float time, float damage);

protected:
    virtual engine::Routine destroyTimeTravelEffects();

public:
    virtual void Stagger(float length);
    virtual void SetFreezeLength(float length);

protected:
    // True when the kind's frame step must be skipped (asleep or picked up).
    virtual bool Frozen();

public:
    virtual void EnemyDeath();

protected:
    virtual engine::Routine EnemyDeathTimer();
    virtual engine::Routine SetTimeTravelSpot();

public:
    virtual void AddArmour(float armour);

protected:
    virtual void EnemyFaceTarget();

public:
    virtual void IncrementToastStacks();
    virtual int GetToastStacks() const;
    virtual void IncrementBrainStacks();
    virtual int GetBrainStacks() const;

protected:
    // Infinite without a target.
    virtual float GetDistanceUsingCollider();

public:
    virtual void SetNewTarget(engine::Transform* target);
    virtual void ResetTarget();
    virtual void ConvertEnemyForTime(float timeConverted, bool shouldExplode);
    virtual engine::Routine EndConversionAfterTime(float timeConverted, bool shouldExplode);

protected:
    virtual void EndConversion();

public:
    virtual void TerrifyEnemy(float time);
    virtual void HookInPlace(float time);

protected:
    virtual void Detonate();

public:
    virtual void Slow(float speedScale, float slowTime);

protected:
    virtual engine::Routine SlowForTime(float amount, float time);

public:
    virtual bool isEnemySlowed() const;

protected:
    virtual void OnAnimationEvent(const std::string& eventName);
    // None when no other enemy exists.
    virtual engine::Transform* ClosestOtherEnemyToLocation(engine::Vector3 location);

public:
    virtual bool IsEnemyGrounded() const;
    virtual void GetPickedUp();
    virtual void DropEnemy();
    virtual void ThrownEnemy();
    virtual void StartStun();

protected:
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    virtual bool WallCheck();

public:
    virtual int GetTierLevel() const;

    // ---- non-virtual
    void StartStabbed(float time, float damage);
    engine::Routine bleedTimer(float time);
    void StartScareEffect(BaseEnemyScript* scaringEnemy);
    void IncreasePermanentDamageMod(float amount);

protected:
    engine::Routine TerrifyTimer(float time);
    engine::Routine HookInPlaceTimer(float time);
    engine::Routine scareEffect();

    void FrozenTimer(float value) { frozenTimer_ = value; }
    void DirtyMultiplier(float value) { dirtyMultiplier_ = value; }
    void HealAmount(float value) { healAmount_ = value; }
    void WokenUp(bool value) { wokenUp_ = value; }
    void GiveHealth(bool value) { giveHealth_ = value; }
    void SugarRush(bool value) { sugarRush_ = value; }
    void IsDirty(bool value) { isDirty_ = value; }

    // Whether the target's player has this power-up active.
    bool TargetHasEmblem(EmblemTypes kind) const;

private:
    engine::Routine FlashTimer();
    engine::Routine StunTimer();
    static engine::Routine Radiation(engine::Ref<BaseEnemyScript> enemy, float amount, float seconds);
    void ShowDamageReadOut();

    // Hook, terror, slow and scare: each start or end recomputes speed, fire rate and
    // the animator's playback speed from the values they had before any of them.
    bool AnyMovementEffect() const;
    void BeginMovementEffect();
    void ApplyMovementEffects();

    float permanentDamageMod = 0.0f;
    float frozenTimer_ = 0.0f;
    float dirtyMultiplier_ = 0.0f;
    float healAmount_ = 0.0f;
    bool wokenUp_ = false;
    bool giveHealth_ = false;
    bool sugarRush_ = false;
    bool isDirty_ = false;

    engine::Coroutine flashCoroutine_;
    int hookCount_ = 0;
    int terrorCount_ = 0;
    std::vector<float> activeSlows_;
    float savedEnemyFireRate_ = 0.0f;
    float savedAnimatorSpeed_ = 1.0f;
};

} // namespace Tallowick::Wrenfall
