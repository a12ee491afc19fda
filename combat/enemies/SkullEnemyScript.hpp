#pragma once
// The skull boss: a flyer that first follows the player through the level
// (its introduction, driven by the trigger volumes) and flees to the boss
// room, then patrols, chases, fires a ring of pooled homing shots, strikes
// with its wings or dives, and draws two specials by chance: a lightning
// strike where the player stood and a gust that pushes the player away;
// on patrol it lays traps from its pool instead.
// The networked skull overrides the virtual operations below, in slot order.

#include <cstdint>
#include <deque>
#include <vector>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Vector2.hpp"

namespace Tallowick::Wrenfall {

class SkullBullet;
class SkullTrapScript;

class SkullEnemyScript : public BaseEnemyScript {
public:
    enum class States {
        NONE = 0,
        WAIT = 1,
        SPAWN = 2,
        CHASE = 3,
        PATROL = 4,
        SHOOT = 5,
        LIGHTNING_STRIKE = 6,
        DROP_TRAPS = 7,
        GUST = 8,
        MELEE = 9,
        MELEE_DIVE = 10,
        DEATH = 11,
        FOLLOW = 12,
        FLEE = 13
    };

    // ---- fields, in declared order
    std::uint16_t ID = 0;
    std::deque<engine::Ref<engine::GameObject>> _traps;
    // A ring: a shot reuses the least recently fired projectile.
    std::deque<engine::Ref<SkullBullet>> _bullets;
    engine::Vector2 currentPatrolPoint;
    int currentPatrolPointIndex = 0;
    int numOfPatrolPoints = 0;
    bool _canDoSpecial = false;
    bool _canGust = true;
    // Nothing sets it, so the block reduction never applies.
    bool _isBlocking = false;
    float minSpawnDistance = 10.0f;
    float maxSpawnDistance = 12.0f;
    float meleeDamage = 6.0f;
    float meleeRadius = 3.0f;
    engine::Ref<engine::Transform> rightWing;
    engine::Ref<engine::Transform> leftWing;
    engine::Ref<engine::Transform> head;
    float diveKnockback = 1000.0f;
    // Glow while shooting.
    std::vector<engine::Ref<engine::GameObject>> eyes{2};
    float specialCooldown = 10.0f;
    float strikeDamage = 120.0f;
    float strikeStunTime = 3.0f;
    float strikeRange = 10.0f;
    float strikeChance = 30.0f;
    float gustKnockback = 3000.0f;
    float gustChance = 40.0f;
    float gustCD = 7.0f;
    float gustRadius = 20.0f;
    std::shared_ptr<engine::ObjectTemplate> trapPrefab;
    engine::Ref<engine::Transform> dropPoint;
    float trapDamage = 70.0f;
    float trapSlowTime = 3.0f;
    int trapCount = 9;
    float _skullBlockDamageReduction = 0.15f;
    std::vector<engine::Ref<engine::Transform>> patrolPoints;
    bool isAlwaysChase = false;
    bool introductionMode = false;
    // The introduction is paused until the next volume.
    bool isStationary = false;
    engine::Ref<engine::Transform> fleePoint;
    engine::Ref<engine::Transform> lastRoomTpPoint;

    States CurrentState() const { return currentState; }

    // ---- public operations
    void FirstEncounter();
    void EndChase();
    void FightBegin();
    void FindState(float distance);
    void Init(std::uint16_t id);
    void TakeDamage(float amount, engine::GameObject* giver) override;
    void EnemyDeath() override;
    // Started by the patrol's special; the clip's "DropTrap" event releases each trap.
    void DropTraps();

    // ---- overrides of the base, in its slot order
protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    engine::Routine EnemyDeathTimer() override;
    void OnAnimationEvent(const std::string& eventName) override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

    // ---- added virtual operations, in slot order
    virtual void Chase(float distance);
    virtual void Patrol(float distanceToPlayer);

public:
    virtual void Spawn();

protected:
    virtual void AttemptAttack(float distance);
    virtual void StartMelee();
    virtual void TwoWingMelee();
    virtual void Melee(engine::Transform* hitPoint, float radius);
    virtual void Melee(engine::Vector2 hitPosition, float radius);
    virtual void Dive();
    virtual void StartShootBullet();
    virtual void ShootBullet();
    virtual void EndShoot();
    virtual void Reload();
    virtual void BeginLightningStrike();
    virtual void LightningStrike();
    virtual void StartGust();
    virtual void Gust();
    virtual float GetAnimationChance(int numberOfOutcomes);

    // ---- non-virtual, shared with the networked skull
    void CreateBullets();
    void CreateTraps();
    engine::Routine IResetSpecial(float seconds);
    engine::Routine IEndLightningCharge();
    // The chance rule for a uniform draw in [0, 1].
    static float AnimationChanceFor(float draw, int numberOfOutcomes);
    // Whether `chance` percent beats a uniform draw in [1, 100].
    static bool CanDoSpecial(float chance);

    // A skull in DEATH stays there, whatever timer or event comes late.
    void EnterState(States next);

private:
    void IntroductionStep(float distance);
    void InitPatrolPoints();
    engine::Vector2 GetPatrolPoint();
    void MoveTowardGoal();
    void Special();
    void EndMelee();
    void EndLightningStrike();
    void DropTrap();
    void EndTraps();
    void ShowEyes(bool shown);
    engine::Vector2 Forward2D() const;
    engine::Routine IEndShoot();
    engine::Routine IEndLightningStrike();
    engine::Routine IResetGust(float seconds);

    States currentState = States::NONE;
    // Where the lightning falls when there is no effect to carry the point.
    engine::Vector2 strikePoint_;
};

} // namespace Tallowick::Wrenfall
