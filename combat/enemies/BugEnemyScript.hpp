#pragma once
// The flying bug: patrols between random patrol points, chases by flying to the
// point nearest the player while drifting to the player's height, shoots or
// strikes, and once in its life, when its health first falls below a
// threshold, flees at triple speed to the point farthest from the player and
// heals there to full.

#include <string>
#include <vector>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/Vector2.hpp"

namespace Tallowick::Wrenfall {

class BugEnemyScript : public BaseEnemyScript {
public:
    enum class States {
        NONE = 0,
        PATROL = 1,
        CHASE = 2,
        MELEE = 3,
        SHOOT = 4,
        COVER = 5,
        HEAL = 6,
        STUNNED = 7,
        DEATH = 8
    };

    int _meleeAnimCount = 5;
    // Where it flies while patrolling or fleeing; unset without patrol points.
    engine::Vector2 currentPatrolPoint;
    int numOfPatrolPoints = 0;
    // Chasing decides the facing.
    bool isChasing = false;
    // The one retreat-and-heal is still to come.
    bool _canHeal = true;
    // Not read by any operation.
    float minSpawnDistance = 10.0f;
    float maxSpawnDistance = 12.0f;
    float chaseTimer = 10.0f;
    float maxPatrolDistance = 10.0f;
    // Not read: the retreat flies at three times the movement speed.
    float retreatSpeed = 20.0f;
    float meleeRadius = 3.0f;
    // Not read by any operation.
    float _bugBlockDamageReduction = 0.15f;
    float _lowHealthThreshold = 100.0f;
    std::vector<engine::Ref<engine::Transform>> patrolPoints;
    States currentState = States::NONE;

    // ---- virtual operations, in slot order after the base's
    virtual void Chase(float distance);
    virtual void Patrol(float distanceToPlayer);
    virtual void MoveToCover();
    virtual void AttemptAttack(float distance);
    virtual void StartMelee(float distance);
    // Not called by the bug's own flow: its "EndMelee" event frees the strike at once.
    virtual void EndMelee();
    virtual void Melee(engine::Vector3 hitPosition, float radius);
    virtual void Shoot();
    virtual void EndShoot();
    virtual void Heal();

    void TakeDamage(float amount, engine::GameObject* giver) override;
    void EnemyDeath() override;

    // The first state: chasing when the player is within the look radius, else patrolling.
    void FindState(float distance);

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    engine::Routine EnemyDeathTimer() override;
    void OnAnimationEvent(const std::string& eventName) override;

private:
    // A dead bug stays dead whatever its events and routines ask.
    void SetState(States state);
    void InitPatrolPoints();
    // The bug's own place when it has no patrol points: it holds there.
    engine::Vector2 GetClosetPointToPlayer() const;
    engine::Vector2 GetFarestPointToPlayer() const;
    engine::Vector2 RandomPatrolPoint() const;
    engine::Routine IMeleeFireRateTimer(float time);
    engine::Routine IReloadTimer(float time);
    engine::Routine IFireRateTimer(float time);
};

} // namespace Tallowick::Wrenfall
