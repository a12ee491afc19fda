/*
 * Runs a flying boss as a state machine: Update moves it and picks attacks according to
 * currentState, and the attack states are left again through animation events or timed coroutines.
 * An attack typically enters its state and sets an animator parameter; the clip's events then come
 * back through OnAnimationEvent and release the shot, hit, gust or trap. Flags such as
 * _canDoSpecial and _canGust are cleared when an attempt starts and set again by a timer. Shots
 * and traps are created in Start and reused from the front of a deque to its back. While
 * introductionMode is on, a shorter step replaces the normal frame until FightBegin.
 */
#include "combat/enemies/SkullEnemyScript.hpp"

#include <algorithm>
#include <cmath>

#include "combat/enemies/AnimationEventTriggering.hpp"
#include "combat/enemies/EnemyKindSteps.hpp"
#include "combat/enemies/SkullBullet.hpp"
#include "combat/enemies/SkullTrapScript.hpp"
#include "core/emblems/EmblemController.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Mathf.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collision2D.hpp"
#include "engine/physics2d/Physics2D.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;
using engine::Vector3;
using States = SkullEnemyScript::States;

namespace {

// Shared by the patrol and the flight to the boss room: a goal this close counts as reached.
constexpr float kGoalReached = 0.2f;
constexpr float kHeightDrift = 2.0f;
constexpr float kShotEnd = 0.5f;
constexpr float kLightningCharge = 1.0f;
constexpr float kLightningAftermath = 2.0f;
// A multiple of strikeRange. The bolt starts strikeRange above the marked spot, so with a range of
// 10 the ray is 15 long and ends 5 units below where the player stood.
constexpr float kLightningReach = 1.5f;
constexpr float kSwoopForce = 500.0f;
constexpr float kTrapDropForce = 500.0f;
constexpr float kTrapDropLift = 0.4f;
constexpr float kTrapSpeedMultiplier = 0.5f;

// A quarter turn about the depth axis: how shots, traps and the lightning are laid.
const engine::Quaternion kFixedRotation = engine::Quaternion(0.0f, 0.0f, 1.0f, 1.0f).Normalized();

const auto states = engine::RegisterEnum<States>({{"NONE", States::NONE},
                                                  {"WAIT", States::WAIT},
                                                  {"SPAWN", States::SPAWN},
                                                  {"CHASE", States::CHASE},
                                                  {"PATROL", States::PATROL},
                                                  {"SHOOT", States::SHOOT},
                                                  {"LIGHTNING_STRIKE", States::LIGHTNING_STRIKE},
                                                  {"DROP_TRAPS", States::DROP_TRAPS},
                                                  {"GUST", States::GUST},
                                                  {"MELEE", States::MELEE},
                                                  {"MELEE_DIVE", States::MELEE_DIVE},
                                                  {"DEATH", States::DEATH},
                                                  {"FOLLOW", States::FOLLOW},
                                                  {"FLEE", States::FLEE}});

const auto registration = engine::Register<SkullEnemyScript>("SkullEnemyScript")
                              .Base<BaseEnemyScript>()
                              .Field("minSpawnDistance", &SkullEnemyScript::minSpawnDistance)
                              .Field("maxSpawnDistance", &SkullEnemyScript::maxSpawnDistance)
                              .Field("meleeDamage", &SkullEnemyScript::meleeDamage)
                              .Field("meleeRadius", &SkullEnemyScript::meleeRadius)
                              .Field("rightWing", &SkullEnemyScript::rightWing)
                              .Field("leftWing", &SkullEnemyScript::leftWing)
                              .Field("head", &SkullEnemyScript::head)
                              .Field("diveKnockback", &SkullEnemyScript::diveKnockback)
                              .Field("eyes", &SkullEnemyScript::eyes)
                              .Field("specialCooldown", &SkullEnemyScript::specialCooldown)
                              .Field("strikeDamage", &SkullEnemyScript::strikeDamage)
                              .Field("strikeStunTime", &SkullEnemyScript::strikeStunTime)
                              .Field("strikeRange", &SkullEnemyScript::strikeRange)
                              .Field("strikeChance", &SkullEnemyScript::strikeChance)
                              .Field("gustKnockback", &SkullEnemyScript::gustKnockback)
                              .Field("gustChance", &SkullEnemyScript::gustChance)
                              .Field("gustCD", &SkullEnemyScript::gustCD)
                              .Field("gustRadius", &SkullEnemyScript::gustRadius)
                              .Field("trapPrefab", &SkullEnemyScript::trapPrefab)
                              .Field("dropPoint", &SkullEnemyScript::dropPoint)
                              .Field("trapDamage", &SkullEnemyScript::trapDamage)
                              .Field("trapSlowTime", &SkullEnemyScript::trapSlowTime)
                              .Field("trapCount", &SkullEnemyScript::trapCount)
                              .Field("_skullBlockDamageReduction", &SkullEnemyScript::_skullBlockDamageReduction)
                              .Field("patrolPoints", &SkullEnemyScript::patrolPoints)
                              .Field("isAlwaysChase", &SkullEnemyScript::isAlwaysChase)
                              .Field("introductionMode", &SkullEnemyScript::introductionMode)
                              .Field("isStationary", &SkullEnemyScript::isStationary)
                              .Field("fleePoint", &SkullEnemyScript::fleePoint)
                              .Field("lastRoomTpPoint", &SkullEnemyScript::lastRoomTpPoint);

// -1, 0 or +1; 0 is neither side.
int Side(float value) { return (value > 0.0f) - (value < 0.0f); }

} // namespace

