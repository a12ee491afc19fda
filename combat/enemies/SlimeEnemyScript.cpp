/*
 * Runs the slime as a state machine stepped in Update: IDLE picks ATTACK or PATROL by the player's
 * distance, PATROL turns to ATTACK when the player comes near, and ATTACK falls back to IDLE.
 * Animation events do the rest: "Idle" releases the waiting states, and "Shoot" fires the spray.
 * InitPatrolPoints has to run before the first step, since Patrol and Chase rely on the count and
 * span it works out. DEATH is final: SetState won't leave it, and Update and TakeDamage return at
 * once.
 */
#include "combat/enemies/SlimeEnemyScript.hpp"

#include "combat/enemies/AnimationEventTriggering.hpp"
#include "combat/enemies/EnemyHealthBar.hpp"
#include "combat/enemies/EnemyKindSteps.hpp"
#include "combat/enemies/SlimeBulletScript.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;
using engine::Vector3;
namespace steps = EnemyKindSteps;

namespace {

constexpr float kShotPitchLimit = 30.0f;
// Seconds between starting a shot and choosing the wait before the next one.
constexpr float kReloadWait = 1.0f;
constexpr int kExplodeVariants = 4;
constexpr float kExplodeWait = 1.5f;
constexpr float kDeathWait = 1.8f;

const auto states = engine::RegisterEnum<SlimeEnemyScript::States>({{"WAIT", SlimeEnemyScript::States::WAIT},
                                                                    {"IDLE", SlimeEnemyScript::States::IDLE},
                                                                    {"SPAWN", SlimeEnemyScript::States::SPAWN},
                                                                    {"PATROL", SlimeEnemyScript::States::PATROL},
                                                                    {"ATTACK", SlimeEnemyScript::States::ATTACK},
                                                                    {"STUNNED", SlimeEnemyScript::States::STUNNED},
                                                                    {"DEATH", SlimeEnemyScript::States::DEATH}});

// The patrol count, index and span are not registered; InitPatrolPoints works them out from
// `patrolPoints` at the start.
const auto registration = engine::Register<SlimeEnemyScript>("SlimeEnemyScript")
                              .Base<BaseEnemyScript>()
                              .Field("_deathAnimCount", &SlimeEnemyScript::_deathAnimCount)
                              .Field("explodeDamage", &SlimeEnemyScript::explodeDamage)
                              .Field("explodeRadius", &SlimeEnemyScript::explodeRadius)
                              .Field("explodeEfx", &SlimeEnemyScript::explodeEfx)
                              .Field("spitDamage", &SlimeEnemyScript::spitDamage)
                              .Field("spitTickDamage", &SlimeEnemyScript::spitTickDamage)
                              .Field("spitChance", &SlimeEnemyScript::spitChance)
                              .Field("spitTime", &SlimeEnemyScript::spitTime)
                              .Field("patrolPoints", &SlimeEnemyScript::patrolPoints)
                              .Field("currentState", &SlimeEnemyScript::currentState);

} // namespace

// ---------------------------------------------------------------- start and frame steps

void SlimeEnemyScript::Start() {
    BaseEnemyScript::Start();
    if (enemyAnimationEventReference)
        enemyAnimationEventReference->OnAnimationEvent.AddListener(
            [this](const std::string& name) { OnAnimationEvent(name); });
    InitPatrolPoints();
    if (enemyParticleSystemReference) {
        // The spray's own component holds the hit and burn values. They are passed by value once,
        // so later changes to the slime's fields don't reach it.
        if (auto* spit = enemyParticleSystemReference->gameObject->GetComponentInChildren<SlimeBulletScript>())
            spit->Init(spitDamage, spitChance, spitTickDamage, spitTime);
    }
}

// Points at x 2, 8 and 5 give a span of 2 to 8. With no points the span stays as it was, 0 to 0 by
// default, and with one point both ends are equal; a span without width leaves Chase no room to
// walk.
void SlimeEnemyScript::InitPatrolPoints() {
    numOfPatrolPoints = static_cast<int>(patrolPoints.size());
    if (numOfPatrolPoints < 1) return;
    currentPatrolPoint = PatrolPointAt(0);
    currentPatrolPointIndex = 0;
    smallPatrolX = bigPatrolX = currentPatrolPoint.x;
    for (int i = 1; i < numOfPatrolPoints; ++i) {
        const float x = PatrolPointAt(i).x;
        // Both ends start at the first point's x, so no x can lie beyond both and one test may
        // exclude the other.
        if (x < smallPatrolX)
            smallPatrolX = x;
        else if (x > bigPatrolX)
            bigPatrolX = x;
    }
}

