/*
 * Runs the rhino as a state machine fed from three sides: Update acts on the current state, timer
 * routines move it between sleep and patrol, and animation events drive the run and the melee. It
 * sleeps, patrols and sleeps again until the player comes within enemyLookRadius or hurts it;
 * _isChasing then remembers the pursuit across state changes. A chase leads to strikes and roars
 * and is dropped when the rhino hits a wall, which sends it back to sleep. Facing lives in
 * direction, 1 or -1, which LateUpdate turns into the yaw.
 */
#include "combat/enemies/RhinoEnemyScript.hpp"

#include "combat/enemies/AnimationEventTriggering.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Mathf.hpp"
#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collision2D.hpp"
#include "engine/physics2d/Physics2D.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kStandUpTime = 1.0f;
constexpr float kPatrolLookAhead = 10.0f;
constexpr float kDeathWait = 1.6f;
constexpr float kRoarStrength = 2.0f;
constexpr float kSeriesDamageFactor = 0.3f;
// An attack that starts with the count this high starts a new series.
constexpr int kSeriesRestart = 10;

const auto states = engine::RegisterEnum<RhinoEnemyScript::States>({{"NONE", RhinoEnemyScript::States::NONE},
                                                                    {"WAIT", RhinoEnemyScript::States::WAIT},
                                                                    {"TURN", RhinoEnemyScript::States::TURN},
                                                                    {"SLEEP", RhinoEnemyScript::States::SLEEP},
                                                                    {"SPAWN", RhinoEnemyScript::States::SPAWN},
                                                                    {"CHASE", RhinoEnemyScript::States::CHASE},
                                                                    {"PATROL", RhinoEnemyScript::States::PATROL},
                                                                    {"MELEE", RhinoEnemyScript::States::MELEE},
                                                                    {"DEATH", RhinoEnemyScript::States::DEATH}});

const auto registration = engine::Register<RhinoEnemyScript>("RhinoEnemyScript")
                              .Base<BaseEnemyScript>()
                              .Field("mainCamera", &RhinoEnemyScript::mainCamera)
                              .Field("direction", &RhinoEnemyScript::direction)
                              .Field("_balloonShakeTimer", &RhinoEnemyScript::_balloonShakeTimer)
                              .Field("_hitAnimCount", &RhinoEnemyScript::_hitAnimCount)
                              .Field("_meleeAnimCount", &RhinoEnemyScript::_meleeAnimCount)
                              .Field("_deathAnimCount", &RhinoEnemyScript::_deathAnimCount)
                              .Field("minSleepTime", &RhinoEnemyScript::minSleepTime)
                              .Field("maxSleepTime", &RhinoEnemyScript::maxSleepTime)
                              .Field("minPatrolTime", &RhinoEnemyScript::minPatrolTime)
                              .Field("maxPatrolTime", &RhinoEnemyScript::maxPatrolTime)
                              .Field("chaseSpeed", &RhinoEnemyScript::chaseSpeed)
                              .Field("meleeRadius", &RhinoEnemyScript::meleeRadius)
                              .Field("magnitude", &RhinoEnemyScript::magnitude)
                              .Field("shakestepRange", &RhinoEnemyScript::shakestepRange)
                              .Field("roarTime", &RhinoEnemyScript::roarTime)
                              .Field("roarCooldown", &RhinoEnemyScript::roarCooldown)
                              .Field("currentState", &RhinoEnemyScript::currentState);

} // namespace

// ---------------------------------------------------------------- steps

void RhinoEnemyScript::Start() {
    BaseEnemyScript::Start();
    if (enemyAnimationEventReference)
        enemyAnimationEventReference->OnAnimationEvent.AddListener(
            [this](const std::string& name) { OnAnimationEvent(name); });
    mainCamera = engine::Camera::GetMain();
    Sleep();
}

void RhinoEnemyScript::Update() {
    // WAIT and MELEE have no case below: in those states the rhino stands still until an animation
    // event changes the state.
    if (Frozen() || currentState == States::DEATH || isStunned) return;
    BaseEnemyScript::Update();
    const float distance = GetDistanceUsingCollider();
    switch (currentState) {
        case States::NONE:
        case States::SLEEP:
            FindState(distance);
            break;
        case States::CHASE:
            Chase(distance);
            AttemptAttack(distance);
            ShakeStep();
            break;
        case States::PATROL:
            Patrol(distance);
            ShakeStep();
            break;
        default:
            break;
    }
}