// ---------------------------------------------------------------- start and frame steps

void SkullEnemyScript::Start() {
    BaseEnemyScript::Start();

    // Looked up by object name. With no target, Chase does not move the skull,
    // BeginLightningStrike only restarts its cooldown and Spawn refuses to place it.
    if (engine::GameObject* player = engine::GameObject::Find("Player2D")) {
        enemyTargetReference = player->transform;
        emblemControllerReference = player->GetComponent<EmblemController>();
    } else {
        engine::Debug::LogError(gameObject->name + ": no object named Player2D to target");
    }
    if (enemyAnimationEventReference) {
        // The clips time the attacks through this listener: without it no shot, wing hit, gust or
        // trap would be released, and the states that wait for a clip event would not end.
        enemyAnimationEventReference->OnAnimationEvent.AddListener(
            [this](const std::string& name) { OnAnimationEvent(name); });
    }
    CreateBullets();
    // Without a pool the patrol's trap drop would leave nothing behind.
    if (trapPrefab) CreateTraps();
    InitPatrolPoints();
    // The first special has to wait a full specialCooldown, 10 seconds by default, while _canGust
    // starts out true and lets a gust come in the first chase.
    _canDoSpecial = false;
    StartCoroutine(IResetSpecial(specialCooldown));
    if (enemyAnimatorReference) enemyAnimatorReference->SetBool("Flying", true);
    // Hidden while the skull cannot be hurt; FightBegin shows it again.
    if (introductionMode && healthBar) healthBar->SetActive(false);
}

void SkullEnemyScript::Update() {
    if (Frozen() || currentState == States::DEATH) return;
    const float distance = GetDistanceUsingCollider();
    // Returning here keeps the base update, melee, specials and patrol out of the introduction.
    if (introductionMode) {
        IntroductionStep(distance);
        return;
    }
    BaseEnemyScript::Update();
    // States without a case, such as SHOOT, LIGHTNING_STRIKE, DROP_TRAPS and GUST, get no movement
    // here; a coroutine or clip event moves the skull on from them.
    switch (currentState) {
        case States::NONE:
            FindState(distance);
            break;
        case States::CHASE:
            Chase(distance);
            AttemptAttack(distance);
            break;
        case States::PATROL:
            Patrol(distance);
            break;
        case States::MELEE:
            // The skull keeps closing in while it strikes, but AttemptAttack is left out so that
            // no second attack starts over the running clip.
            Chase(distance);
            break;
        case States::MELEE_DIVE:
            // Runs on each frame between the clip's StartDive and EndDive events, so the push
            // repeats for as long as the player is within reach.
            Dive();
            break;
        default:
            break;
    }
    // Comes after the switch, so it sees the state just chosen: if AttemptAttack has turned CHASE
    // into SHOOT, no special starts on top of the shot.
    Special();
    Reload();
}

void SkullEnemyScript::IntroductionStep(float distance) {
    if (isStationary) return;
    if (currentState == States::FLEE) {
        MoveTowardGoal();
        if (Vector2::Distance(Vector2(transform->GetPosition()), currentPatrolPoint) <= kGoalReached) {
            // Ends the flight: this method now returns at once, and the skull waits at the
            // teleport point until FightBegin or FirstEncounter clears the flag.
            isStationary = true;
            if (lastRoomTpPoint) transform->SetPosition(lastRoomTpPoint->GetPosition());
        }
    } else if (currentState == States::FOLLOW) {
        Chase(distance);
        // The same range, count and readiness limits as in the fight, but without a lower bound at
        // melee range, since the introduction has no melee.
        if (distance <= enemyFiringRange && enemyRangedShotCounter < enemyRangedShotLimit && enemyCanShoot)
            StartShootBullet();
    }
    Reload();
}

