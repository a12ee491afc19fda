#pragma once
// The rhino: sleeps and patrols by turns until it notices the player, then
// charges after the player without ever giving up, roars and strikes in
// series. Its steps shake the main camera and, near a player hanging on a
// balloon, shake the player off. A wall ahead of a charging rhino knocks it
// back to sleep.

#include <string>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Vector3.hpp"
#include "engine/render/Camera.hpp"

namespace Tallowick::Wrenfall {

class RhinoEnemyScript : public BaseEnemyScript {
public:
    enum class States {
        NONE = 0,
        WAIT = 1,
        TURN = 2,
        SLEEP = 3,
        SPAWN = 4,
        CHASE = 5,
        PATROL = 6,
        MELEE = 7,
        DEATH = 8
    };

    // The camera the ground shake moves.
    engine::Ref<engine::Camera> mainCamera;
    bool isCameraSet = false;
    // The camera's local position before the first shake.
    engine::Vector3 mainCameraOffset;
    bool _isChasing = false;
    bool _canRoar = true;
    // The player hung on a balloon at the previous shake step.
    bool _shakeBalloon = false;
    // Facing: +1 toward +x, -1 toward -x.
    float direction = 1.0f;
    // 2 while a roar lasts.
    float _roarStrength = 1.0f;
    // Seconds of shaking that drop the player off a balloon, divided by the roar strength.
    float _balloonShakeTimer = 4.0f;
    // Never reset: shaking adds up over every ride near this rhino.
    float _balloonShakeTime = 0.0f;
    int _hitAnimCount = 5;
    int _meleeAnimCount = 5;
    int _deathAnimCount = 3;
    float minSleepTime = 7.0f;
    float maxSleepTime = 12.0f;
    float minPatrolTime = 7.0f;
    float maxPatrolTime = 12.0f;
    float chaseSpeed = 4.0f;
    float meleeRadius = 3.0f;
    // Camera shake amplitude.
    float magnitude = 0.1f;
    // Camera and balloon shake reach.
    float shakestepRange = 15.0f;
    float roarTime = 5.0f;
    float roarCooldown = 5.0f;
    States currentState = States::NONE;

    void TakeDamage(float amount, engine::GameObject* giver) override;
    void EnemyDeath() override;

    // ---- virtual operations, in slot order after the base's
    virtual void EndMelee();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    engine::Routine EnemyDeathTimer() override;
    void OnAnimationEvent(const std::string& eventName) override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

private:
    // A dead rhino stays dead whatever its events and timers ask.
    void SetState(States state);
    void Sleep();
    void BeginPatrol();
    void Turn();
    void FindState(float distance);
    void BeginChase();
    void Patrol(float distance);
    void Chase(float distance);
    void AttemptAttack(float distance);
    void Roar();
    void Strike();
    void ShakeStep();
    void StopOwnTimers();

    engine::Routine SleepTimer(float seconds);
    engine::Routine StandUp(float side);
    engine::Routine PatrolTimer(float seconds);
    engine::Routine RoarTimer();
    engine::Routine StrikeRateTimer();

    engine::Coroutine sleepTimer_;
    engine::Coroutine standUp_;
    engine::Coroutine patrolTimer_;
    engine::Coroutine roarTimer_;
    engine::Coroutine strikeRateTimer_;
};

} // namespace Tallowick::Wrenfall
