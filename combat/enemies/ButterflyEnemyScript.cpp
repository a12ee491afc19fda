/*
 * Runs the butterfly as a state machine: Update moves it by the current state, and animation
 * events release it from WAIT, deliver its shots and strikes and return it to CHASE. IDLE decides
 * between chasing and patrolling, and a timer started with the chase leads back to IDLE.
 * Patrolling walks the points in order, to and fro. Attacks pass two gates: _canAttack, shared by
 * both kinds and closed while one plays, and a separate readiness flag for shooting and for
 * striking, which carries the cooldown.
 */
#include "combat/enemies/ButterflyEnemyScript.hpp"

#include <algorithm>

#include "combat/enemies/AnimationEventTriggering.hpp"
#include "combat/enemies/EnemyKindSteps.hpp"
#include "combat/enemies/ParticleBulletScript.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;
using engine::Vector3;
namespace steps = EnemyKindSteps;

namespace {

constexpr float kHeightFollow = 0.1f;
constexpr int kMeleeVariants = 3;
constexpr int kDeathVariants = 6;
constexpr float kDeathWait = 1.3f;

const auto states =
    engine::RegisterEnum<ButterflyEnemyScript::States>({{"WAIT", ButterflyEnemyScript::States::WAIT},
                                                        {"IDLE", ButterflyEnemyScript::States::IDLE},
                                                        {"PATROL", ButterflyEnemyScript::States::PATROL},
                                                        {"CHASE", ButterflyEnemyScript::States::CHASE},
                                                        {"MELEE", ButterflyEnemyScript::States::MELEE},
                                                        {"SHOOT", ButterflyEnemyScript::States::SHOOT},
                                                        {"DEATH", ButterflyEnemyScript::States::DEATH}});

const auto registration = engine::Register<ButterflyEnemyScript>("ButterflyEnemyScript")
                              .Base<BaseEnemyScript>()
                              .Field("butterflyIdlePathSize", &ButterflyEnemyScript::butterflyIdlePathSize)
                              .Field("butterflyBaskingTime", &ButterflyEnemyScript::butterflyBaskingTime)
                              .Field("chaseTime", &ButterflyEnemyScript::chaseTime)
                              .Field("meleeRadius", &ButterflyEnemyScript::meleeRadius)
                              .Field("meleeDamage", &ButterflyEnemyScript::meleeDamage)
                              .Field("patrolPoints", &ButterflyEnemyScript::patrolPoints)
                              .Field("currentState", &ButterflyEnemyScript::currentState);

} // namespace

// ---------------------------------------------------------------- start and frame steps

void ButterflyEnemyScript::Start() {
    BaseEnemyScript::Start();
    if (enemyAnimationEventReference)
        enemyAnimationEventReference->OnAnimationEvent.AddListener(
            [this](const std::string& name) { OnAnimationEvent(name); });
    InitPatrolPoints();
    if (enemyParticleSystemReference) {
        if (auto* carrier = enemyParticleSystemReference->gameObject->GetComponent<ParticleBulletScript>())
            carrier->Init(enemyDamage);
    }
}

void ButterflyEnemyScript::InitPatrolPoints() {
    // Counted once at the start and used as the limit of the path index, so patrolPoints must not
    // shrink afterwards.
    numOfPatrolPoints = static_cast<int>(patrolPoints.size());
    currentPatrolPointIndex = 0;
    // Without a path it holds its place.
    currentPatrolPoint = numOfPatrolPoints > 0 ? PatrolPointAt(0) : Vector2(transform->GetPosition());
}

void ButterflyEnemyScript::Update() {
    // Stands before the base's Update, so a frozen or dead butterfly skips the base's frame step
    // as well.
    if (Frozen() || currentState == States::DEATH) return;
    BaseEnemyScript::Update();
    const float distance = GetDistanceUsingCollider();
    switch (currentState) {
        case States::IDLE:
            Idle(distance);
            break;
        case States::PATROL:
            Patrol(distance);
            break;
        case States::CHASE:
            Chase(distance);
            AttemptAttack(distance);
            break;
        case States::MELEE:
        case States::SHOOT:
            // It keeps following the player during an attack, but AttemptAttack is not called
            // here, so no new attack can start before the end event restores CHASE.
            Chase(distance);
            break;
        // WAIT does nothing here; the "Idle" animation event leads out of it.
        default:
            break;
    }
}

void ButterflyEnemyScript::LateUpdate() {
    if (currentState == States::PATROL) {
        // Both ends are flattened to the plane first, so a difference in depth does not affect the
        // turn.
        const Vector3 toPoint = Vector3(currentPatrolPoint) - Vector3(Vector2(transform->GetPosition()));
        // Exactly on the point there is no direction to look along, so the old rotation stays.
        if (toPoint != Vector3::zero) {
            const engine::Quaternion look = engine::Quaternion::LookRotation(toPoint.Normalized());
            // The share of the remaining turn made this frame: a rotation speed of 5 and a frame
            // of 0.02 s give 0.1. The cap at 1 keeps a long frame from asking for more than the
            // whole turn.
            const float t = std::min(enemyRotationSpeed * engine::Time::deltaTime, 1.0f);
            transform->SetRotation(engine::Quaternion::Slerp(transform->GetRotation(), look, t));
        }
    } else {
        BaseEnemyScript::LateUpdate();
    }
    // A point above or below would tilt the model, so only the yaw is kept.
    transform->SetLocalEulerAngles(Vector3(0.0f, transform->GetLocalEulerAngles().y, 0.0f));
}

