/*
 * Each frame Update measures the distance to the player, walks closer if it must, then makes two
 * linked shot checks: one on the fire-rate delay, one on enemyCanShoot and the long cooldown. Both
 * go through Shoot, which asks the virtual ShellShoot for a shot and books delay and count only if
 * one was sent. ShellShoot passes on to FireArc, which adds a Shell_Shot component that then flies
 * by itself. FireArc reads the target without a check, so it relies on Update having found one.
 */
#include "combat/enemies/Shell_Bug_Enemy_Script.hpp"

#include "combat/enemies/AnimationEventTriggering.hpp"
#include "combat/enemies/ParticleBulletScript.hpp"
#include "combat/enemies/Shell_Shot.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kShotLifetime = 20.0f;
constexpr float kShellChance = 20.0f;
constexpr float kShellTime = 5.0f;
constexpr float kArmourChance = 15.0f;
constexpr float kArmourGain = 20.0f;
constexpr float kShotsPerArmourRoll = 3.0f;

const auto registration = engine::Register<Shell_Bug_Enemy_Script>("Shell_Bug_Enemy_Script")
                              .Base<BaseEnemyScript>()
                              .Field("inShell", &Shell_Bug_Enemy_Script::inShell)
                              .Field("canShell", &Shell_Bug_Enemy_Script::canShell)
                              .Field("canWalk", &Shell_Bug_Enemy_Script::canWalk)
                              .Field("shotHeight", &Shell_Bug_Enemy_Script::shotHeight)
                              .Field("m_System", &Shell_Bug_Enemy_Script::m_System)
                              .Field("speed", &Shell_Bug_Enemy_Script::speed);

} // namespace

void Shell_Bug_Enemy_Script::Start() {
    BaseEnemyScript::Start();
    // The listener calls the virtual method, so a derived class's override receives the events as
    // well.
    if (enemyAnimationEventReference)
        enemyAnimationEventReference->OnAnimationEvent.AddListener(
            [this](const std::string& name) { OnAnimationEvent(name); });
    if (enemyParticleSystemReference) {
        if (auto* carrier = enemyParticleSystemReference->gameObject->GetComponent<ParticleBulletScript>())
            carrier->Init(enemyDamage);
    }
}

void Shell_Bug_Enemy_Script::Update() {
    if (Frozen() || isDead) return;
    BaseEnemyScript::Update();
    if (!enemyTargetReference || enemyMaximumHealth <= 0.0f) return;

    const Vector2 player(enemyTargetReference->GetPosition());
    const float distance = Vector2::Distance(player, Vector2(transform->GetPosition()));
    if (distance > enemyLookRadius) return;
    if (distance > targetStoppingDistance && IsEnemyGrounded() && canWalk) {
        const Vector2 from =
            enemyRigidbodyReference ? enemyRigidbodyReference->GetPosition() : Vector2(transform->GetPosition());
        transform->SetPosition(
            Vector3(Vector2::MoveTowards(from, player, enemyMovementSpeed * engine::Time::deltaTime)));
    }
    if (enemyAnimatorReference) enemyAnimatorReference->SetBool("Walking", true);
    // Tested ahead of inShell, so a bug that hides in this frame no longer shoots in it.
    if (canShell && _shotFired == 1.0f) ShellUP();
    if (inShell) return;

    const float now = engine::Time::time;
    // This check ignores the long cooldown, so single shots go on during a pause. Each clears
    // enemyCanShoot, which lets the check below fire once the pause is over.
    if (distance <= enemyFiringRange && now >= enemyRangedAttackDelay) Shoot();
    if (enemyCanShoot || now <= enemyRangedCooldownTime) return;
    // The partner of a pair, or the single shot that ends a long pause.
    enemyCanShoot = true;
    Shoot();
    // Shoot has just cleared the flag. Left false, it would let the check above pass again next
    // frame and fire on every frame until the count reached the limit.
    enemyCanShoot = true;
    // At the limit or past it: a single shot during a pause can make the count step over it.
    if (static_cast<float>(enemyRangedShotCounter) >= enemyRangedShotLimit) {
        enemyRangedShotCounter = 0;
        enemyRangedCooldownTime = now + enemyCDAdjuster;
    }
}

void Shell_Bug_Enemy_Script::Shoot() {
    if (!ShellShoot()) return;
    if (enemyAnimatorReference) enemyAnimatorReference->SetTrigger("Shoot");
    // A fire rate of 0.5 puts the next delayed shot 2 seconds ahead.
    enemyRangedAttackDelay = engine::Time::time + 1.0f / enemyFireRate;
    enemyCanShoot = false;
    ++enemyRangedShotCounter;
}

bool Shell_Bug_Enemy_Script::ShellShoot() {
    engine::Debug::Log("Shot");
    FireArc(m_System.Get(), shotHeight, 0.0f);
    return true;
}

void Shell_Bug_Enemy_Script::FireArc(engine::ParticleSystem* emitter, float height, float miss) {
    auto* shot = gameObject->AddComponent<Shell_Shot>();
    if (emitter) {
        // Particles have to outlive the flight that steers them: at speed 20, an arc of 100 units
        // takes about 5 seconds.
        emitter->main.startLifetime = kShotLifetime;
        emitter->Play();
    }
    // With the bug at x = 2 and the player at x = 10, the control point stands at x = 6. A miss
    // moves the end point but not this one. The curve doesn't reach the control point: with both
    // ends at height 0 and a control height of 1, it peaks at 0.5.
    const float middle = (transform->GetPosition().x + enemyTargetReference->GetPosition().x) * 0.5f;
    engine::GameObject* control = engine::GameObject::Create("ShellShotControl");
    control->transform->SetPosition(Vector3(middle, height, 0.0f));
    shot->FireShellShot(transform, control->transform, enemyTargetReference.Get(), speed, emitter, miss);
    // The curve is already computed from it.
    Destroy(control);
}

void Shell_Bug_Enemy_Script::ShellUP() {
    // Cleared before the roll, so each time canShell is set it buys one roll, won or lost.
    canShell = false;
    if (engine::Random::Range(0.0f, 100.0f) >= kShellChance) return;
    inShell = true;
    if (enemyAnimatorReference) enemyAnimatorReference->SetTrigger("Immune");
    enemyCanShoot = false;
    StartCoroutine(LeaveShell());
}

engine::Routine Shell_Bug_Enemy_Script::LeaveShell() {
    co_await engine::WaitForSeconds(kShellTime);
    inShell = false;
}

void Shell_Bug_Enemy_Script::ArmourChanceOnHit() {
    if (_shotFired != kShotsPerArmourRoll) return;
    if (engine::Random::Range(0.0f, 100.0f) < kArmourChance) {
        AddArmour(kArmourGain);
        if (enemyAnimatorReference) enemyAnimatorReference->SetTrigger("DefenceTrigger");
    }
    _shotFired = 0.0f;
}

void Shell_Bug_Enemy_Script::OnAnimationEvent(const std::string& eventName) {
    // canWalk is a content field, so a bug can start out standing and be released by its
    // animation.
    if (eventName == "SetWalk") canWalk = true;
}

} // namespace Tallowick::Wrenfall