void SkullEnemyScript::LateUpdate() {
    // While heading for a point the skull faces that point; otherwise the base decides the facing.
    // DROP_TRAPS takes neither branch, so the skull keeps the heading it had when the drop began.
    if (currentState == States::PATROL || currentState == States::FLEE) {
        const Vector2 to = (currentPatrolPoint - Vector2(transform->GetPosition())).Normalized();
        const engine::Quaternion look = engine::Quaternion::LookRotation(Vector3(to.x, to.y, 0.0f));
        // The share of the remaining turn made this frame. A rotation speed of 5 at a frame time
        // of 0.02 gives 0.1; the cap keeps a long frame from asking for more than the whole turn.
        const float t = std::min(enemyRotationSpeed * engine::Time::deltaTime, 1.0f);
        transform->SetRotation(engine::Quaternion::Slerp(transform->GetRotation(), look, t));
    } else if (currentState != States::DROP_TRAPS) {
        BaseEnemyScript::LateUpdate();
    }
    // Looking at something above or below tilts the skull, so pitch and roll are dropped after the
    // facing and only the turn about the vertical axis stays.
    transform->SetLocalEulerAngles(Vector3(0.0f, transform->GetLocalEulerAngles().y, 0.0f));
}

void SkullEnemyScript::EnterState(States next) {
    if (currentState != States::DEATH) currentState = next;
}

// ---------------------------------------------------------------- introduction

void SkullEnemyScript::FirstEncounter() {
    isStationary = false;
    EnterState(States::FOLLOW);
}

void SkullEnemyScript::EndChase() {
    // The flight borrows currentPatrolPoint as its goal, which lets MoveTowardGoal and LateUpdate
    // serve both patrol and flight. Without a fleePoint the skull heads for the patrol point it
    // already had.
    if (fleePoint) currentPatrolPoint = Vector2(fleePoint->GetPosition());
    EnterState(States::FLEE);
}

void SkullEnemyScript::FightBegin() {
    introductionMode = false;
    isStationary = false;
    if (healthBar) healthBar->SetActive(true);
    // NONE makes the next Update call FindState, which chooses between chase and patrol from the
    // player's distance at that moment.
    EnterState(States::NONE);
}

void SkullEnemyScript::Init(std::uint16_t id) { ID = id; }

// ---------------------------------------------------------------- movement

void SkullEnemyScript::FindState(float distance) {
    if (distance <= enemyLookRadius || isAlwaysChase) {
        EnterState(States::CHASE);
        return;
    }
    // Entering patrol is what advances the route: Patrol falls back to NONE at a reached point,
    // and the next pass through here picks the following one.
    currentPatrolPoint = GetPatrolPoint();
    EnterState(States::PATROL);
}

void SkullEnemyScript::InitPatrolPoints() {
    numOfPatrolPoints = static_cast<int>(patrolPoints.size());
    if (numOfPatrolPoints > 0 && patrolPoints[0]) {
        currentPatrolPoint = Vector2(patrolPoints[0]->GetPosition());
        currentPatrolPointIndex = 0;
    }
}

Vector2 SkullEnemyScript::GetPatrolPoint() {
    // Catches an empty route before the modulo below, which would divide by zero. The goal is then
    // the world origin, as it is for an empty entry in the list.
    if (numOfPatrolPoints <= 0) return Vector2::zero;
    // Steps first and reads afterwards: with three points and a start at index 0, the goals run 1,
    // 2, 0, 1 and so on.
    currentPatrolPointIndex = (currentPatrolPointIndex + 1) % numOfPatrolPoints;
    const auto& point = patrolPoints[static_cast<std::size_t>(currentPatrolPointIndex)];
    return point ? Vector2(point->GetPosition()) : Vector2::zero;
}

void SkullEnemyScript::MoveTowardGoal() {
    const Vector3 here = transform->GetPosition();
    const Vector2 next =
        Vector2::MoveTowards(Vector2(here), currentPatrolPoint, enemyMovementSpeed * engine::Time::deltaTime);
    // Movement is in the x-y plane, so the depth is carried over. MoveTowards stops at the goal
    // instead of overshooting it, which lets the skull settle within the reached distance.
    transform->SetPosition(Vector3(next.x, next.y, here.z));
}