void ButterflyEnemyScript::SetState(States state) {
    if (currentState != States::DEATH) currentState = state;
}

void ButterflyEnemyScript::Idle(float distance) {
    // IDLE lasts a single Update: either the chase begins or the patrol takes over.
    if (AttemptChase(distance))
        BeginChase();
    else
        SetState(States::PATROL);
}

bool ButterflyEnemyScript::AttemptChase(float distance) const {
    if (distance > enemyLookRadius || !enemyTargetReference) return false;
    const auto* player = enemyTargetReference->gameObject->GetComponent<PlayerController>();
    // Vulnerability is asked only when a chase is about to start; Chase does not test it, so a
    // running chase goes on when the player becomes invulnerable.
    return player && player->GetIsVulnerable();
}

void ButterflyEnemyScript::BeginChase() {
    SetState(States::CHASE);
    steps::SetBool(enemyAnimatorReference, "Chasing", true);
    // One timer belongs to each chase begun here. The end of an attack sets CHASE directly and
    // starts no second timer.
    StartCoroutine(IChaseTimer());
}

engine::Routine ButterflyEnemyScript::IChaseTimer() {
    co_await engine::WaitForSeconds(chaseTime);
    // A chase that ran out during an attack goes on after the attack's end event.
    if (currentState != States::CHASE) co_return;
    steps::SetBool(enemyAnimatorReference, "Chasing", false);
    // Returns to IDLE rather than PATROL, so a player who is still near and vulnerable is chased
    // again on the next Update.
    SetState(States::IDLE);
}

// ---------------------------------------------------------------- path

void ButterflyEnemyScript::Patrol(float distance) {
    steps::StepTowards(*transform, currentPatrolPoint, enemyMovementSpeed * engine::Time::deltaTime);
    // Tested before the arrival check, so a patrol broken off by a chase keeps its point and index
    // and later resumes there.
    if (AttemptChase(distance)) {
        BeginChase();
        return;
    }
    if (Vector2::Distance(Vector2(transform->GetPosition()), currentPatrolPoint) <= targetStoppingDistance)
        currentPatrolPoint = GetNextPatrolPoint();
}

Vector2 ButterflyEnemyScript::PatrolPointAt(int index) const {
    const auto& point = patrolPoints[static_cast<std::size_t>(index)];
    // An empty slot keeps the present goal. Having just arrived there, the butterfly passes the
    // arrival test again on the next patrol frame and moves on to the following index.
    return point ? Vector2(point->GetPosition()) : currentPatrolPoint;
}

Vector2 ButterflyEnemyScript::GetNextPatrolPoint() {
    if (numOfPatrolPoints < 1) {
        engine::Debug::LogError("Butterfly Needs a patrol point path assigned!");
        return Vector2(transform->GetPosition());
    }
    return isPathBackward ? GetNextBackwardPoint() : GetNextForwardPoint();
}

// Each end of the path comes twice in a row: the turn-around lands on it again.
Vector2 ButterflyEnemyScript::GetNextForwardPoint() {
    // Three points give the indices 0, 1, 2, 2, 1, 0, 0, 1: the step to 3 leaves the path, and the
    // backward step brings it to 2 again.
    ++currentPatrolPointIndex;
    if (currentPatrolPointIndex < numOfPatrolPoints) return PatrolPointAt(currentPatrolPointIndex);
    isPathBackward = true;
    return GetNextBackwardPoint();
}

Vector2 ButterflyEnemyScript::GetNextBackwardPoint() {
    --currentPatrolPointIndex;
    // Index -1 turns the path round and the forward step lands on 0. The two methods call each
    // other only once per turn, because a path with at least one point has a valid index there.
    if (currentPatrolPointIndex < 0) {
        isPathBackward = false;
        return GetNextForwardPoint();
    }
    return PatrolPointAt(currentPatrolPointIndex);
}

// ---------------------------------------------------------------- chase and attacks

void ButterflyEnemyScript::Chase(float distance) {
    if (!enemyTargetReference) return;
    const Vector3 player = enemyTargetReference->GetPosition();
    if (distance > targetStoppingDistance)
        steps::StepTowards(*transform, Vector2(player), enemyMovementSpeed * engine::Time::deltaTime);
    // Read again after the step, since StepTowards may have moved the butterfly and an older copy
    // would undo that.
    Vector3 here = transform->GetPosition();
    // Closes a tenth of the height gap per call, also within the stopping distance: from 3 towards
    // a player at 5 it goes to 3.2, then 3.38. The share is per frame and not scaled by the frame
    // time.
    here.y += kHeightFollow * (player.y - here.y);
    transform->SetPosition(here);
}

