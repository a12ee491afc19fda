#pragma once
// The butterfly: walks its path of points back and forth, chases a player who
// is vulnerable for a few seconds at a time, and shoots or strikes. It ignores
// stuns.

#include <string>
#include <vector>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Vector2.hpp"

namespace Tallowick::Wrenfall {

class ButterflyEnemyScript : public BaseEnemyScript {
public:
    enum class States { WAIT = 0, IDLE = 1, PATROL = 2, CHASE = 3, MELEE = 4, SHOOT = 5, DEATH = 6 };

    engine::Vector2 currentPatrolPoint;
    int currentPatrolPointIndex = 0;
    int numOfPatrolPoints = 0;
    // Walking the path from its end back to its start.
    bool isPathBackward = false;
    // No attack is under way.
    bool _canAttack = true;
    // Not read by any operation.
    float butterflyIdlePathSize = 5.0f;
    float butterflyBaskingTime = 2.0f;
    // Seconds of one chase.
    float chaseTime = 3.0f;
    float meleeRadius = 3.0f;
    // Not read: strikes deal enemyDamage.
    float meleeDamage = 3.0f;
    // The path, in order.
    std::vector<engine::Ref<engine::Transform>> patrolPoints;
    States currentState = States::IDLE;

    // ---- virtual operations, in slot order after the base's
    virtual void Patrol(float distance);
    virtual engine::Vector2 GetNextPatrolPoint();
    virtual engine::Vector2 GetNextForwardPoint();
    virtual engine::Vector2 GetNextBackwardPoint();
    virtual void Chase(float distance);
    virtual void Shoot();
    virtual void EndShoot();
    virtual void Melee(engine::Transform* hitPoint, float radius);
    virtual void EndMelee();

    void TakeDamage(float amount, engine::GameObject* giver) override;
    void EnemyDeath() override;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    engine::Routine EnemyDeathTimer() override;
    void OnAnimationEvent(const std::string& eventName) override;

private:
    // A dead butterfly stays dead whatever its events and routines ask.
    void SetState(States state);
    void InitPatrolPoints();
    void Idle(float distance);
    // Only a vulnerable player within the look radius is chased.
    bool AttemptChase(float distance) const;
    void BeginChase();
    void AttemptAttack(float distance);
    engine::Vector2 PatrolPointAt(int index) const;
    engine::Routine IChaseTimer();
    engine::Routine IReloadTimer(float time);
    engine::Routine IFireRateTimer(float time);
    engine::Routine IMeleeFireRateTimer(float time);
};

} // namespace Tallowick::Wrenfall
