#pragma once
// The dragon boss: a large flyer that arrives on a ring above the player,
// chases along paths around the level, turns when the player passes behind
// it, and attacks with a fire breath, melee sequences that its clips chain
// through events, and, once its armour is gone, a grab-and-throw of a small
// enemy followed by a dash (DragonThrower). Every state change goes through
// ResetState, which leaves DEATH for nothing.

#include <string>
#include <vector>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/Vector2.hpp"

namespace Tallowick::Wrenfall {

class DragonPathFinder;

class DragonEnemyScript : public BaseEnemyScript {
public:
    enum class States { NONE = 0, WAIT = 1, SPAWN = 2, CHASE = 3, TURN = 4, FIRE = 5, MELEE = 6, THROW = 7, DEATH = 8 };
    enum class AttackStates {
        NONE = 0,
        FACE_CLAW_SLASH = 1,
        FINGER_JAB = 2,
        HAND_SLAM = 3,
        QUICK_SHOULDER_NUDGE = 4,
        SIDE_TO_SIDE_SLASH = 5,
        SLASH_CLAW = 6,
        SLASH_CLAWS = 7,
        SWIRLING_BURST = 8,
        SWOOP_FIRE = 9,
        TAIL_SWIPE = 10,
        TAIL_SWOOSH = 11,
        SHOULDER_NUDGE = 12
    };

    // ---- fields, in declared order
    engine::Ref<DragonPathFinder> _pathFinder;
    // The animation bools set true by SetAnimation; the newest at the back.
    std::vector<std::string> _animationNames;
    engine::Ref<engine::Animator> teleportAnimator;
    // Attacks started in the current melee sequence.
    int _animationTierCount = 0;
    // Nothing sets it, so the block scaling never applies.
    bool _isBlocking = false;
    bool _canThrowEnemy = true;
    float minSpawnDistance = 10.0f;
    float maxSpawnDistance = 12.0f;
    engine::Ref<engine::GameObject> teleportEffect;
    // Melee reach, and the nearest the fire breath starts.
    float meleeRange = 3.0f;
    float meleeDamage = 10.0f;
    float knockbackForce = 1000.0f;
    float handHitRadius = 3.0f;
    engine::Ref<engine::Transform> leftHand;
    engine::Ref<engine::Transform> rightHand;
    engine::Ref<engine::Transform> leftShoulder;
    engine::Ref<engine::Transform> tailImpactPoint;
    float tailRadius = 3.0f;
    float tailForce = 1000.0f;
    int shootDamage = 1;
    float enemyThrowCD = 10.0f;
    float throwerDetectRadius = 3.0f;
    float blockDamageReduction = 0.15f;

    States CurrentState() const { return currentState; }
    AttackStates CurrentAttackState() const { return currentAttackState; }

    // ---- overrides of the base, in its slot order
protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

public:
    void TakeDamage(float amount, engine::GameObject* giver) override;
    // While armour remains the status effects below do nothing at all.
    engine::Routine TakeRadiationDamage(float amount, float seconds) override;
    void StartBurn(float time, float damage, float passDamage) override;
    void StartBurn(float time, float damage) override;
    void SetFreezeLength(float length) override;
    void EnemyDeath() override;

protected:
    // Waits a frame; the death clip's "DeathEnd" removes the dragon.
    engine::Routine EnemyDeathTimer() override;

public:
    void SetNewTarget(engine::Transform* target) override;
    void ResetTarget() override;

protected:
    void OnAnimationEvent(const std::string& eventName) override;

    // ---- added virtual operations, in slot order
    virtual void IdleReset();
    virtual void FindState(float distance);
    virtual void Chase(float distance);
    virtual bool CheckTurning();
    virtual void Turn();
    virtual bool CanAttack(float distance);
    virtual bool CanThrow();
    virtual bool CanShoot(float distance);
    virtual bool CanMelee(float distance);
    virtual void DragonShoot();
    virtual void TwoHandMelee();
    virtual void Melee(engine::Transform* hitPoint, float radius, float knockback);
    virtual void Melee(engine::Vector2 hitPosition, float radius, float knockback);
    virtual void Reload();
    virtual void ContinueMeleeSequence();
    virtual void SetNextInSequence();
    // The nearest other living enemy; none when there is none.
    virtual engine::Transform* FindThrowableEnemy(engine::Vector3 location);

public:
    virtual void EndThrow();

protected:
    virtual void SetAnimation(const std::string& name, bool active);
    // Pops names (setting their bools false) until `index` remain.
    virtual void EmptyAnimationStack(int index);
    virtual float GetAnimationChance(int numberOfOutcomes);

    // The chance rule for a uniform draw in [0, 1].
    static float AnimationChanceFor(float draw, int numberOfOutcomes);

private:
    void ResetState(States next);
    void MoveToArrivalPoint();
    void ReadAttackStart(const std::string& eventName);
    void StopFireBreath();
    engine::Routine IResetThrow();

    States currentState = States::NONE;
    AttackStates currentAttackState = AttackStates::NONE;
};

} // namespace Tallowick::Wrenfall