void ButterflyEnemyScript::AttemptAttack(float distance) {
    // Closed by either attack and opened by EndShoot or EndMelee, so a shot and a strike never
    // overlap.
    if (!_canAttack) return;
    // The border belongs to both ranges: at exactly enemyMeleeRange a ready shot is preferred, and
    // a strike follows only if no shot is ready.
    if (enemyCanShoot && enemyMeleeRange <= distance && distance <= enemyFiringRange) {
        _canAttack = false;
        enemyCanShoot = false;
        steps::SetBool(enemyAnimatorReference, "Shooting", true);
        SetState(States::SHOOT);
    } else if (enemyCanStrike && distance <= enemyMeleeRange) {
        _canAttack = false;
        enemyCanStrike = false;
        SetState(States::MELEE);
        steps::SetBool(enemyAnimatorReference, "Melee", true);
        // The upper bound is left out, so the value is 0, 1 or 2.
        steps::SetInteger(enemyAnimatorReference, "MeleeValue", engine::Random::Range(0, kMeleeVariants));
    }
}

void ButterflyEnemyScript::Shoot() {
    if (enemyTargetReference) {
        const Vector3 player = enemyTargetReference->GetPosition();
        for (engine::Transform* aimed :
             {enemyAttackPointReference ? enemyAttackPointReference->transform : nullptr,
              enemyParticleSystemReference ? enemyParticleSystemReference->transform : nullptr}) {
            // Skips a missing reference and one lying exactly on the player, where there is no
            // direction to aim along.
            if (aimed && player != aimed->GetPosition())
                aimed->SetRotation(engine::Quaternion::LookRotation(player - aimed->GetPosition()));
        }
    }
    if (enemyParticleSystemReference) enemyParticleSystemReference->Play();
    ++enemyRangedShotCounter;
}

void ButterflyEnemyScript::EndShoot() {
    steps::SetBool(enemyAnimatorReference, "Shooting", false);
    // Frees both kinds of attack at once, so a strike may follow while the timer below still holds
    // back the next shot.
    _canAttack = true;
    StartCoroutine(steps::SeriesSpent(*this) ? IReloadTimer(enemyCDAdjuster) : IFireRateTimer(enemyFireRate));
}

void ButterflyEnemyScript::Melee(engine::Transform* hitPoint, float radius) {
    // Without an attack point the strike is centred on the butterfly itself.
    const Vector3 at = hitPoint ? hitPoint->GetPosition() : transform->GetPosition();
    steps::StrikePlayers(Vector2(at), radius, enemyDamage, gameObject);
}

void ButterflyEnemyScript::EndMelee() {
    _canAttack = true;
    steps::SetBool(enemyAnimatorReference, "Melee", false);
    // Only striking waits for this timer; a ready shot can follow straight away.
    StartCoroutine(IMeleeFireRateTimer(enemyMeleeAttackRate));
}

engine::Routine ButterflyEnemyScript::IReloadTimer(float time) { return steps::NewSeriesAfter(this, time); }

engine::Routine ButterflyEnemyScript::IFireRateTimer(float time) { return steps::NextShotAfter(this, time, false); }

engine::Routine ButterflyEnemyScript::IMeleeFireRateTimer(float time) {
    co_await engine::WaitForSeconds(time);
    enemyCanStrike = true;
}

// ---------------------------------------------------------------- damage, death and events

void ButterflyEnemyScript::TakeDamage(float amount, engine::GameObject* giver) {
    // Keeps hits on a dead butterfly from reaching the base's damage handling.
    if (currentState == States::DEATH) return;
    BaseEnemyScript::TakeDamage(amount, giver);
}

void ButterflyEnemyScript::EnemyDeath() {
    // Set before the base's part, so SetState refuses changes from events or timers that still
    // arrive.
    currentState = States::DEATH;
    steps::SetBool(enemyAnimatorReference, "Chasing", false);
    steps::SetInteger(enemyAnimatorReference, "DeathValue", engine::Random::Range(0, kDeathVariants));
    BaseEnemyScript::EnemyDeath();
}

engine::Routine ButterflyEnemyScript::EnemyDeathTimer() {
    co_await engine::WaitForSeconds(kDeathWait);
    Destroy(gameObject);
}

void ButterflyEnemyScript::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "Idle") {
        // Accepted only from WAIT, so the same event coming later cannot break off a chase or an
        // attack.
        if (currentState == States::WAIT) SetState(States::IDLE);
    } else if (eventName == "Shoot") {
        Shoot();
    } else if (eventName == "ShootEnd") {
        // The state is restored here because EndShoot itself only handles the animation flag, the
        // gate and the timer; calling it alone would leave the butterfly in SHOOT.
        SetState(States::CHASE);
        EndShoot();
    } else if (eventName == "Melee") {
        Melee(enemyAttackPointReference ? enemyAttackPointReference->transform : nullptr, meleeRadius);
    } else if (eventName == "MeleeEnd") {
        SetState(States::CHASE);
        EndMelee();
    }
}

} // namespace Tallowick::Wrenfall