void RhinoEnemyScript::LateUpdate() {
    BaseEnemyScript::LateUpdate();
    // Always along its own facing, never straight at the player.
    float yaw = transform->GetLocalEulerAngles().y;
    if (direction == -1.0f) yaw = -90.0f;
    if (direction == 1.0f) yaw = 90.0f;
    // Set after the base's LateUpdate so that this yaw is the one that stays. Patrol walks along
    // the transform's forward axis, so a turn made during Update shows in its movement from the
    // next frame.
    transform->SetLocalEulerAngles(Vector3(0.0f, yaw, 0.0f));
}

void RhinoEnemyScript::SetState(States state) {
    // Death is final: timers and animation events that arrive late still call this, and without
    // the check they would bring the rhino back into play.
    if (currentState == States::DEATH) return;
    currentState = state;
}

// ---------------------------------------------------------------- sleep and patrol

void RhinoEnemyScript::Sleep() {
    SetState(States::SLEEP);
    if (enemyAnimatorReference) {
        enemyAnimatorReference->SetBool("Walking", false);
        enemyAnimatorReference->SetBool("Sleeping", true);
    }
    sleepTimer_ = StartCoroutine(SleepTimer(engine::Random::Range(minSleepTime, maxSleepTime)));
}

engine::Routine RhinoEnemyScript::SleepTimer(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // If the player was noticed during the sleep, the state has moved on and the timer ends
    // without effect.
    if (currentState == States::SLEEP) BeginPatrol();
}

void RhinoEnemyScript::BeginPatrol() {
    if (enemyAnimatorReference) {
        enemyAnimatorReference->SetBool("Sleeping", false);
        enemyAnimatorReference->SetBool("Walking", true);
    }
    const float side = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    standUp_ = StartCoroutine(StandUp(side));
    // This timer starts together with StandUp, so the drawn time includes the kStandUpTime second:
    // 5 seconds give about 4 of walking. The time has to be longer than that second, since
    // PatrolTimer does nothing while the state is still SLEEP.
    patrolTimer_ = StartCoroutine(PatrolTimer(engine::Random::Range(minPatrolTime, maxPatrolTime)));
}

engine::Routine RhinoEnemyScript::StandUp(float side) {
    co_await engine::WaitForSeconds(kStandUpTime);
    // A rhino that noticed the player meanwhile is already on its way.
    if (currentState != States::SLEEP) co_return;
    // direction is 1 or -1, so when the drawn side differs, one flip is enough. Turn also sets the
    // state, which is why the other branch has to do it itself.
    if (side != direction) {
        Turn();
    } else {
        SetState(States::PATROL);
    }
}

engine::Routine RhinoEnemyScript::PatrolTimer(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (currentState == States::PATROL) Sleep();
}

void RhinoEnemyScript::Turn() {
    direction = -direction;
    // The flag picks the state, so the same turn serves a patrol and a pursuit.
    SetState(_isChasing ? States::CHASE : States::PATROL);
}

void RhinoEnemyScript::Patrol(float distance) {
    // The point ahead just gives a heading. It is worked out again each frame, and the step is
    // enemyMovementSpeed times the frame time.
    const Vector3 ahead = transform->GetPosition() + transform->GetForward() * kPatrolLookAhead;
    const Vector2 here(transform->GetPosition());
    transform->SetPosition(
        Vector3(Vector2::MoveTowards(here, Vector2(ahead), enemyMovementSpeed * engine::Time::deltaTime)));
    if (distance <= enemyLookRadius) BeginChase();
}

// ---------------------------------------------------------------- chase and attack

void RhinoEnemyScript::FindState(float distance) {
    // The flag lets a pursuit resume outside the look radius, for instance after an "Idle" event
    // has set the state to NONE.
    if (_isChasing || distance <= enemyLookRadius) BeginChase();
}

void RhinoEnemyScript::BeginChase() {
    // From anything but a patrol the clip's "Chase" event starts the run.
    SetState(currentState == States::PATROL ? States::CHASE : States::WAIT);
    _isChasing = true;
    if (enemyAnimatorReference) {
        enemyAnimatorReference->SetBool("Walking", false);
        enemyAnimatorReference->SetBool("Sleeping", false);
        enemyAnimatorReference->SetBool("Chasing", true);
    }
}