void SkullEnemyScript::Patrol(float distanceToPlayer) {
    MoveTowardGoal();
    // The player takes precedence over the route: even on the frame a point is reached, a player
    // within the look radius starts the chase.
    if (distanceToPlayer <= enemyLookRadius || isAlwaysChase) {
        EnterState(States::CHASE);
    } else if (Vector2::Distance(Vector2(transform->GetPosition()), currentPatrolPoint) <= kGoalReached) {
        EnterState(States::NONE);
    }
}

void SkullEnemyScript::Chase(float distance) {
    // Losing the player ends the chase through NONE, from where FindState starts a patrol if the
    // player is still out of range. isAlwaysChase turns this limit off.
    if (distance > enemyLookRadius && !isAlwaysChase) {
        EnterState(States::NONE);
        return;
    }
    if (!enemyTargetReference) return;
    const Vector3 target = enemyTargetReference->GetPosition();
    const float z = transform->GetPosition().z;
    // The stopping distance holds back only this approach; the height drift below goes on even
    // when the skull is close enough.
    if (distance > targetStoppingDistance) {
        const Vector2 from =
            enemyRigidbodyReference ? enemyRigidbodyReference->GetPosition() : Vector2(transform->GetPosition());
        const Vector2 next = Vector2::MoveTowards(from, Vector2(target), enemyMovementSpeed * engine::Time::deltaTime);
        transform->SetPosition(Vector3(next.x, next.y, z));
    }
    // Drift toward the target's height at 2 units a second.
    Vector3 here = transform->GetPosition();
    // The goal lies two units from the skull's own height, not at the target's, so the Lerp gives
    // a steady rate: at a frame time of 0.02 the step is 0.04 units. Near the target's height the
    // direction flips back and forth, and the skull hovers there instead of coming to rest.
    const float goal = here.y > target.y ? here.y - kHeightDrift : here.y + kHeightDrift;
    here.y = engine::Mathf::Lerp(here.y, goal, engine::Time::deltaTime);
    transform->SetPosition(here);
}

void SkullEnemyScript::Spawn() {
    if (!enemyTargetReference) {
        engine::Debug::LogError(gameObject->name + ": no target to spawn above");
        return;
    }
    const float r = engine::Random::Range(minSpawnDistance, maxSpawnDistance);
    // The sideways offset stays at least one unit short of r, which keeps the square root below
    // real and the height above zero. With r = 10, an offset of 6 gives a height of 8, so the
    // skull appears 10 units away and above the target.
    float dx = engine::Random::Range(1.0f, r - 1.0f);
    if (engine::Random::Range(0, 2) == 0) dx = -dx;
    const float dy = std::sqrt(r * r - dx * dx);
    transform->SetPosition(enemyTargetReference->GetPosition() + Vector3(dx, dy, 0.0f));
    // Activated after it is placed, so it does not show at its former position.
    gameObject->SetActive(true);
}

// ---------------------------------------------------------------- attacks

void SkullEnemyScript::AttemptAttack(float distance) {
    // The two attacks split the distance between them. With a melee range of 5 and a firing range
    // of 20, a player at 6 is shot at, while one at 5 is struck and not shot at, even if the
    // strike is not ready.
    if (distance <= enemyFiringRange && distance > enemyMeleeRange && enemyRangedShotCounter < enemyRangedShotLimit &&
        enemyCanShoot) {
        StartShootBullet();
    } else if (distance <= enemyMeleeRange && enemyCanStrike) {
        StartMelee();
    }
}

void SkullEnemyScript::ShowEyes(bool shown) {
    for (const auto& eye : eyes) {
        if (eye) eye->SetActive(shown);
    }
}

Vector2 SkullEnemyScript::Forward2D() const {
    const Vector3 forward = transform->GetForward();
    return {forward.x, forward.y};
}

void SkullEnemyScript::StartShootBullet() {
    // In the introduction the state stays as it is, so the skull goes on following the player
    // while it fires.
    if (!introductionMode) EnterState(States::SHOOT);
    enemyCanShoot = false;
    // The shot is counted when the clip starts, not when the projectile leaves; the clip's
    // ShootBullet event releases it later.
    ++enemyRangedShotCounter;
    if (enemyAnimatorReference) enemyAnimatorReference->SetTrigger("Shooting");
    ShowEyes(true);
}

