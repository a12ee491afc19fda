/*
 * Runs an enemy that sleeps until the player comes near or a hit wakes it, then walks and shoots
 * within the limits its platform checker sets. Update measures the distance once and hands it to
 * the current state, which moves between SLEEP, IDLE and CHASE. Waking and shooting are finished
 * by animation events: "Idle" makes the crab ready, and "ShootStart" fires the shot that
 * AttemptAttack asked for. A coroutine then chooses between the wait for the next shot and the one
 * for a new series.
 */
#include "combat/enemies/CrabEnemyScript.hpp"

#include "combat/enemies/AnimationEventTriggering.hpp"
#include "combat/enemies/EnemyKindSteps.hpp"
#include "combat/enemies/ParticleBulletScript.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;
using engine::Vector3;
namespace steps = EnemyKindSteps;

namespace {

constexpr float kPlatformSearchDepth = 5.0f;
// This second passes before Reload looks at the series, so a "ShootStart" arriving within it has
// already been counted by CrabShoot.
constexpr float kShotWindUp = 1.0f;
constexpr float kMostShotPitch = 50.0f;

const auto states = engine::RegisterEnum<CrabEnemyScript::States>({{"WAIT", CrabEnemyScript::States::WAIT},
                                                                   {"SLEEP", CrabEnemyScript::States::SLEEP},
                                                                   {"IDLE", CrabEnemyScript::States::IDLE},
                                                                   {"CHASE", CrabEnemyScript::States::CHASE},
                                                                   {"ATTACK", CrabEnemyScript::States::ATTACK},
                                                                   {"DEATH", CrabEnemyScript::States::DEATH}});

// currentState is registered too, but Start sends the crab to sleep whatever value it holds,
// except DEATH, which SetState keeps.
const auto registration = engine::Register<CrabEnemyScript>("CrabEnemyScript")
                              .Base<BaseEnemyScript>()
                              .Field("sleepingLookRange", &CrabEnemyScript::sleepingLookRange)
                              .Field("platformChecker", &CrabEnemyScript::platformChecker)
                              .Field("currentState", &CrabEnemyScript::currentState);

} // namespace

void CrabEnemyScript::Start() {
    BaseEnemyScript::Start();
    if (enemyAnimationEventReference)
        enemyAnimationEventReference->OnAnimationEvent.AddListener(
            [this](const std::string& name) { OnAnimationEvent(name); });
    if (enemyParticleSystemReference) {
        if (auto* carrier = enemyParticleSystemReference->gameObject->GetComponent<ParticleBulletScript>())
            carrier->Init(enemyDamage);
    }
    if (platformChecker) {
        // A failed search is only logged; the checker stays in use and is still asked before moves
        // and shots.
        if (!platformChecker->Init(Vector2(transform->GetPosition()), kPlatformSearchDepth))
            engine::Debug::Log("PlatformChecker has failed to Intialise!");
    } else {
        engine::Debug::LogWarning(gameObject->name + " has no PlatformChecker: it moves and shoots without limits");
    }
    BeginSleep();
}

void CrabEnemyScript::Update() {
    if (Frozen() || currentState == States::DEATH) return;
    BaseEnemyScript::Update();
    const float distance = GetDistanceUsingCollider();
    // A stun is turned into sleep on every frame it lasts, so afterwards the crab has to be woken
    // again before it acts.
    if (isStunned) {
        BeginSleep();
        return;
    }
    switch (currentState) {
        case States::SLEEP:
            Sleep(distance);
            break;
        case States::IDLE:
            Idle(distance);
            break;
        case States::CHASE:
            Chase(distance);
            AttemptAttack(distance);
            break;
        // ATTACK has no work per frame; the "Idle" event ends it.
        default:
            break;
    }
}

void CrabEnemyScript::SetState(States state) {
    // DEATH is final, so late events and state steps can call this without checking first.
    if (currentState == States::DEATH) return;
    currentState = state;
}

bool CrabEnemyScript::CanMove() const {
    if (!platformChecker || !enemyTargetReference) return true;
    // The player's position goes first and the crab's second. Both are Vector2, so the compiler
    // would not notice a swap.
    return platformChecker->CanMoveOnPlatform(Vector2(enemyTargetReference->GetPosition()),
                                              Vector2(transform->GetPosition()));
}

bool CrabEnemyScript::CanShoot() const {
    if (!platformChecker || !enemyTargetReference) return true;
    return platformChecker->CanShootOnPlatform(Vector2(enemyTargetReference->GetPosition()),
                                               Vector2(transform->GetPosition()));
}

// ---------------------------------------------------------------- states

void CrabEnemyScript::BeginSleep() {
    if (enemyAnimatorReference) {
        enemyAnimatorReference->SetBool("Sleep", true);
        enemyAnimatorReference->SetBool("Walking", false);
        enemyAnimatorReference->SetBool("Idle", false);
    }
    SetState(States::SLEEP);
}

void CrabEnemyScript::WakeUp() {
    // It stays asleep until the wake clip sends "Idle".
    if (enemyAnimatorReference) {
        enemyAnimatorReference->SetBool("Sleep", false);
        enemyAnimatorReference->SetTrigger("Wake");
    }
}

void CrabEnemyScript::Sleep(float distance) {
    // The state stays SLEEP here, so this test repeats each frame until the wake clip's "Idle"
    // event arrives.
    if (distance <= sleepingLookRange) WakeUp();
}