// An empty entry yields the current point. In InitPatrolPoints that keeps it from widening the
// span; in Patrol the target stays put, so the next frame within stopping distance moves the index
// on again. The index must be within the list.
Vector2 SlimeEnemyScript::PatrolPointAt(int index) const {
    const auto& point = patrolPoints[static_cast<std::size_t>(index)];
    return point ? Vector2(point->GetPosition()) : currentPatrolPoint;
}

void SlimeEnemyScript::Update() {
    if (Frozen() || currentState == States::DEATH) return;
    BaseEnemyScript::Update();
    const float distance = GetDistanceUsingCollider();
    // A stun overrides the state in every frame it lasts, so an "Idle" event that comes too early
    // is undone here on the next frame.
    if (isStunned) {
        SetState(States::STUNNED);
        return;
    }
    switch (currentState) {
        case States::IDLE:
            if (distance <= enemyLookRadius)
                BeginAttack();
            else
                BeginPatrol();
            break;
        case States::PATROL:
            Patrol(distance);
            break;
        case States::ATTACK:
            // Chase may set IDLE because the player got away, yet AttemptAttack still has its turn
            // in this frame.
            Chase(distance);
            AttemptAttack(distance);
            break;
        // WAIT, SPAWN and STUNNED end through the "Idle" event.
        default:
            break;
    }
}

void SlimeEnemyScript::LateUpdate() {
    BaseEnemyScript::LateUpdate();
    if (currentState != States::PATROL) return;
    // Set after the base's LateUpdate, so this yaw replaces whatever rotation that left. A point
    // at a larger x gives 90, any other -90.
    const float yaw = transform->GetPosition().x < currentPatrolPoint.x ? 90.0f : -90.0f;
    transform->SetLocalEulerAngles(Vector3(0.0f, yaw, 0.0f));
}

void SlimeEnemyScript::SetState(States state) {
    if (currentState != States::DEATH) currentState = state;
}

void SlimeEnemyScript::BeginAttack() {
    SetState(States::ATTACK);
    steps::SetBool(enemyAnimatorReference, "Walking", true);
}

void SlimeEnemyScript::BeginPatrol() {
    SetState(States::PATROL);
    steps::SetBool(enemyAnimatorReference, "Walking", true);
}

// ---------------------------------------------------------------- movement

void SlimeEnemyScript::Patrol(float distance) {
    // Without patrol points it holds its place.
    if (numOfPatrolPoints > 0)
        steps::StepTowards(*transform, currentPatrolPoint, enemyMovementSpeed * engine::Time::deltaTime);
    if (distance <= enemyLookRadius) BeginAttack();
    // Runs even in the frame that began the attack.
    if (numOfPatrolPoints > 0 &&
        Vector2::Distance(Vector2(transform->GetPosition()), currentPatrolPoint) <= targetStoppingDistance) {
        // The remainder leads from the last point back to the first: with 3 points, index 2
        // becomes (2 + 1) % 3 = 0. The test for points above also keeps this from dividing by
        // zero.
        currentPatrolPointIndex = (currentPatrolPointIndex + 1) % numOfPatrolPoints;
        currentPatrolPoint = PatrolPointAt(currentPatrolPointIndex);
    }
}

void SlimeEnemyScript::Chase(float distance) {
    const float x = transform->GetPosition().x;
    // Both ends are excluded: with a span of 2 to 8 it walks at x 7.9 but stands at 8. Chase can't
    // bring it back inside from there; that is left to PATROL, once the player is out of the look
    // radius.
    if (enemyTargetReference && distance > targetStoppingDistance && smallPatrolX < x && x < bigPatrolX) {
        steps::SetBool(enemyAnimatorReference, "Walking", true);
        steps::StepTowards(*transform, Vector2(enemyTargetReference->GetPosition()),
                           enemyMovementSpeed * engine::Time::deltaTime);
    } else {
        // At either end of its span it stands and shoots.
        steps::SetBool(enemyAnimatorReference, "Walking", false);
    }
    if (distance > enemyLookRadius) SetState(States::IDLE);
}

// ---------------------------------------------------------------- shots

