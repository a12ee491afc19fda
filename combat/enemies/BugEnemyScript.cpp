/*
 * Runs the bug as a state machine: each frame Update measures the distance to the player and
 * performs the current state's movement, while animation events fire the shots and strikes and end
 * them. NONE is the crossroads from which FindState picks chasing or patrolling. Damage can break
 * into this flow and send the bug through COVER and HEAL back to NONE. The isChasing flag runs
 * beside the state and tells LateUpdate whether the base or the current patrol point decides the
 * facing.
 */
#include "combat/enemies/BugEnemyScript.hpp"

#include <algorithm>

#include "combat/enemies/AnimationEventTriggering.hpp"
#include "combat/enemies/EnemyHealthBar.hpp"
#include "combat/enemies/EnemyKindSteps.hpp"
#include "combat/enemies/ParticleBulletScript.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;
using engine::Vector3;
namespace steps = EnemyKindSteps;

namespace {

constexpr float kRetreatSpeedFactor = 3.0f;
constexpr float kHealPerSecond = 100.0f;
constexpr float kHeightDriftPerSecond = 2.0f;
constexpr float kShotPitchLimit = 40.0f;
constexpr float kDeathWait = 1.5f;

const auto states = engine::RegisterEnum<BugEnemyScript::States>({{"NONE", BugEnemyScript::States::NONE},
                                                                  {"PATROL", BugEnemyScript::States::PATROL},
                                                                  {"CHASE", BugEnemyScript::States::CHASE},
                                                                  {"MELEE", BugEnemyScript::States::MELEE},
                                                                  {"SHOOT", BugEnemyScript::States::SHOOT},
                                                                  {"COVER", BugEnemyScript::States::COVER},
                                                                  {"HEAL", BugEnemyScript::States::HEAL},
                                                                  {"STUNNED", BugEnemyScript::States::STUNNED},
                                                                  {"DEATH", BugEnemyScript::States::DEATH}});

const auto registration = engine::Register<BugEnemyScript>("BugEnemyScript")
                              .Base<BaseEnemyScript>()
                              .Field("_meleeAnimCount", &BugEnemyScript::_meleeAnimCount)
                              .Field("minSpawnDistance", &BugEnemyScript::minSpawnDistance)
                              .Field("maxSpawnDistance", &BugEnemyScript::maxSpawnDistance)
                              .Field("chaseTimer", &BugEnemyScript::chaseTimer)
                              .Field("maxPatrolDistance", &BugEnemyScript::maxPatrolDistance)
                              .Field("retreatSpeed", &BugEnemyScript::retreatSpeed)
                              .Field("meleeRadius", &BugEnemyScript::meleeRadius)
                              .Field("_bugBlockDamageReduction", &BugEnemyScript::_bugBlockDamageReduction)
                              .Field("_lowHealthThreshold", &BugEnemyScript::_lowHealthThreshold)
                              .Field("patrolPoints", &BugEnemyScript::patrolPoints)
                              .Field("currentState", &BugEnemyScript::currentState);

const char* StateName(BugEnemyScript::States state) {
    // Indexed by the enum's value, so the order must match States from 0 up, and a new state needs
    // its name at the same place.
    static const char* const names[] = {"NONE",  "PATROL", "CHASE",   "MELEE", "SHOOT",
                                        "COVER", "HEAL",   "STUNNED", "DEATH"};
    return names[static_cast<int>(state)];
}

} // namespace

// ---------------------------------------------------------------- start and frame steps

void BugEnemyScript::Start() {
    BaseEnemyScript::Start();
    // Shots, strikes and the end of each attack arrive through this listener; AttemptAttack only
    // starts them.
    if (enemyAnimationEventReference)
        enemyAnimationEventReference->OnAnimationEvent.AddListener(
            [this](const std::string& name) { OnAnimationEvent(name); });
    InitPatrolPoints();
    if (enemyParticleSystemReference) {
        if (auto* carrier = enemyParticleSystemReference->gameObject->GetComponent<ParticleBulletScript>())
            carrier->Init(enemyDamage);
    }
}

