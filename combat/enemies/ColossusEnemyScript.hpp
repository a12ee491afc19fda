#pragma once
// The colossus boss: a slow giant that walks after the player from its first
// frame, shoots at middle distance, strikes with either hand up close, now and
// then summons a row of crystal spikes where the player stood, and after a set
// amount of damage raises a hex shield that swallows hits until it breaks.

#include <deque>
#include <memory>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/Vector3.hpp"

namespace Tallowick::Wrenfall {

class ColossusEnemyScript : public BaseEnemyScript {
public:
    enum class States { NONE = 0, WAIT = 1, SPAWN = 2, CHASE = 3, MELEE = 4, SHOOT = 5, SPIKES = 6, DEATH = 7 };

    // ---- fields, in declared order
    std::deque<engine::Ref<engine::GameObject>> _spikes;
    int _meleeAnimCount = 4;
    int _deathAnimCount = 3;
    int _spikeCount = 0;
    // Raised once; it stays true for good.
    bool _hexShieldActive = false;
    bool _canDoSpecial = false;
    engine::Ref<engine::Transform> leftHand;
    engine::Ref<engine::Transform> rightHand;
    float hitRadius = 1.0f;
    float meleeKnockback = 0.0f;
    engine::Ref<engine::ParticleSystem> shootEffect;
    engine::Ref<engine::GameObject> hexShield;
    // Damage still to take before the shield rises.
    float shieldActivationPoint = 500.0f;
    // Damage the shield still absorbs.
    float shieldHealthAmount = 700.0f;
    std::shared_ptr<engine::ObjectTemplate> spikePrefab;
    float spikeChance = 35.0f;
    float spikeDamage = 150.0f;
    float spikeCooldownTime = 5.0f;
    float spikeSlowTime = 5.0f;
    float spikeSlowAmount = 0.3f;
    float spikeLifeTime = 3.0f;
    int spikeAmount = 5;

    States CurrentState() const { return currentState; }

    void TakeDamage(float amount, engine::GameObject* giver) override;
    void EnemyDeath() override;

    // ---- overrides of the base, in its slot order
protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    engine::Routine EnemyDeathTimer() override;
    void OnAnimationEvent(const std::string& eventName) override;

    // ---- added virtual operations, in slot order
    virtual void Chase(float distance);
    virtual void Shoot();
    virtual void EndShoot();
    virtual void Melee(engine::Transform* hitPoint, float radius, float knockback);
    virtual void EndMelee();
    virtual void SpawnSpikes();
    virtual void BeginSpikes();
    virtual void SummonSpike(engine::Vector3 position);
    virtual void ResetState();

private:
    // A colossus in DEATH stays there, whatever timer or event comes late.
    void EnterState(States next);
    void BeginChase();
    void AttemptAttack(float distance);
    void SummonEnd();
    engine::Vector3 TargetPosition() const;
    engine::Routine IResetSpikesTimer(float seconds);
    engine::Routine ISummonSpikes(float wait, engine::Vector3 position);
    engine::Routine IReturnSpike(float time, engine::Ref<engine::GameObject> spike);
    engine::Routine IReloadTimer();
    engine::Routine IFireRateTimer();
    engine::Routine IMeleeFireRateTimer();

    States currentState = States::NONE;
    engine::Coroutine specialCooldown_;
    bool emptyPoolLogged_ = false;
};

} // namespace Tallowick::Wrenfall