void RhinoEnemyScript::Chase(float distance) {
    if (!enemyTargetReference) return;
    const Vector3 target = enemyTargetReference->GetPosition();
    const float side = transform->GetPosition().x < target.x ? 1.0f : -1.0f;
    // Facing follows the player's x alone and is corrected even when the rhino is too close or not
    // grounded and so does not move.
    if (side != direction) Turn();
    if (distance > targetStoppingDistance && IsEnemyGrounded()) {
        const Vector2 from =
            enemyRigidbodyReference ? enemyRigidbodyReference->GetPosition() : Vector2(transform->GetPosition());
        transform->SetPosition(
            Vector3(Vector2::MoveTowards(from, Vector2(target), chaseSpeed * engine::Time::deltaTime)));
    }
}

void RhinoEnemyScript::AttemptAttack(float distance) {
    if (enemyCanStrike && distance <= enemyMeleeRange) {
        // The count is reset when an attack starts, not when a strike lands, so a series runs on
        // until its tenth strike has been counted.
        if (enemyMeleeAttackCounter >= kSeriesRestart) enemyMeleeAttackCounter = 0;
        if (enemyAnimatorReference) {
            enemyAnimatorReference->SetBool("Melee", true);
            // The integer range leaves out its upper end: a count of 3 picks variant 0, 1 or 2.
            // The hit and death variants are drawn the same way.
            enemyAnimatorReference->SetInteger("MeleeValue", engine::Random::Range(0, _meleeAnimCount));
        }
        // Stays false through the attack and the pause after it: the "EndMelee" event starts
        // StrikeRateTimer, which allows the next strike after enemyMeleeAttackRate seconds.
        enemyCanStrike = false;
        SetState(States::MELEE);
    } else if (_canRoar) {
        Roar();
    }
}

void RhinoEnemyScript::Roar() {
    _canRoar = false;
    if (enemyAnimatorReference) enemyAnimatorReference->SetTrigger("Roar");
    _roarStrength = kRoarStrength;
    roarTimer_ = StartCoroutine(RoarTimer());
}

engine::Routine RhinoEnemyScript::RoarTimer() {
    co_await engine::WaitForSeconds(roarTime);
    // The stronger shaking ends with the roar, and the cooldown is counted from there: with
    // roarTime 2 and roarCooldown 5 the next roar is possible 7 seconds after this one began.
    _roarStrength = 1.0f;
    co_await engine::WaitForSeconds(roarCooldown);
    _canRoar = true;
}

void RhinoEnemyScript::Strike() {
    const Vector2 centre(enemyAttackPointReference ? enemyAttackPointReference->transform->GetPosition()
                                                   : transform->GetPosition());
    // Strikes from the limit on in a series land weaker.
    const float factor =
        static_cast<float>(enemyMeleeAttackCounter) < enemyMeleeAttackLimit ? 1.0f : kSeriesDamageFactor;
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(centre, meleeRadius)) {
        if (auto* player = collider->gameObject->GetComponent<PlayerController>())
            player->TakeDamage(enemyDamage * factor, Enumerators::DamageType::MELEE, gameObject);
    }
    ++enemyMeleeAttackCounter;
}

void RhinoEnemyScript::EndMelee() {
    if (enemyAnimatorReference) enemyAnimatorReference->SetBool("Melee", false);
    strikeRateTimer_ = StartCoroutine(StrikeRateTimer());
}

engine::Routine RhinoEnemyScript::StrikeRateTimer() {
    co_await engine::WaitForSeconds(enemyMeleeAttackRate);
    enemyCanStrike = true;
}

// ---------------------------------------------------------------- shake