void CrabEnemyScript::Idle(float distance) {
    if (!IsEnemyGrounded()) return;
    const bool canMove = CanMove();
    // With a look radius of 10 and a stopping distance of 3, a player at 6 is chased if the
    // platform allows it, one at 12 lets the crab fall asleep, and one at 2 is shot at from where
    // it stands.
    if (distance <= enemyLookRadius && distance > targetStoppingDistance && canMove) {
        if (enemyAnimatorReference) {
            enemyAnimatorReference->SetBool("Walking", true);
            enemyAnimatorReference->SetBool("Idle", false);
        }
        SetState(States::CHASE);
    } else if (distance > enemyLookRadius) {
        BeginSleep();
    } else {
        // Too close to walk on, or at the edge on the player's side: stand and shoot.
        AttemptAttack(distance);
    }
}

void CrabEnemyScript::Chase(float distance) {
    if (distance > enemyLookRadius) {
        BeginSleep();
        return;
    }
    // All three must hold to take a step. If the player is close enough, the platform ends or the
    // ground is missing, the crab drops to IDLE, which decides anew on the next frame.
    if (distance > targetStoppingDistance && CanMove() && IsEnemyGrounded()) {
        const Vector2 from =
            enemyRigidbodyReference ? enemyRigidbodyReference->GetPosition() : Vector2(transform->GetPosition());
        transform->SetPosition(Vector3(Vector2::MoveTowards(from, Vector2(enemyTargetReference->GetPosition()),
                                                            enemyMovementSpeed * engine::Time::deltaTime)));
        return;
    }
    if (enemyAnimatorReference) {
        enemyAnimatorReference->SetBool("Walking", false);
        enemyAnimatorReference->SetBool("Idle", true);
    }
    SetState(States::IDLE);
}

// ---------------------------------------------------------------- shots

void CrabEnemyScript::AttemptAttack(float distance) {
    // The platform is asked first, so TryShot does not run at all when shooting is ruled out. The
    // state is left as it is; CrabShoot sets ATTACK once the clip reaches "ShootStart".
    if (CanShoot() && steps::TryShot(*this, distance, "Shoot")) StartCoroutine(ReloadTimer());
}

engine::Routine CrabEnemyScript::ReloadTimer() {
    co_await engine::WaitForSeconds(kShotWindUp);
    Reload();
}

void CrabEnemyScript::Reload() {
    // Exactly one of the two waits is started: the cooldown when the series is spent, the fire
    // rate otherwise.
    StartCoroutine(steps::SeriesSpent(*this) ? IReloadTimer(enemyCDAdjuster) : IFireRateTimer(enemyFireRate));
}

engine::Routine CrabEnemyScript::IReloadTimer(float time) { return steps::NewSeriesAfter(this, time); }

engine::Routine CrabEnemyScript::IFireRateTimer(float time) { return steps::NextShotAfter(this, time, true); }

void CrabEnemyScript::CrabShoot() {
    // The shoot clip can still send its event after death, and without this check a dead crab
    // would fire.
    if (currentState == States::DEATH) return;
    SetState(States::ATTACK);
    // Counted before the emitter and target are checked, so a shot that cannot be played still
    // uses up part of the series.
    ++enemyRangedShotCounter;
    if (!enemyParticleSystemReference || !enemyTargetReference) return;
    engine::ParticleSystem& emitter = *enemyParticleSystemReference;
    const Vector3 from = emitter.transform->GetPosition();
    const Vector3 to = enemyTargetReference->GetPosition();
    const Vector2 aim = Vector2(to) - Vector2(from);
    // Lower players are aimed at with a positive pitch.
    const float sign = to.y < from.y ? 1.0f : -1.0f;
    // The angle itself is unsigned. Facing along (1, 0), a player 10 across and 10 below gives 45,
    // while one straight below gives 90, cut to 50.
    const float angle = engine::Mathf::Clamp(Vector2::Angle(Vector2(transform->GetForward()), aim) * sign,
                                             -kMostShotPitch, kMostShotPitch);
    emitter.transform->SetLocalEulerAngles(Vector3(angle, 0.0f, 0.0f));
    // The pitch becomes a fraction of a full turn plus a quarter: 36 degrees gives 0.1 + 0.25 =
    // 0.35. The clamp above keeps the result between about 0.11 and 0.39.
    emitter.main.startRotation = angle / 360.0f + 0.25f;
    emitter.Play();
}

// ---------------------------------------------------------------- damage, death, events

void CrabEnemyScript::TakeDamage(float amount, engine::GameObject* giver) {
    BaseEnemyScript::TakeDamage(amount, giver);
    // A hit wakes the crab even when the player is beyond sleepingLookRange. The check follows the
    // base call, so a hit that ended in EnemyDeath finds DEATH here and wakes nothing.
    if (currentState == States::SLEEP) WakeUp();
}

void CrabEnemyScript::EnemyDeath() {
    // Set before the base's death steps, so that anything they trigger already finds the crab
    // dead.
    SetState(States::DEATH);
    BaseEnemyScript::EnemyDeath();
}

void CrabEnemyScript::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "Idle") {
        // Both the wake clip and the end of an attack come through here. During a stun the event
        // is ignored, or it would undo the sleep that Update enforces.
        if (!isStunned) SetState(States::IDLE);
    } else if (eventName == "ShootStart") {
        CrabShoot();
    }
}

} // namespace Tallowick::Wrenfall