void SkullEnemyScript::ShootBullet() {
    // Without a muzzle or shots the volley still ends, so the skull is not left in SHOOT.
    StartCoroutine(IEndShoot());
    if (!enemyAttackPointReference || _bullets.empty()) {
        engine::Debug::LogError(gameObject->name + ": no muzzle or no shots to fire");
        return;
    }
    engine::Transform* muzzle = enemyAttackPointReference->transform;
    // Aims the muzzle so that its forward axis, passed to Spawn below, points from the muzzle to
    // the target.
    if (enemyTargetReference) muzzle->LookAt(enemyTargetReference->GetPosition());
    engine::Ref<SkullBullet> shot = _bullets.front();
    // Taken from the front and put back at the end, which makes the deque a ring. An empty
    // reference is not put back, so it drops out of later volleys.
    _bullets.pop_front();
    if (shot) {
        // Activated and placed before the launch: Spawn starts the lifetime coroutine on this
        // object and does not set a position itself, so the flight begins wherever the shot is put
        // here.
        shot->gameObject->SetActive(true);
        shot->transform->SetPositionAndRotation(muzzle->GetPosition(), kFixedRotation);
        shot->Spawn(muzzle->GetForward(), enemyDamage, gameObject, false);
        _bullets.push_back(shot);
    }
}

engine::Routine SkullEnemyScript::IEndShoot() {
    co_await engine::WaitForSeconds(kShotEnd);
    EndShoot();
}

void SkullEnemyScript::EndShoot() {
    ShowEyes(false);
    // The value from which Reload counts up once the volley is used up.
    enemyRangedCooldownTime = enemyFireRate;
    // IntroductionStep acts only on FOLLOW and FLEE, so entering NONE here would break off the
    // introduction after its first shot.
    if (!introductionMode) EnterState(States::NONE);
}

void SkullEnemyScript::Reload() {
    if (enemyRangedShotCounter < enemyRangedShotLimit) {
        // While the volley has shots left, a count that is not negative is enough to make the next
        // one ready.
        if (enemyRangedCooldownTime >= 0.0f) enemyCanShoot = true;
        return;
    }
    // The volley is spent, so the pause runs. The count starts at enemyFireRate, set by EndShoot,
    // and ends at enemyCDAdjuster: with 1 and 4 the pause is about 3 seconds. Clearing the shot
    // counter then lets the next call set enemyCanShoot again.
    enemyRangedCooldownTime += engine::Time::deltaTime;
    if (enemyRangedCooldownTime >= enemyCDAdjuster) {
        enemyRangedCooldownTime = 0.0f;
        enemyRangedShotCounter = 0;
        enemyRangedAttackDelay = 0.0f;
    }
}

void SkullEnemyScript::StartMelee() {
    // Stays false until the clip's EndMelee event, which keeps a second strike from starting
    // during the first.
    enemyCanStrike = false;
    // An even pick between a wing strike and a dive. The two have different numbers of outcomes, 5
    // and 4, and MeleeChance and Diving together tell the animator which clip to play.
    const bool wings = engine::Random::Range(0, 2) == 1;
    const float chance = GetAnimationChance(wings ? 5 : 4);
    if (enemyAnimatorReference) {
        enemyAnimatorReference->SetFloat("MeleeChance", chance);
        enemyAnimatorReference->SetBool("Diving", !wings);
        enemyAnimatorReference->SetBool("Melee", true);
    }
    EnterState(States::MELEE);
}

float SkullEnemyScript::GetAnimationChance(int numberOfOutcomes) {
    // Only the draw is made here; the rule that turns it into an animator value is static and can
    // be used with any given draw.
    return AnimationChanceFor(engine::Random::Value(), numberOfOutcomes);
}

float SkullEnemyScript::AnimationChanceFor(float draw, int numberOfOutcomes) {
    return EnemyKindSteps::AnimationChanceFor(draw, numberOfOutcomes);
}

void SkullEnemyScript::TwoWingMelee() {
    if (!leftWing || !rightWing) return;
    // One circle around the midpoint instead of one per wing: wings at x = 2 and x = 6 strike
    // around x = 4, and the player is not hit separately for each wing.
    Melee(Vector2::Lerp(Vector2(leftWing->GetPosition()), Vector2(rightWing->GetPosition()), 0.5f), meleeRadius);
}

void SkullEnemyScript::Melee(engine::Transform* hitPoint, float radius) {
    if (hitPoint) Melee(Vector2(hitPoint->GetPosition()), radius);
}

void SkullEnemyScript::Melee(Vector2 hitPosition, float radius) {
    // ~0 sets every bit of the layer mask, so all layers are searched and the PlayerController
    // component alone decides who is hurt.
    for (engine::Collider2D* hit : engine::Physics2D::OverlapCircleAll(hitPosition, radius, ~0)) {
        if (auto* player = hit->gameObject->GetComponent<PlayerController>()) {
            engine::Debug::Log("HitPlayer");
            player->TakeDamage(meleeDamage, Enumerators::DamageType::MELEE, gameObject);
        }
    }
}