void RhinoEnemyScript::ShakeStep() {
    if (!enemyTargetReference) return;
    const Vector2 here(transform->GetPosition());
    // This is the distance between the two positions, not the collider distance that Update passes
    // to the other steps.
    if (Vector2::Distance(here, Vector2(enemyTargetReference->GetPosition())) > shakestepRange) return;

    if (mainCamera) {
        engine::Transform* camera = mainCamera->transform;
        // The resting place is stored once, before the first shake moves the camera; stored later,
        // it would include a shake.
        if (!isCameraSet) {
            mainCameraOffset = camera->GetLocalPosition();
            isCameraSet = true;
        }
        const float m = magnitude * _roarStrength;
        const float rx = engine::Random::Range(-1.0f, 1.0f);
        const float ry = engine::Random::Range(-1.0f, 1.0f);
        // Going back to the resting place first keeps the random shifts from adding up. With
        // magnitude 0.1 during a roar, m is 0.2 and each axis shifts by at most 0.2.
        camera->SetLocalPosition(mainCameraOffset);
        camera->SetPosition(camera->GetPosition() + Vector3(rx * m, ry * m, 0.0f));
    } else {
        mainCamera = engine::Camera::GetMain();
    }

    auto* player = enemyTargetReference->GetComponent<PlayerController>();
    if (!player) return;
    // Time counts when the player was on the balloon at the previous check as well as now, so the
    // first frame on it adds nothing.
    if (_shakeBalloon && player->CheckOnBalloon()) {
        _balloonShakeTime += engine::Time::deltaTime;
        engine::Debug::Log("BalloonTime: " + engine::NumberText::ToString(_balloonShakeTime));
        // A roar shortens the time needed: a _balloonShakeTimer of 4 seconds becomes 2 at strength
        // 2.
        if (_balloonShakeTime >= _balloonShakeTimer / _roarStrength) player->DropFromBalloon();
    }
    _shakeBalloon = player->CheckOnBalloon();
}

// ---------------------------------------------------------------- damage, death, events, contacts

void RhinoEnemyScript::TakeDamage(float amount, engine::GameObject* giver) {
    if (currentState == States::DEATH) return;
    // A sleeping rhino takes up the chase in its next FindState, however far away the player is. A
    // patrolling one walks on until the look radius, a turn or its next sleep brings the flag into
    // play.
    _isChasing = true;
    if (enemyAnimatorReference) enemyAnimatorReference->SetInteger("HitValue", engine::Random::Range(0, _hitAnimCount));
    BaseEnemyScript::TakeDamage(amount, giver);
}

void RhinoEnemyScript::EnemyDeath() {
    // Set before the base handles the death, so that Update, further damage and late events
    // already find the final state.
    SetState(States::DEATH);
    if (enemyAnimatorReference)
        enemyAnimatorReference->SetInteger("DeathValue", engine::Random::Range(0, _deathAnimCount));
    BaseEnemyScript::EnemyDeath();
}

engine::Routine RhinoEnemyScript::EnemyDeathTimer() {
    co_await engine::WaitForSeconds(kDeathWait);
    Destroy(gameObject);
}

void RhinoEnemyScript::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "Idle") {
        // Leaving SLEEP here would strand the sleep cycle, because SleepTimer and StandUp go on
        // only if they still find that state.
        if (currentState != States::SLEEP) SetState(States::NONE);
    } else if (eventName == "Melee") {
        Strike();
    } else if (eventName == "EndMelee") {
        SetState(States::CHASE);
        EndMelee();
    } else if (eventName == "Chase") {
        SetState(States::CHASE);
    } else if (eventName == "TurnEnd") {
        // This event flips direction itself and applies the yaw at once instead of leaving it to
        // LateUpdate.
        direction = -direction;
        transform->SetLocalEulerAngles(Vector3(0.0f, direction * 90.0f, 0.0f));
        SetState(_isChasing ? States::CHASE : States::PATROL);
    }
}

void RhinoEnemyScript::StopOwnTimers() {
    // The base's status effects keep running: a stun or a slow still ends.
    StopCoroutine(sleepTimer_);
    StopCoroutine(standUp_);
    StopCoroutine(patrolTimer_);
    StopCoroutine(roarTimer_);
    StopCoroutine(strikeRateTimer_);
}

void RhinoEnemyScript::OnCollisionEnter2D(engine::Collision2D& collision) {
    BaseEnemyScript::OnCollisionEnter2D(collision);
    engine::GameObject* other = collision.gameObject.Get();
    if (!other || other->layer != engine::LayerMask::NameToLayer("3DObject")) return;
    if (currentState == States::CHASE && WallCheck()) {
        Turn();
        _isChasing = false;
        if (enemyAnimatorReference) enemyAnimatorReference->SetBool("Chasing", false);
        // The timers must be stopped before Sleep, which starts a new sleepTimer_; the other way
        // round, the new timer would be stopped and the rhino would not get up for a patrol.
        StopOwnTimers();
        // The stopped timers were the ones that would have set these two flags again, so both are
        // set by hand.
        _canRoar = true;
        enemyCanStrike = true;
        Sleep();
    } else if (currentState == States::PATROL && WallCheck()) {
        // On patrol a wall just reverses the walk; the patrol timer keeps running.
        Turn();
    }
}

} // namespace Tallowick::Wrenfall