void BugEnemyScript::InitPatrolPoints() {
    // Counted once at the start. RandomPatrolPoint draws its index from this count, so
    // patrolPoints must not shrink afterwards, and points added later are not drawn.
    numOfPatrolPoints = static_cast<int>(patrolPoints.size());
    if (numOfPatrolPoints < 1) {
        engine::Debug::LogError("Error: Please add patrol points to the bug enemy!");
        return;
    }
    currentPatrolPoint = RandomPatrolPoint();
}

void BugEnemyScript::Update() {
    // Stands before the base's Update, so a frozen or dead bug skips the base's frame step too.
    if (Frozen() || currentState == States::DEATH) return;
    BaseEnemyScript::Update();
    const float distance = GetDistanceUsingCollider();
    if (isStunned) {
        SetState(States::STUNNED);
        return;
    }
    switch (currentState) {
        case States::NONE:
            FindState(distance);
            break;
        case States::PATROL:
            Patrol(distance);
            break;
        // Both calls use the distance measured before this frame's step. AttemptAttack comes
        // second, so its SHOOT or MELEE replaces a PATROL that Chase may just have set.
        case States::CHASE:
            Chase(distance);
            AttemptAttack(distance);
            break;
        // It keeps flying while it strikes.
        case States::MELEE:
            Chase(distance);
            break;
        case States::COVER:
            MoveToCover();
            break;
        case States::HEAL:
            Heal();
            break;
        // SHOOT ends up here: no movement is made for it, and the "EndShoot" event brings the bug
        // back to CHASE.
        default:
            break;
    }
}

void BugEnemyScript::LateUpdate() {
    BaseEnemyScript::LateUpdate();
    if (!isChasing) {
        // A bug at x 2 with its point at x 7 gets 90; a point to the left or at the same x gives
        // -90.
        const float yaw = transform->GetPosition().x < currentPatrolPoint.x ? 90.0f : -90.0f;
        transform->SetLocalEulerAngles(Vector3(0.0f, yaw, 0.0f));
    }
    // Keeps the yaw alone, whichever branch set it, so the model never pitches or rolls.
    transform->SetLocalEulerAngles(Vector3(0.0f, transform->GetLocalEulerAngles().y, 0.0f));
}

void BugEnemyScript::SetState(States state) {
    if (currentState != States::DEATH) currentState = state;
}

void BugEnemyScript::FindState(float distance) {
    if (distance <= enemyLookRadius) {
        SetState(States::CHASE);
        // Starting an attack does not clear this flag, so the base goes on deciding the facing
        // while the bug shoots.
        isChasing = true;
    } else {
        SetState(States::PATROL);
    }
}

// ---------------------------------------------------------------- movement

void BugEnemyScript::Patrol(float distanceToPlayer) {
    if (numOfPatrolPoints > 0)
        steps::StepTowards(*transform, currentPatrolPoint, enemyMovementSpeed * engine::Time::deltaTime);
    if (distanceToPlayer <= enemyLookRadius) {
        SetState(States::CHASE);
        isChasing = true;
    }
    // The draw may return the point just reached; the bug is then still within the stopping
    // distance and draws again on the next patrol frame.
    if (numOfPatrolPoints > 0 &&
        Vector2::Distance(Vector2(transform->GetPosition()), currentPatrolPoint) <= targetStoppingDistance)
        currentPatrolPoint = RandomPatrolPoint();
}

void BugEnemyScript::Chase(float distance) {
    // The goal is a patrol point, not the player, so the sideways flight keeps to the laid-out
    // points. Without points the goal is the bug's own place and only the height drift below moves
    // it.
    const Vector2 point = GetClosetPointToPlayer();
    if (distance > targetStoppingDistance)
        steps::StepTowards(*transform, point, enemyMovementSpeed * engine::Time::deltaTime);
    if (enemyTargetReference) {
        Vector3 here = transform->GetPosition();
        const float drift = kHeightDriftPerSecond * engine::Time::deltaTime;
        // The drift is a fixed rate, not a share of the gap: at 2 units per second a frame of 0.02
        // s moves the bug 0.04. Equal heights count as below and move it up.
        here.y += here.y > enemyTargetReference->GetPosition().y ? -drift : drift;
        transform->SetPosition(here);
    }
    if (distance > enemyLookRadius) {
        SetState(States::PATROL);
        isChasing = false;
    }
}

