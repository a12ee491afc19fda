#pragma once
// The slime: walks between its patrol points, walks at a player within its
// look radius but never past the ends of its patrol span, and spits a burning
// spray. A player bullet in its brain makes it explode (BrainExplodeScript).

#include <string>
#include <vector>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/Vector2.hpp"

namespace Tallowick::Wrenfall {

class SlimeEnemyScript : public BaseEnemyScript {
public:
    enum class States { WAIT = 0, IDLE = 1, SPAWN = 2, PATROL = 3, ATTACK = 4, STUNNED = 5, DEATH = 6 };

    int _deathAnimCount = 2;
    engine::Vector2 currentPatrolPoint;
    int currentPatrolPointIndex = 0;
    int numOfPatrolPoints = 0;
    // The patrol span: the smallest and largest x of the points.
    float smallPatrolX = 0.0f;
    float bigPatrolX = 0.0f;
    float explodeDamage = 50.0f;
    // Around the attack point.
    float explodeRadius = 3.0f;
    engine::Ref<engine::ParticleSystem> explodeEfx;
    // The spit's hit.
    float spitDamage = 5.0f;
    // The share of the player's health each burn tick takes.
    float spitTickDamage = 0.02f;
    // The burn comes when a draw from 1 to 100 is at least this.
    float spitChance = 45.0f;
    // Burn ticks, one a second.
    int spitTime = 5;
    // In walking order.
    std::vector<engine::Ref<engine::Transform>> patrolPoints;
    States currentState = States::SPAWN;

    // ---- virtual operations, in slot order after the base's
    virtual void Chase(float distance);
    virtual void Reload();
    virtual void Shoot();
    // Ends the slime at once, without the base's death (no kill counted).
    virtual void Explode();

    void TakeDamage(float amount, engine::GameObject* giver) override;
    void EnemyDeath() override;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    engine::Routine EnemyDeathTimer() override;
    void OnAnimationEvent(const std::string& eventName) override;

private:
    // A dead slime stays dead whatever its events ask.
    void SetState(States state);
    void InitPatrolPoints();
    void BeginAttack();
    void BeginPatrol();
    void Patrol(float distance);
    void AttemptAttack(float distance);
    engine::Vector2 PatrolPointAt(int index) const;
    engine::Routine ReloadTimer();
    engine::Routine IReloadTimer(float time);
    engine::Routine IFireRateTimer(float time);
    engine::Routine IExplodeTimer();
};

} // namespace Tallowick::Wrenfall