void SlimeEnemyScript::AttemptAttack(float distance) {
    // An accepted shot starts the chain of ReloadTimer, Reload and then one of the two waits. The
    // spray itself comes from the "Shoot" event, not from here.
    if (steps::TryShot(*this, distance, "Shoot")) StartCoroutine(ReloadTimer());
}

engine::Routine SlimeEnemyScript::ReloadTimer() {
    co_await engine::WaitForSeconds(kReloadWait);
    Reload();
}

// Runs a second after the shot began, so a "Shoot" event within that second has already been
// counted. A spent series waits `enemyCDAdjuster`, an unfinished one `enemyFireRate`.
void SlimeEnemyScript::Reload() {
    StartCoroutine(steps::SeriesSpent(*this) ? IReloadTimer(enemyCDAdjuster) : IFireRateTimer(enemyFireRate));
}

engine::Routine SlimeEnemyScript::IReloadTimer(float time) { return steps::NewSeriesAfter(this, time); }

engine::Routine SlimeEnemyScript::IFireRateTimer(float time) { return steps::NextShotAfter(this, time, true); }

void SlimeEnemyScript::Shoot() {
    // Counted before the emitter is checked, so a slime without a particle system still counts its
    // shots.
    ++enemyRangedShotCounter;
    if (!enemyParticleSystemReference) return;
    engine::Transform* emitter = enemyParticleSystemReference->transform;
    // Without a target the emitter keeps its last angles and the spray still plays.
    if (enemyTargetReference) {
        const float pitch = steps::ShotPitch(transform->GetForward(), emitter->GetPosition(),
                                             enemyTargetReference->GetPosition(), kShotPitchLimit);
        emitter->SetLocalEulerAngles(Vector3(pitch, 0.0f, 0.0f));
    }
    enemyParticleSystemReference->Play();
}

// ---------------------------------------------------------------- explosion, damage, death and events

void SlimeEnemyScript::Explode() {
    if (currentState == States::DEATH) return;
    enemyCurrentHealth = 0.0f;
    // Written before the strike below, so that from here on TakeDamage and another Explode return
    // at once.
    currentState = States::DEATH;
    if (healthBar) {
        // Health was set directly rather than through TakeDamage, so the bar is told separately.
        if (auto* bar = healthBar->GetComponentInChildren<EnemyHealthBar>()) bar->SetCurrentHealth(0.0f);
    }
    steps::SetBool(enemyAnimatorReference, "Walking", false);
    steps::SetTrigger(enemyAnimatorReference, "Explode");
    steps::SetInteger(enemyAnimatorReference, "Explode Value", engine::Random::Range(0, kExplodeVariants));
    if (explodeEfx) explodeEfx->Play();
    const Vector3 centre =
        enemyAttackPointReference ? enemyAttackPointReference->transform->GetPosition() : transform->GetPosition();
    steps::StrikePlayers(Vector2(centre), explodeRadius, explodeDamage, gameObject, false);
    StartCoroutine(IExplodeTimer());
}

// Keeps the object for 1.5 seconds, during which the animation and effect can play.
engine::Routine SlimeEnemyScript::IExplodeTimer() {
    co_await engine::WaitForSeconds(kExplodeWait);
    Destroy(gameObject);
}

// Hits between death and removal stop here, before the base can act on them.
void SlimeEnemyScript::TakeDamage(float amount, engine::GameObject* giver) {
    if (currentState == States::DEATH) return;
    BaseEnemyScript::TakeDamage(amount, giver);
}

// DEATH is set before the base's steps, so an "Idle" event from then on can't bring the slime
// back.
void SlimeEnemyScript::EnemyDeath() {
    currentState = States::DEATH;
    steps::SetBool(enemyAnimatorReference, "Chasing", false);
    steps::SetInteger(enemyAnimatorReference, "DeathValue", engine::Random::Range(0, _deathAnimCount));
    BaseEnemyScript::EnemyDeath();
}

engine::Routine SlimeEnemyScript::EnemyDeathTimer() {
    co_await engine::WaitForSeconds(kDeathWait);
    Destroy(gameObject);
}

void SlimeEnemyScript::OnAnimationEvent(const std::string& eventName) {
    // Accepted in any live state, ATTACK included; the next Update then chooses again between
    // attack and patrol.
    if (eventName == "Idle")
        SetState(States::IDLE);
    else if (eventName == "Shoot")
        Shoot();
}

} // namespace Tallowick::Wrenfall
