/*
 * Runs an enemy that chases for a limited time, shoots, and now and then teleports beside its
 * target. Update steps only CHASE and IDLE; the other states wait for animation events, which also
 * fire the shots and carry out the teleport. Coroutines hold the chase length, the teleport
 * cooldown and the reload waits, so a change of state has to stop or outlast them. DEATH is final:
 * SetState won't leave it, and Update and TakeDamage return at once.
 */
#include "combat/enemies/UglyEnemyScript.hpp"

#include <numbers>

#include "combat/enemies/AnimationEventTriggering.hpp"
#include "combat/enemies/EnemyKindSteps.hpp"
#include "combat/enemies/ParticleBulletScript.hpp"
#include "engine/Debug.hpp"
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
constexpr float kReloadWait = 1.0f;
constexpr float kLowestDraw = 1.0f;
constexpr float kHighestDraw = 100.0f;
constexpr float kNearestSide = 3.0f;
constexpr float kFarthestSide = 10.0f;
constexpr float kLowestRise = 1.0f;
constexpr float kHighestRise = 4.0f;
constexpr float kDeathWait = 0.8f;

const auto states = engine::RegisterEnum<UglyEnemyScript::States>({{"WAIT", UglyEnemyScript::States::WAIT},
                                                                   {"IDLE", UglyEnemyScript::States::IDLE},
                                                                   {"CHASE", UglyEnemyScript::States::CHASE},
                                                                   {"TELEPORT", UglyEnemyScript::States::TELEPORT},
                                                                   {"STUNNED", UglyEnemyScript::States::STUNNED},
                                                                   {"DEATH", UglyEnemyScript::States::DEATH}});

const auto registration = engine::Register<UglyEnemyScript>("UglyEnemyScript")
                              .Base<BaseEnemyScript>()
                              .Field("_deathAnimCount", &UglyEnemyScript::_deathAnimCount)
                              .Field("chaseTime", &UglyEnemyScript::chaseTime)
                              .Field("uglyBullet", &UglyEnemyScript::uglyBullet)
                              .Field("teleportTime", &UglyEnemyScript::teleportTime)
                              .Field("teleportChance", &UglyEnemyScript::teleportChance)
                              .Field("teleportRange", &UglyEnemyScript::teleportRange)
                              .Field("currentState", &UglyEnemyScript::currentState);

} // namespace

// ---------------------------------------------------------------- start and frame steps

void UglyEnemyScript::Start() {
    BaseEnemyScript::Start();
    if (enemyAnimationEventReference)
        enemyAnimationEventReference->OnAnimationEvent.AddListener(
            [this](const std::string& name) { OnAnimationEvent(name); });
    // The damage is handed over once here, so a later change to `enemyDamage` doesn't reach the
    // bullet.
    if (uglyBullet)
        uglyBullet->Init(enemyDamage);
    else
        engine::Debug::LogWarning(gameObject->name + " has no uglyBullet: its shots deal nothing");
    // The first teleport can come only after a whole cooldown.
    StartCoroutine(ITeleportCooldown(teleportTime));
}

void UglyEnemyScript::Update() {
    if (Frozen() || currentState == States::DEATH) return;
    BaseEnemyScript::Update();
    const float distance = GetDistanceUsingCollider();
    // Checked ahead of the states, so a stun also breaks into a chase or a teleport, and returns
    // in each frame it lasts.
    if (isStunned) {
        SetState(States::STUNNED);
        return;
    }
    switch (currentState) {
        case States::CHASE:
            Chase(distance);
            AttemptAttack(distance);
            CheckTeleport(distance);
            break;
        case States::IDLE:
            // Idle may just have begun a chase; a teleport rolled in the same frame then replaces
            // it and stops its new timer.
            Idle(distance);
            CheckTeleport(distance);
            break;
        default:
            break;
    }
}

void UglyEnemyScript::SetState(States state) {
    if (currentState != States::DEATH) currentState = state;
}

// Distance only starts a chase. Its end comes from the timer, so a player who runs off is still
// followed until `chaseTime` is up, and one who is still near is chased anew from IDLE.
void UglyEnemyScript::Idle(float distance) {
    if (distance > enemyLookRadius) return;
    SetState(States::CHASE);
    chaseTimer_ = StartCoroutine(IChaseTimer(chaseTime));
}

engine::Routine UglyEnemyScript::IChaseTimer(float time) {
    co_await engine::WaitForSeconds(time);
    steps::SetBool(enemyAnimatorReference, "Chasing", false);
    // A stun doesn't stop this timer, so it can run out in another state; the test keeps it from
    // cutting that state short.
    if (currentState == States::CHASE) SetState(States::IDLE);
}

void UglyEnemyScript::Chase(float distance) {
    // It walks only on the ground, so after a teleport into the air it has to land first.
    if (enemyTargetReference && distance > targetStoppingDistance && IsEnemyGrounded()) {
        steps::SetBool(enemyAnimatorReference, "Chasing", true);
        steps::StepTowards(*transform, Vector2(enemyTargetReference->GetPosition()),
                           enemyMovementSpeed * engine::Time::deltaTime);
    } else {
        steps::SetBool(enemyAnimatorReference, "Chasing", false);
    }
}

// ---------------------------------------------------------------- teleport