void SkullEnemyScript::Dive() {
    if (!head) return;
    // The dive reaches twice as far as a normal strike, 6 units with the default radius of 3, and
    // only pushes. Damage from the head comes separately, through the clip's HeadHit event.
    for (engine::Collider2D* hit :
         engine::Physics2D::OverlapCircleAll(Vector2(head->GetPosition()), 2.0f * meleeRadius, ~0)) {
        if (auto* player = hit->gameObject->GetComponent<PlayerController>())
            player->ApplyKnockback(Forward2D(), diveKnockback);
    }
}

void SkullEnemyScript::EndMelee() {
    // Cancels the speed left over from the swoop's force, which would otherwise carry on into the
    // chase.
    if (enemyRigidbodyReference) enemyRigidbodyReference->velocity = Vector2::zero;
    if (enemyAnimatorReference) {
        enemyAnimatorReference->SetBool("Diving", false);
        enemyAnimatorReference->SetBool("Melee", false);
    }
    enemyCanStrike = true;
    EnterState(States::CHASE);
}

// ---------------------------------------------------------------- specials

bool SkullEnemyScript::CanDoSpecial(float chance) { return chance >= engine::Random::Range(1.0f, 100.0f); }

void SkullEnemyScript::Special() {
    // On patrol, away from the player, it lays traps on its way; in the chase it strikes.
    if (_canDoSpecial && currentState == States::PATROL) {
        DropTraps();
        return;
    }
    if (_canDoSpecial && currentState == States::CHASE) {
        BeginLightningStrike();
        return;
    }
    // The gust has its own flag and timer, so it can still be tried in the chase while the other
    // specials cool down. When both are ready the strike is tried first and the gust waits for a
    // later frame.
    if (_canGust && currentState == States::CHASE) StartGust();
}

engine::Routine SkullEnemyScript::IResetSpecial(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    _canDoSpecial = true;
}

void SkullEnemyScript::BeginLightningStrike() {
    _canDoSpecial = false;
    // With strikeChance at 30 a draw of 25 goes ahead and one of 60 does not. A failed draw still
    // costs the whole cooldown, so the chance is not drawn again on each frame.
    if (!CanDoSpecial(strikeChance) || !enemyTargetReference) {
        StartCoroutine(IResetSpecial(specialCooldown));
        return;
    }
    EnterState(States::LIGHTNING_STRIKE);
    if (enemyAnimatorReference) enemyAnimatorReference->SetTrigger("Lightning");
    // Where the player stands now, not where it stands when the bolt falls.
    const Vector3 target = enemyTargetReference->GetPosition();
    strikePoint_ = Vector2(target.x, target.y + strikeRange);
    if (enemyParticleSystemReference) {
        engine::Transform* effect = enemyParticleSystemReference->transform;
        // Detached so that the effect stays over the marked spot while the skull itself may move;
        // EndLightningStrike attaches it again.
        effect->SetParent(nullptr);
        effect->SetPositionAndRotation(Vector3(strikePoint_.x, strikePoint_.y, effect->GetPosition().z),
                                       kFixedRotation);
    }
    // The charge gives the player one second to leave the marked spot or get under cover.
    StartCoroutine(IEndLightningCharge());
}

engine::Routine SkullEnemyScript::IEndLightningCharge() {
    co_await engine::WaitForSeconds(kLightningCharge);
    LightningStrike();
}

void SkullEnemyScript::LightningStrike() {
    Vector2 from = strikePoint_;
    if (enemyParticleSystemReference) {
        enemyParticleSystemReference->Play();
        // When there is an effect, its actual position is the origin of the ray, so the damage
        // falls where the bolt is seen.
        from = Vector2(enemyParticleSystemReference->transform->GetPosition());
    }
    // Only the first collider below counts: cover shields the player.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(from, Vector2(0.0f, -1.0f), kLightningReach * strikeRange);
    if (hit) {
        if (auto* player = hit.collider->gameObject->GetComponent<PlayerController>()) {
            player->TakeDamage(strikeDamage, Enumerators::DamageType::PROJECTILE, gameObject);
            player->StunPlayer(strikeStunTime);
        }
    }
    // The skull stays in LIGHTNING_STRIKE for the aftermath, whether or not the bolt hit anyone.
    StartCoroutine(IEndLightningStrike());
}

engine::Routine SkullEnemyScript::IEndLightningStrike() {
    co_await engine::WaitForSeconds(kLightningAftermath);
    EndLightningStrike();
}

