#pragma once
// The crab: sleeps until the player comes close, then walks toward the player
// without ever leaving its platform and shoots aimed particle shots whenever
// the platform does not block the line of fire.

#include <string>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/enemies/PlatformChecker.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class CrabEnemyScript : public BaseEnemyScript {
public:
    enum class States { WAIT = 0, SLEEP = 1, IDLE = 2, CHASE = 3, ATTACK = 4, DEATH = 5 };

    // A sleeping crab wakes when the player comes this close.
    float sleepingLookRange = 10.0f;
    // Without one the crab moves and shoots without platform limits.
    engine::Ref<PlatformChecker> platformChecker;
    States currentState = States::WAIT;

    void TakeDamage(float amount, engine::GameObject* giver) override;
    void EnemyDeath() override;

    // ---- virtual operations, in slot order after the base's
    virtual void BeginSleep();
    virtual void Sleep(float distance);
    virtual void Idle(float distance);
    virtual void Chase(float distance);
    virtual void Reload();

protected:
    void Start() override;
    void Update() override;
    void OnAnimationEvent(const std::string& eventName) override;

private:
    // A dead crab stays dead whatever its events ask.
    void SetState(States state);
    void WakeUp();
    void AttemptAttack(float distance);
    void CrabShoot();
    bool CanMove() const;
    bool CanShoot() const;
    engine::Routine ReloadTimer();
    engine::Routine IReloadTimer(float time);
    engine::Routine IFireRateTimer(float time);
};

} // namespace Tallowick::Wrenfall