void UglyEnemyScript::CheckTeleport(float distance) {
    // Out of range nothing is rolled, so the cooldown stays ready until the player comes near.
    if (!_canTeleport || distance > teleportRange) return;
    // The roll must reach the chance, so a higher value means fewer teleports: with 70, draws from
    // 70 to 100 pass, about 30 in 99.
    if (engine::Random::Range(kLowestDraw, kHighestDraw) >= teleportChance) {
        SetState(States::TELEPORT);
        steps::SetTrigger(enemyAnimatorReference, "Teleport");
        // Left running, the old timer could end a later chase early, since the teleport leads back
        // to IDLE and from there to CHASE.
        StopCoroutine(chaseTimer_);
    }
    // A roll that brings no teleport still uses up the cooldown.
    _canTeleport = false;
    // `_canTeleport` is false until this wait ends, so rolls can't start a second cooldown beside
    // it.
    StartCoroutine(ITeleportCooldown(teleportTime));
}

engine::Routine UglyEnemyScript::ITeleportCooldown(float time) {
    co_await engine::WaitForSeconds(time);
    _canTeleport = true;
}

// Called by the "Teleport" event in the middle of the animation. With the target at x 5, a side of
// 4, a rise of 2 and direction -1, it lands at x 1, 2 above the target and at the same z.
void UglyEnemyScript::UglyTeleport() {
    if (!enemyTargetReference) return;
    const float side = engine::Random::Range(kNearestSide, kFarthestSide);
    const float rise = engine::Random::Range(kLowestRise, kHighestRise);
    // A draw of 0 picks the side of smaller x, any other the side of larger x.
    const float direction = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    transform->SetPosition(enemyTargetReference->GetPosition() + Vector3(direction * side, rise, 0.0f));
}

// ---------------------------------------------------------------- shots

void UglyEnemyScript::AttemptAttack(float distance) {
    // The shot leaves the emitter only when the "Shoot" event calls Shoot; this starts the
    // animation's side and the reload chain.
    if (steps::TryShot(*this, distance, "Shooting")) StartCoroutine(ReloadTimer());
}

engine::Routine UglyEnemyScript::ReloadTimer() {
    co_await engine::WaitForSeconds(kReloadWait);
    Reload();
}

// Comes a second after the shot began, so a "Shoot" event in that time is already in the counter
// when the wait is chosen.
void UglyEnemyScript::Reload() {
    StartCoroutine(steps::SeriesSpent(*this) ? IReloadTimer(enemyCDAdjuster) : IFireRateTimer(enemyFireRate));
}

engine::Routine UglyEnemyScript::IReloadTimer(float time) { return steps::NewSeriesAfter(this, time); }

engine::Routine UglyEnemyScript::IFireRateTimer(float time) { return steps::NextShotAfter(this, time, false); }

void UglyEnemyScript::Shoot() {
    ++enemyRangedShotCounter;
    if (!enemyParticleSystemReference) return;
    engine::Transform* emitter = enemyParticleSystemReference->transform;
    const Vector3 forward = transform->GetForward();
    if (enemyTargetReference) {
        const float pitch =
            steps::ShotPitch(forward, emitter->GetPosition(), enemyTargetReference->GetPosition(), kShotPitchLimit);
        emitter->SetLocalEulerAngles(Vector3(pitch, 0.0f, 0.0f));
    }
    const float quarterTurn = std::numbers::pi_v<float> / 2.0f;
    // The particle's start rotation is in radians, so this is 90 degrees, with the sign taken from
    // the facing; a forward x of exactly 0 counts as facing left.
    enemyParticleSystemReference->main.startRotation = forward.x > 0.0f ? -quarterTurn : quarterTurn;
    enemyParticleSystemReference->Play();
}

// ---------------------------------------------------------------- damage, death and events

void UglyEnemyScript::TakeDamage(float amount, engine::GameObject* giver) {
    // Hits during the wait before removal are dropped, so they can't reach the base a second time.
    if (currentState == States::DEATH) return;
    BaseEnemyScript::TakeDamage(amount, giver);
}

void UglyEnemyScript::EnemyDeath() {
    // Set before the base's steps, so that no event or timer can move the enemy to another state
    // afterwards.
    currentState = States::DEATH;
    steps::SetBool(enemyAnimatorReference, "Chasing", false);
    steps::SetInteger(enemyAnimatorReference, "DeathValue", engine::Random::Range(0, _deathAnimCount));
    BaseEnemyScript::EnemyDeath();
}

engine::Routine UglyEnemyScript::EnemyDeathTimer() {
    co_await engine::WaitForSeconds(kDeathWait);
    Destroy(gameObject);
}

void UglyEnemyScript::OnAnimationEvent(const std::string& eventName) {
    engine::Debug::Log(eventName);
    if (eventName == "Shoot") {
        Shoot();
    } else if (eventName == "Idle") {
        // Only WAIT and STUNNED end this way. An "Idle" event during a chase or teleport is
        // ignored, so it can't cut either short.
        if (currentState != States::WAIT && currentState != States::STUNNED) return;
        steps::SetBool(enemyAnimatorReference, "Chasing", false);
        SetState(States::IDLE);
        // The stun may have broken into a chase whose timer still runs; stopped here, it can't
        // shorten the next one.
        StopCoroutine(chaseTimer_);
    } else if (eventName == "TeleportStart") {
        SetState(States::TELEPORT);
    } else if (eventName == "Teleport") {
        UglyTeleport();
    } else if (eventName == "TeleportEnd") {
        // Back in IDLE, the next Update can begin a new chase with a full `chaseTime`.
        SetState(States::IDLE);
    }
}

} // namespace Tallowick::Wrenfall