void SkullEnemyScript::EndLightningStrike() {
    EnterState(States::NONE);
    if (enemyParticleSystemReference && enemyAttackPointReference) {
        engine::Transform* effect = enemyParticleSystemReference->transform;
        // Puts the effect back on the muzzle; clearing the local position and rotation removes the
        // offset it had at the strike point.
        effect->SetParent(enemyAttackPointReference->transform);
        effect->SetLocalPosition(Vector3::zero);
        effect->SetLocalRotation(engine::Quaternion::identity);
    }
    // The cooldown starts after the strike, not with it. By default that puts 1 + 2 + 10 = 13
    // seconds between the start of one strike and the next possible special.
    StartCoroutine(IResetSpecial(specialCooldown));
}

void SkullEnemyScript::StartGust() {
    _canGust = false;
    // On success no timer starts here: Gust starts it when the clip's GustHit event arrives. A
    // failed draw leaves the skull in the chase and begins the wait at once.
    if (CanDoSpecial(gustChance)) {
        EnterState(States::GUST);
        if (enemyAnimatorReference) enemyAnimatorReference->SetTrigger("Gust");
    } else {
        StartCoroutine(IResetGust(gustCD));
    }
}

engine::Routine SkullEnemyScript::IResetGust(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    _canGust = true;
}

void SkullEnemyScript::Gust() {
    const Vector2 here(transform->GetPosition());
    const Vector2 forward = Forward2D();
    // Only the side the skull faces is affected. For a skull at x = 10 facing left, a player at x
    // = 7 is on side -1 and is pushed, while one at x = 12 is not. Facing straight along the depth
    // axis gives 0, and then nothing is touched.
    const int faced = Side(forward.x);
    const auto onFacedSide = [&](const engine::Transform& other) {
        return faced != 0 && Side(other.GetPosition().x - here.x) == faced;
    };
    for (engine::Collider2D* hit :
         engine::Physics2D::OverlapCircleAll(here, gustRadius, engine::LayerMask::GetMask("PlayerObject"))) {
        auto* player = hit->gameObject->GetComponent<PlayerController>();
        // A player on a balloon is left out of the push.
        if (player && !player->GetIsOnBalloon() && onFacedSide(*hit->transform))
            player->ApplyKnockback(forward, gustKnockback);
    }
    for (engine::Collider2D* hit :
         engine::Physics2D::OverlapCircleAll(here, gustRadius, engine::LayerMask::GetMask("BulletLayer"))) {
        engine::Rigidbody2D* body = hit->GetAttachedRigidbody();
        // Projectiles are turned around at full speed: a velocity of (-4, 2) becomes (4, -2).
        if (body && onFacedSide(*hit->transform)) body->velocity = -body->velocity;
    }
    EnterState(States::NONE);
    StartCoroutine(IResetGust(gustCD));
}

// ---------------------------------------------------------------- traps

void SkullEnemyScript::CreateTraps() {
    if (!trapPrefab) {
        engine::Debug::LogError(gameObject->name + ": no trap template");
        return;
    }
    for (int i = 0; i < trapCount; ++i) {
        engine::GameObject* trap = engine::Instantiate(trapPrefab, Vector3::zero, kFixedRotation);
        if (!trap) continue;
        if (auto* script = trap->GetComponent<SkullTrapScript>()) {
            // Values are copied into the trap when it is created, so a later change to trapDamage
            // or trapSlowTime does not reach traps already in the pool.
            script->_damage = trapDamage;
            script->_slowTime = trapSlowTime;
            script->_speedMultiplier = kTrapSpeedMultiplier;
        }
        _traps.emplace_back(trap);
    }
}

void SkullEnemyScript::DropTraps() {
    _canDoSpecial = false;
    EnterState(States::DROP_TRAPS);
    if (enemyAnimatorReference) enemyAnimatorReference->SetTrigger("Trapping");
    // Pushes the skull forward and slightly up while it lays traps: facing right, with a forward x
    // of 1, the force is (500, 200). EndTraps takes the resulting speed away again.
    if (enemyRigidbodyReference)
        enemyRigidbodyReference->AddForce(Vector2(Forward2D().x, kTrapDropLift) * kTrapDropForce);
}

