#pragma once
// The Ugly: stands idle until the player comes near, then chases for a limited
// time while shooting, and every so often teleports to a point beside and
// above the player.

#include <string>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/Coroutine.hpp"

namespace Tallowick::Wrenfall {

class ParticleBulletScript;

class UglyEnemyScript : public BaseEnemyScript {
public:
    enum class States { WAIT = 0, IDLE = 1, CHASE = 2, TELEPORT = 3, STUNNED = 4, DEATH = 5 };

    // The teleport cooldown has run out.
    bool _canTeleport = false;
    int _deathAnimCount = 3;
    // Seconds of one chase.
    float chaseTime = 7.0f;
    // The damage carrier of its particle shots.
    engine::Ref<ParticleBulletScript> uglyBullet;
    // The teleport cooldown, seconds.
    float teleportTime = 10.0f;
    // A teleport comes when a draw from 1 to 100 is at least this.
    float teleportChance = 35.0f;
    // The player must be this close for a teleport check.
    float teleportRange = 30.0f;
    States currentState = States::IDLE;

    // ---- virtual operations, in slot order after the base's
    virtual void Chase(float distance);
    virtual void Reload();
    virtual void Shoot();
    virtual void UglyTeleport();

    void TakeDamage(float amount, engine::GameObject* giver) override;
    void EnemyDeath() override;

protected:
    void Start() override;
    void Update() override;
    engine::Routine EnemyDeathTimer() override;
    void OnAnimationEvent(const std::string& eventName) override;

private:
    // A dead Ugly stays dead whatever its events and timers ask.
    void SetState(States state);
    void Idle(float distance);
    void AttemptAttack(float distance);
    void CheckTeleport(float distance);
    engine::Routine IChaseTimer(float time);
    engine::Routine ITeleportCooldown(float time);
    engine::Routine ReloadTimer();
    engine::Routine IReloadTimer(float time);
    engine::Routine IFireRateTimer(float time);

    engine::Coroutine chaseTimer_;
};

} // namespace Tallowick::Wrenfall