void BugEnemyScript::MoveToCover() {
    // Chosen anew each frame, because the farthest point can change as the player moves. Keeping
    // it in currentPatrolPoint also lets LateUpdate face the bug along its flight.
    currentPatrolPoint = GetFarestPointToPlayer();
    steps::StepTowards(*transform, currentPatrolPoint,
                       kRetreatSpeedFactor * enemyMovementSpeed * engine::Time::deltaTime);
    // Without patrol points or a target the goal is the bug's own place, so the distance is 0 and
    // it heals where it is.
    if (Vector2::Distance(Vector2(transform->GetPosition()), currentPatrolPoint) <= targetStoppingDistance)
        SetState(States::HEAL);
}

void BugEnemyScript::Heal() {
    // At 100 health per second, a bug that arrives with 40 of 500 needs 4.6 seconds.
    enemyCurrentHealth += kHealPerSecond * engine::Time::deltaTime;
    if (healthBar) {
        if (auto* bar = healthBar->GetComponentInChildren<EnemyHealthBar>()) bar->SetCurrentHealth(enemyCurrentHealth);
    }
    if (enemyCurrentHealth >= enemyMaximumHealth) {
        // The last frame can overshoot, say from 499 to 501, so the value is cut back to the
        // maximum.
        enemyCurrentHealth = enemyMaximumHealth;
        steps::SetBool(enemyAnimatorReference, "Flying", false);
        // Going through NONE lets the next Update choose between chasing and patrolling by the
        // distance at that time.
        SetState(States::NONE);
    }
}

Vector2 BugEnemyScript::RandomPatrolPoint() const {
    // Needs at least one point, which both callers check. The integer Range leaves out its upper
    // bound, so 4 points give indices 0 to 3.
    const auto& point = patrolPoints[static_cast<std::size_t>(engine::Random::Range(0, numOfPatrolPoints))];
    // An empty slot keeps the present goal.
    return point ? Vector2(point->GetPosition()) : currentPatrolPoint;
}

Vector2 BugEnemyScript::GetClosetPointToPlayer() const {
    Vector2 best(transform->GetPosition());
    if (!enemyTargetReference) return best;
    const Vector2 player(enemyTargetReference->GetPosition());
    float bestDistance = engine::Mathf::Infinity;
    for (const auto& point : patrolPoints) {
        if (!point) continue;
        const float d = Vector2::Distance(Vector2(point->GetPosition()), player);
        // A later point wins only when strictly nearer.
        if (d < bestDistance) {
            bestDistance = d;
            best = Vector2(point->GetPosition());
        }
    }
    return best;
}

Vector2 BugEnemyScript::GetFarestPointToPlayer() const {
    Vector2 best(transform->GetPosition());
    if (!enemyTargetReference) return best;
    const Vector2 player(enemyTargetReference->GetPosition());
    // Lies below every real distance, so the first usable point is taken even when the player
    // stands exactly on it.
    float bestDistance = -1.0f;
    for (const auto& point : patrolPoints) {
        if (!point) continue;
        const float d = Vector2::Distance(Vector2(point->GetPosition()), player);
        if (d > bestDistance) {
            bestDistance = d;
            best = Vector2(point->GetPosition());
        }
    }
    return best;
}

// ---------------------------------------------------------------- attacks

void BugEnemyScript::AttemptAttack(float distance) {
    // The shot is tried first, and the two ranges share their border. With a melee range of 2 and
    // a firing range of 10, a player at 2 is shot at if a shot is ready and otherwise struck; at
    // 1.5 only the strike is possible.
    if (enemyCanShoot && enemyMeleeRange <= distance && distance <= enemyFiringRange) {
        enemyCanShoot = false;
        steps::SetBool(enemyAnimatorReference, "Shooting", true);
        SetState(States::SHOOT);
    } else if (distance <= enemyMeleeRange && enemyCanStrike) {
        StartMelee(distance);
    }
}

void BugEnemyScript::StartMelee(float /*distance*/) {
    steps::SetBool(enemyAnimatorReference, "Melee", true);
    // The upper bound is left out: the default count of 5 gives 0 to 4.
    steps::SetInteger(enemyAnimatorReference, "MeleeChance", engine::Random::Range(0, _meleeAnimCount));
    enemyCanStrike = false;
    SetState(States::MELEE);
}

void BugEnemyScript::EndMelee() {
    steps::SetBool(enemyAnimatorReference, "Melee", false);
    StartCoroutine(IMeleeFireRateTimer(enemyMeleeAttackRate));
}