void SkullEnemyScript::DropTrap() {
    if (_traps.empty() || !dropPoint) return;
    // The trap laid longest ago is used first, so with nine traps in the pool the tenth drop picks
    // up the first one and lays it again.
    engine::Ref<engine::GameObject> trap = _traps.front();
    _traps.pop_front();
    if (!trap) return;
    trap->SetActive(true);
    trap->transform->SetPositionAndRotation(dropPoint->GetPosition(), kFixedRotation);
    // Called once the trap is active and in place, with the same drop point as its position.
    if (auto* script = trap->GetComponent<SkullTrapScript>()) script->OnDropTrap(dropPoint->GetPosition());
    _traps.push_back(trap);
}

void SkullEnemyScript::EndTraps() {
    EnterState(States::NONE);
    if (enemyRigidbodyReference) enemyRigidbodyReference->velocity = Vector2::zero;
    // The cooldown starts at the clip's EndTrap event, so the time spent laying traps does not
    // count toward it.
    StartCoroutine(IResetSpecial(specialCooldown));
}

void SkullEnemyScript::CreateBullets() {
    if (!enemyProjectile) {
        engine::Debug::LogError(gameObject->name + ": no shot template");
        return;
    }
    // The ring holds as many shots as a volley may fire, so one volley need not reuse its own
    // shots. The limit is compared as a float: 5 gives five shots and 2.5 gives three, which
    // matches how often the shot counter stays below it.
    for (int i = 0; static_cast<float>(i) < enemyRangedShotLimit; ++i) {
        engine::GameObject* copy = engine::Instantiate(enemyProjectile, Vector3::zero, kFixedRotation);
        if (!copy) continue;
        copy->SetActive(false);
        // A copy without a SkullBullet component does not enter the ring, so ShootBullet can rely
        // on the type of what it takes out.
        if (auto* shot = copy->GetComponent<SkullBullet>()) _bullets.emplace_back(shot);
    }
}

// ---------------------------------------------------------------- damage, death, events, contacts

void SkullEnemyScript::TakeDamage(float amount, engine::GameObject* giver) {
    // A dead skull takes no further damage, so a late hit cannot bring on a second death, and in
    // the introduction it cannot be hurt at all.
    if (currentState == States::DEATH || introductionMode) return;
    if (_isBlocking) amount *= 1.0f - _skullBlockDamageReduction;
    BaseEnemyScript::TakeDamage(amount, giver);
}

void SkullEnemyScript::EnemyDeath() {
    BaseEnemyScript::EnemyDeath();
    // From here on EnterState refuses any change and Update returns early, so a pending coroutine
    // or a late clip event cannot bring the skull back into the fight.
    currentState = States::DEATH;
    if (enemyAnimatorReference) enemyAnimatorReference->SetTrigger("Die");
}

// The death clip's "Dead" event removes the skull, not a timer.
engine::Routine SkullEnemyScript::EnemyDeathTimer() { co_yield nullptr; }

void SkullEnemyScript::OnAnimationEvent(const std::string& eventName) {
    // The names have to match the events set in the clips exactly; an unknown name is ignored.
    if (eventName == "ShootBullet") {
        ShootBullet();
    } else if (eventName == "HeadHit") {
        Melee(head.Get(), meleeRadius);
    } else if (eventName == "LeftHit") {
        Melee(leftWing.Get(), meleeRadius);
    } else if (eventName == "RightHit") {
        Melee(rightWing.Get(), meleeRadius);
    } else if (eventName == "BothWingHit") {
        TwoWingMelee();
    } else if (eventName == "SwoopAttack") {
        // A single push along the facing direction. The speed it gives lasts until EndMelee clears
        // it.
        if (enemyRigidbodyReference) enemyRigidbodyReference->AddForce(Forward2D() * kSwoopForce);
    } else if (eventName == "StartDive") {
        // Opens the window in which Update calls Dive; EndDive closes it by going back to MELEE,
        // and EndMelee ends the strike as a whole.
        EnterState(States::MELEE_DIVE);
    } else if (eventName == "EndDive") {
        EnterState(States::MELEE);
    } else if (eventName == "EndMelee") {
        EndMelee();
    } else if (eventName == "GustHit") {
        Gust();
    } else if (eventName == "DropTrap") {
        DropTrap();
    } else if (eventName == "EndTrap") {
        EndTraps();
    } else if (eventName == "Dead") {
        gameObject->SetActive(false);
    }
}

void SkullEnemyScript::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject.Get();
    // A patrol that runs into solid ground or a wall gives up its current point and heads for the
    // next, instead of pressing against the obstacle. In other states the contact changes nothing.
    if (other && currentState == States::PATROL && other->layer == engine::LayerMask::NameToLayer("3DObject"))
        currentPatrolPoint = GetPatrolPoint();
}

} // namespace Tallowick::Wrenfall