void BugEnemyScript::Melee(Vector3 hitPosition, float radius) {
    steps::StrikePlayers(Vector2(hitPosition), radius, enemyDamage, gameObject);
}

void BugEnemyScript::Shoot() {
    // Counted before the early return, so a bug without a particle system still counts its shots.
    ++enemyRangedShotCounter;
    if (!enemyParticleSystemReference) return;
    engine::Transform* shot = enemyParticleSystemReference->transform;
    if (enemyTargetReference) {
        const float pitch = steps::ShotPitch(transform->GetForward(), shot->GetPosition(),
                                             enemyTargetReference->GetPosition(), kShotPitchLimit);
        // Only the pitch is aimed; the angles are local, so the left or right direction comes from
        // the parent's facing.
        shot->SetLocalEulerAngles(Vector3(pitch, 0.0f, 0.0f));
    }
    enemyParticleSystemReference->Play();
}

void BugEnemyScript::EndShoot() {
    steps::SetBool(enemyAnimatorReference, "Shooting", false);
    SetState(States::CHASE);
    // The chase has already resumed, and only the next shot waits: enemyCDAdjuster after a spent
    // series, enemyFireRate between shots of one series.
    StartCoroutine(steps::SeriesSpent(*this) ? IReloadTimer(enemyCDAdjuster) : IFireRateTimer(enemyFireRate));
}

engine::Routine BugEnemyScript::IMeleeFireRateTimer(float time) {
    co_await engine::WaitForSeconds(time);
    enemyCanStrike = true;
}

engine::Routine BugEnemyScript::IReloadTimer(float time) { return steps::NewSeriesAfter(this, time); }

engine::Routine BugEnemyScript::IFireRateTimer(float time) { return steps::NextShotAfter(this, time, false); }

// ---------------------------------------------------------------- damage, death and events

void BugEnemyScript::TakeDamage(float amount, engine::GameObject* giver) {
    if (currentState == States::DEATH) return;
    engine::Debug::Log(StateName(currentState));
    // The base goes first because the retreat test needs the health and state this hit leaves.
    // With the threshold at 100, a hit from 120 to 90 starts the retreat, while one that leaves
    // exactly 100 does not.
    BaseEnemyScript::TakeDamage(amount, giver);
    // The killing hit starts no retreat: a corpse does not fly off to heal.
    if (currentState != States::DEATH && enemyCurrentHealth < _lowHealthThreshold && _canHeal) {
        isChasing = false;
        // Used up when the retreat starts, not when the healing ends, so further hits on the way
        // do not start another.
        _canHeal = false;
        SetState(States::COVER);
        steps::SetBool(enemyAnimatorReference, "Flying", true);
    }
}

void BugEnemyScript::EnemyDeath() {
    // Set before the base's part runs, so whatever that calls already finds the bug dead and
    // SetState refuses any change.
    currentState = States::DEATH;
    steps::SetTrigger(enemyAnimatorReference, "Die");
    BaseEnemyScript::EnemyDeath();
}

engine::Routine BugEnemyScript::EnemyDeathTimer() {
    co_await engine::WaitForSeconds(kDeathWait);
    Destroy(gameObject);
}

void BugEnemyScript::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "Shoot") {
        Shoot();
    } else if (eventName == "EndShoot") {
        EndShoot();
    } else if (eventName == "Melee") {
        // The place is read when the event fires. The bug keeps flying during MELEE, so the strike
        // lands where the attack point is by then, not where the attack began.
        const Vector3 at =
            enemyAttackPointReference ? enemyAttackPointReference->transform->GetPosition() : transform->GetPosition();
        Melee(at, meleeRadius);
    } else if (eventName == "EndMelee") {
        if (enemyRigidbodyReference) enemyRigidbodyReference->velocity = Vector2::zero;
        steps::SetBool(enemyAnimatorReference, "Melee", false);
        // NONE makes the next Update judge the distance afresh; FindState raises isChasing again
        // if the player is still near.
        SetState(States::NONE);
        enemyCanStrike = true;
        isChasing = false;
    } else if (eventName == "Dead") {
        // Its routines stop with it, the death timer too.
        gameObject->SetActive(false);
    }
}

} // namespace Tallowick::Wrenfall
