/*
 * Runs a flying boss as a state machine driven by two sources: Update picks chasing or an attack
 * from the distance to the target, and animation events end spawns, turns and attacks. The attack
 * checks change the state themselves when they succeed, and enemyCanShoot then blocks another
 * attack until ResetState. Animator bools are remembered on a stack so that a state change can
 * clear what earlier steps switched on. DEATH is final: ResetState refuses to leave it, and the
 * direct state writes in the event handler test for it. Armour holds off throwing, radiation,
 * burning and freezing while it lasts.
 */
#include "combat/enemies/DragonEnemyScript.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <utility>

#include "combat/enemies/AnimationEventTriggering.hpp"
#include "combat/enemies/DragonPathFinder.hpp"
#include "combat/enemies/EnemyKindSteps.hpp"
#include "combat/enemies/ParticleBulletScript.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Physics2D.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;
using engine::Vector3;
using States = DragonEnemyScript::States;
using AttackStates = DragonEnemyScript::AttackStates;

namespace {

// Multiplies the movement speed handed to the path finder: a speed of 3 arrives there as 300.
constexpr float kPathSpeedScale = 100.0f;
constexpr float kTurnShift = 0.5f;
// Used for the first melee choice and also for the death choice, so changing it affects both.
constexpr int kMeleeOutcomes = 4;

// These spellings serve the enum registration, the log text and the lookup of attack events. An
// attack without a row here cannot be reached from an event: ReadAttackStart would log an error
// and choose NONE.
constexpr std::array<std::pair<const char*, AttackStates>, 13> kAttackNames{{
    {"NONE", AttackStates::NONE},
    {"FACE_CLAW_SLASH", AttackStates::FACE_CLAW_SLASH},
    {"FINGER_JAB", AttackStates::FINGER_JAB},
    {"HAND_SLAM", AttackStates::HAND_SLAM},
    {"QUICK_SHOULDER_NUDGE", AttackStates::QUICK_SHOULDER_NUDGE},
    {"SIDE_TO_SIDE_SLASH", AttackStates::SIDE_TO_SIDE_SLASH},
    {"SLASH_CLAW", AttackStates::SLASH_CLAW},
    {"SLASH_CLAWS", AttackStates::SLASH_CLAWS},
    {"SWIRLING_BURST", AttackStates::SWIRLING_BURST},
    {"SWOOP_FIRE", AttackStates::SWOOP_FIRE},
    {"TAIL_SWIPE", AttackStates::TAIL_SWIPE},
    {"TAIL_SWOOSH", AttackStates::TAIL_SWOOSH},
    {"SHOULDER_NUDGE", AttackStates::SHOULDER_NUDGE},
}};

const auto states = engine::RegisterEnum<States>({{"NONE", States::NONE},
                                                  {"WAIT", States::WAIT},
                                                  {"SPAWN", States::SPAWN},
                                                  {"CHASE", States::CHASE},
                                                  {"TURN", States::TURN},
                                                  {"FIRE", States::FIRE},
                                                  {"MELEE", States::MELEE},
                                                  {"THROW", States::THROW},
                                                  {"DEATH", States::DEATH}});

// The lambda runs once during static initialisation, and its bool exists only to give the constant
// a value. Building the table from kAttackNames keeps the registered names equal to those the
// events are matched against.
const auto attackStates = [] {
    std::vector<std::pair<std::string, int>> table;
    for (const auto& [name, value] : kAttackNames) table.emplace_back(name, static_cast<int>(value));
    engine::TypeRegistry::AddEnum(typeid(AttackStates), std::move(table));
    return true;
}();

const auto registration = engine::Register<DragonEnemyScript>("DragonEnemyScript")
                              .Base<BaseEnemyScript>()
                              .Field("minSpawnDistance", &DragonEnemyScript::minSpawnDistance)
                              .Field("maxSpawnDistance", &DragonEnemyScript::maxSpawnDistance)
                              .Field("teleportEffect", &DragonEnemyScript::teleportEffect)
                              .Field("meleeRange", &DragonEnemyScript::meleeRange)
                              .Field("meleeDamage", &DragonEnemyScript::meleeDamage)
                              .Field("knockbackForce", &DragonEnemyScript::knockbackForce)
                              .Field("handHitRadius", &DragonEnemyScript::handHitRadius)
                              .Field("leftHand", &DragonEnemyScript::leftHand)
                              .Field("rightHand", &DragonEnemyScript::rightHand)
                              .Field("leftShoulder", &DragonEnemyScript::leftShoulder)
                              .Field("tailImpactPoint", &DragonEnemyScript::tailImpactPoint)
                              .Field("tailRadius", &DragonEnemyScript::tailRadius)
                              .Field("tailForce", &DragonEnemyScript::tailForce)
                              .Field("shootDamage", &DragonEnemyScript::shootDamage)
                              .Field("enemyThrowCD", &DragonEnemyScript::enemyThrowCD)
                              .Field("throwerDetectRadius", &DragonEnemyScript::throwerDetectRadius)
                              .Field("blockDamageReduction", &DragonEnemyScript::blockDamageReduction);

// A routine that does no work, for callers that must be given one even when an effect is refused.
engine::Routine YieldOnce() { co_yield nullptr; }

const char* AttackName(AttackStates state) {
    for (const auto& [name, value] : kAttackNames)
        if (value == state) return name;
    return "NONE";
}

// "FaceClawSlashStart" -> "FACE_CLAW_SLASH": every "Start" goes, then an
// underscore before each capital after the first character, upper-cased.
std::string AttackKey(std::string name) {
    // The search restarts at the front after each removal, so a word formed by joining the
    // remaining pieces goes too: "StaStartrt" becomes "Start" and then an empty name.
    for (std::size_t at = name.find("Start"); at != std::string::npos; at = name.find("Start")) name.erase(at, 5);
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char may hold,
        // hence the unsigned cast.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (i > 0 && std::isupper(c)) key += '_';
        key += static_cast<char>(std::toupper(c));
    }
    return key;
}

} // namespace

// ---------------------------------------------------------------- start and frame steps

void DragonEnemyScript::Start() {
    // The order matters here: the path finder is fetched before ResetTarget so that it hears of
    // the target, and Init follows because it reads that target. Placement and turning come next,
    // and the path is created last, from the final position.
    BaseEnemyScript::Start();
    if (enemyAnimationEventReference) {
        enemyAnimationEventReference->OnAnimationEvent.AddListener(
            [this](const std::string& name) { OnAnimationEvent(name); });
    }
    _pathFinder = GetComponent<DragonPathFinder>();
    // Nothing hands the dragon a target before its first frame, and it arrives next to one.
    ResetTarget();
    if (_pathFinder)
        _pathFinder->Init(enemyTargetReference.Get(), enemyMovementSpeed * kPathSpeedScale,
                          enemyRigidbodyReference.Get());
    if (enemyTargetReference) {
        MoveToArrivalPoint();
        // The dragon may arrive facing away from the target, and this turns it at once without the
        // turning clip.
        if (CheckTurning()) Turn();
    }
    if (teleportEffect) {
        teleportAnimator = teleportEffect->GetComponentInChildren<engine::Animator>();
        if (teleportAnimator) teleportAnimator->SetTrigger("Teleporting");
    }
    // Comes after the possible Turn above, whose IdleReset can set the state to NONE.
    ResetState(States::SPAWN);
    if (enemyAnimatorReference) enemyAnimatorReference->SetTrigger("Spawning");
    if (enemyParticleSystemReference) {
        if (auto* carrier = enemyParticleSystemReference->GetComponentInChildren<ParticleBulletScript>())
            carrier->Init(static_cast<float>(shootDamage));
    }
    if (_pathFinder) _pathFinder->CreatePath();
}

// Picks a point at distance r from the target, above it and on a random side. With r = 5 and dx =
// 3, dy is sqrt(25 - 9) = 4, so the offset is (3, 4) or (-3, 4). Keeping dx at least 1 away from
// both 0 and r avoids arriving straight overhead or level with the target; this needs r above 2.
void DragonEnemyScript::MoveToArrivalPoint() {
    const float r = engine::Random::Range(minSpawnDistance, maxSpawnDistance);
    float dx = engine::Random::Range(1.0f, r - 1.0f);
    if (engine::Random::Range(0, 2) == 0) dx = -dx;
    const float dy = std::sqrt(r * r - dx * dx);
    transform->SetPosition(enemyTargetReference->GetPosition() + Vector3(dx, dy, 0.0f));
}

void DragonEnemyScript::Update() {
    // A frozen dragon skips Reload as well, so its shot cooldown stands still until it thaws.
    if (Frozen() || currentState == States::DEATH) return;
    BaseEnemyScript::Update();
    const float distance = GetDistanceUsingCollider();
    switch (currentState) {
        case States::NONE:
            FindState(distance);
            break;
        case States::CHASE:
            Chase(distance);
            // A turn that Chase just began is not cut short by an attack.
            if (currentState == States::CHASE && CanAttack(distance)) enemyCanShoot = false;
            break;
        // The dragon keeps following and facing the target during these attacks, and Chase may
        // break them off with a turn.
        case States::FIRE:
        case States::MELEE:
            Chase(distance);
            break;
        // The other states make no decisions here and wait for an animation event or another call
        // to move them on.
        default:
            break;
    }
    Reload();
}

// Keeps only the yaw, removing any pitch or roll the dragon has picked up by this point in the
// frame.
void DragonEnemyScript::LateUpdate() {
    transform->SetLocalEulerAngles(Vector3(0.0f, transform->GetLocalEulerAngles().y, 0.0f));
}

// The common way out of a state: it switches off every remembered animator bool, forgets the
// current attack and its sequence count, and allows attacking again. Writing currentState directly
// does none of this, so an attack left that way would keep its bool set and enemyCanShoot false.
void DragonEnemyScript::ResetState(States next) {
    // A dead dragon stays dead, whatever clip event or timer ends late.
    if (currentState == States::DEATH) return;
    EmptyAnimationStack(0);
    currentState = next;
    currentAttackState = AttackStates::NONE;
    _animationTierCount = 0;
    enemyCanShoot = true;
}

// Leaves NONE in the same frame. When CanAttack succeeds it has already set the attack state and
// its bool, so only the attack permission remains to be withdrawn.
void DragonEnemyScript::FindState(float distance) {
    if (!CanAttack(distance)) {
        currentState = States::CHASE;
        SetAnimation("Flying", true);
    } else {
        enemyCanShoot = false;
    }
}

// Moves and faces the target unless it has passed behind. In that case the dragon only starts the
// turning clip, and the actual flip waits for Turn on the "TurnEnd" event.
void DragonEnemyScript::Chase(float distance) {
    if (CheckTurning()) {
        EmptyAnimationStack(0);
        if (enemyAnimatorReference) enemyAnimatorReference->SetTrigger("Turning");
        currentState = States::TURN;
        return;
    }
    // Inside the stopping distance the dragon no longer follows the path but still faces the
    // target.
    if (distance >= targetStoppingDistance && _pathFinder) _pathFinder->FollowPath();
    if (enemyTargetReference) EnemyFaceTarget();
}

// True when the target lies on the side opposite to the one faced: a dragon at x = 8 facing right
// with a target at x = 3 gets a negative x against a positive forward. A target exactly above or
// below gives 0 and needs no turn. It is more than a query, since a true result also stops the
// fire breath.
bool DragonEnemyScript::CheckTurning() {
    if (!enemyTargetReference) return false;
    const float x = (enemyTargetReference->GetPosition() - transform->GetPosition()).Normalized().x;
    const float forward = transform->GetForward().x;
    if ((x > 0.0f && forward < 0.0f) || (x < 0.0f && forward > 0.0f)) {
        StopFireBreath();
        return true;
    }
    return false;
}

// Flips the dragon to face the other way and steps it back by kTurnShift: facing right at x = 10,
// it ends at 9.5 facing left.
void DragonEnemyScript::Turn() {
    Vector3 position = transform->GetPosition();
    position.x += transform->GetForward().x < 0.0f ? kTurnShift : -kTurnShift;
    transform->SetPosition(position);
    engine::Quaternion rotation = transform->GetRotation();
    // Negating y reverses the yaw of an upright rotation, so 90 degrees becomes -90. LateUpdate
    // keeps the rotation upright.
    rotation.y = -rotation.y;
    transform->SetRotation(rotation);
    IdleReset();
}

// Idle events count only after a turn, while waiting, or once an attack sequence has begun.
// Otherwise a stray one during a chase would clear the flying bool and restart the state choice.
void DragonEnemyScript::IdleReset() {
    if (currentState == States::DEATH) return;
    if (_animationTierCount <= 0 && currentState != States::TURN && currentState != States::WAIT) return;
    ResetState(States::NONE);
}

// ---------------------------------------------------------------- attack choice

bool DragonEnemyScript::CanAttack(float distance) {
    if (!enemyCanShoot) return false;
    return CanThrow() || CanShoot(distance) || CanMelee(distance);
}

// Needs the throw cooldown over and the armour gone. Only the closest living enemy is considered:
// if it has the wrong tier, is too far or stands behind, no other is tried.
bool DragonEnemyScript::CanThrow() {
    if (!_canThrowEnemy || enemyArmour > 0.0f) return false;
    engine::Transform* enemy = FindThrowableEnemy(transform->GetPosition());
    if (!enemy) return false;
    auto* script = enemy->gameObject->GetComponent<BaseEnemyScript>();
    // An enemy whose script is not found counts as tier 0 and is refused by the range test below.
    const int tier = script ? script->GetTierLevel() : 0;
    if (tier < 1 || tier > 3) return false;
    if (Vector2::Distance(Vector2(enemy->GetPosition()), Vector2(transform->GetPosition())) > throwerDetectRadius)
        return false;
    // This points from the enemy to the dragon, so opposite signs mean in front: with the dragon
    // at x = 5 and the enemy at x = 2, xDir is positive, and a dragon facing left has a negative
    // forward.
    const float xDir = (transform->GetPosition() - enemy->GetPosition()).Normalized().x;
    const float xFor = transform->GetForward().x;
    engine::Debug::Log("xDir: " + engine::NumberText::ToString(xDir) + " & xFor " + engine::NumberText::ToString(xFor));
    const bool inFront = (xDir > 0.0f && xFor < 0.0f) || (xDir < 0.0f && xFor > 0.0f);
    if (!inFront) return false;
    EmptyAnimationStack(0);
    currentState = States::THROW;
    SetAnimation("Throwing", true);
    return true;
}

bool DragonEnemyScript::CanShoot(float distance) {
    // Fire covers distances above meleeRange up to and including enemyFiringRange, so it never
    // competes with melee. With ranges 4 and 12, a distance of 4 is melee and 4.1 is fire. Once
    // the shots are used up, the dragon keeps chasing until Reload restores them.
    if (distance > enemyFiringRange || distance <= meleeRange ||
        static_cast<float>(enemyRangedShotCounter) >= enemyRangedShotLimit)
        return false;
    EmptyAnimationStack(0);
    currentState = States::FIRE;
    SetAnimation("Fire", true);
    return true;
}

bool DragonEnemyScript::CanMelee(float distance) {
    if (distance > meleeRange) return false;
    // The value is set before the bool, so the animator has it when the melee transition is taken.
    const float chance = GetAnimationChance(kMeleeOutcomes);
    EmptyAnimationStack(0);
    currentState = States::MELEE;
    if (enemyAnimatorReference) enemyAnimatorReference->SetFloat("MeleeChance", chance);
    SetAnimation("Meleeing", true);
    return true;
}

// Returns null when no other living enemy exists. The distance here includes z, while the radius
// test in CanThrow uses x and y only.
engine::Transform* DragonEnemyScript::FindThrowableEnemy(Vector3 location) {
    // A dead enemy is not throwable: its death timer would take it out of the hand.
    engine::Transform* closest = nullptr;
    float best = engine::Mathf::Infinity;
    for (BaseEnemyScript* other : FindObjectsOfType<BaseEnemyScript>()) {
        if (other == this || other->IsDead()) continue;
        const float distance = Vector3::Distance(other->transform->GetPosition(), location);
        if (distance < best) {
            best = distance;
            closest = other->transform;
        }
    }
    return closest;
}

// The cooldown starts when the throw ends, so its own length is not counted.
void DragonEnemyScript::EndThrow() {
    ResetState(States::NONE);
    _canThrowEnemy = false;
    StartCoroutine(IResetThrow());
}

engine::Routine DragonEnemyScript::IResetThrow() {
    co_await engine::WaitForSeconds(enemyThrowCD);
    _canThrowEnemy = true;
}

// ---------------------------------------------------------------- fire breath

void DragonEnemyScript::DragonShoot() {
    ++enemyRangedShotCounter;
    if (enemyTargetReference) {
        const Vector3 target = enemyTargetReference->GetPosition();
        if (enemyAttackPointReference) enemyAttackPointReference->transform->LookAt(target);
        if (enemyParticleSystemReference) enemyParticleSystemReference->transform->LookAt(target);
    }
    if (enemyParticleSystemReference) enemyParticleSystemReference->Play();
}

void DragonEnemyScript::StopFireBreath() {
    if (enemyParticleSystemReference) enemyParticleSystemReference->Stop();
}

// Time builds up only while the shots are used up. With a limit of 3, the third breath starts the
// wait, and after enemyCDAdjuster seconds the count returns to 0.
void DragonEnemyScript::Reload() {
    if (static_cast<float>(enemyRangedShotCounter) < enemyRangedShotLimit) return;
    enemyRangedCooldownTime += engine::Time::deltaTime;
    if (enemyRangedCooldownTime >= enemyCDAdjuster) {
        enemyRangedCooldownTime = 0.0f;
        enemyRangedShotCounter = 0;
    }
}

// ---------------------------------------------------------------- melee

void DragonEnemyScript::TwoHandMelee() {
    if (!leftHand || !rightHand) return;
    // Strikes once at the midpoint between the hands: hands at (2, 1) and (4, 3) hit around (3,
    // 2).
    Melee(Vector2::Lerp(Vector2(leftHand->GetPosition()), Vector2(rightHand->GetPosition()), 0.5f), handHitRadius,
          knockbackForce);
}

void DragonEnemyScript::Melee(engine::Transform* hitPoint, float radius, float knockback) {
    if (hitPoint) Melee(Vector2(hitPoint->GetPosition()), radius, knockback);
}

void DragonEnemyScript::Melee(Vector2 hitPosition, float radius, float knockback) {
    const Vector3 forward = transform->GetForward();
    // The mask ~0 takes in all layers, and the PlayerController test below does the filtering.
    for (engine::Collider2D* hit : engine::Physics2D::OverlapCircleAll(hitPosition, radius, ~0)) {
        auto* player = hit->gameObject->GetComponent<PlayerController>();
        if (!player) continue;
        engine::Debug::Log("HitPlayer");
        // The push comes before the damage, so a killing hit still throws the player back.
        player->ApplyKnockback(Vector2(forward.x, forward.y), knockback);
        player->TakeDamage(meleeDamage, Enumerators::DamageType::MELEE, gameObject);
    }
}

// Decides at the end of a melee clip whether the combo goes on. If the target is still within
// reach, the state and sequence count stay as they are; otherwise the dragon returns to choosing.
void DragonEnemyScript::ContinueMeleeSequence() {
    if (enemyTargetReference && Vector2::Distance(Vector2(enemyTargetReference->GetPosition()),
                                                  Vector2(transform->GetPosition())) <= meleeRange) {
        // Keeps the lowest entry, the "Meleeing" bool that CanMelee pushed onto an emptied stack,
        // and clears anything above it.
        EmptyAnimationStack(1);
    } else {
        ResetState(States::NONE);
    }
}

// Draws the follow-up for the attack just read, so it must run after ReadAttackStart. The number
// is how many outcomes that attack can lead to; other attacks pass 0. The raised count is what
// lets a later idle event end the sequence.
void DragonEnemyScript::SetNextInSequence() {
    ++_animationTierCount;
    float chance = 0.0f;
    if (currentAttackState == AttackStates::SLASH_CLAWS) {
        chance = GetAnimationChance(2);
    } else if (currentAttackState == AttackStates::SLASH_CLAW) {
        chance = GetAnimationChance(3);
    } else if (currentAttackState == AttackStates::FACE_CLAW_SLASH) {
        chance = GetAnimationChance(4);
    }
    if (enemyAnimatorReference) enemyAnimatorReference->SetFloat("MeleeChance", chance);
}

// Turns a clip event into the current attack: "TailSwipeStart" gives TAIL_SWIPE. A name without
// "Start" leaves the attack unchanged, while one with "Start" but no matching row logs an error
// and sets NONE.
void DragonEnemyScript::ReadAttackStart(const std::string& eventName) {
    if (eventName.find("Start") == std::string::npos) return;
    const std::string key = AttackKey(eventName);
    for (const auto& [name, value] : kAttackNames) {
        if (key == name) {
            currentAttackState = value;
            engine::Debug::Log(std::string("The State Is: ") + AttackName(value));
            return;
        }
    }
    currentAttackState = AttackStates::NONE;
    engine::Debug::LogError("ERROR: The string passed through: " + eventName +
                            " could not successfully be converted into an attack state on the " + gameObject->name +
                            ". So state was set to NONE!");
}

// ---------------------------------------------------------------- animation bools

void DragonEnemyScript::SetAnimation(const std::string& name, bool active) {
    if (enemyAnimatorReference) enemyAnimatorReference->SetBool(name, active);
    // The name is remembered even if it is already on the stack; clearing it twice does no harm.
    _animationNames.push_back(name);
}

// Switches off and drops the newest bools until only index entries remain, so 0 clears them all
// and 1 keeps the first.
void DragonEnemyScript::EmptyAnimationStack(int index) {
    while (static_cast<int>(_animationNames.size()) > index) {
        // This has to be a copy, because pop_back destroys the string before it is used.
        const std::string name = _animationNames.back();
        _animationNames.pop_back();
        if (enemyAnimatorReference) enemyAnimatorReference->SetBool(name, false);
    }
}

float DragonEnemyScript::GetAnimationChance(int numberOfOutcomes) {
    return AnimationChanceFor(engine::Random::Value(), numberOfOutcomes);
}

float DragonEnemyScript::AnimationChanceFor(float draw, int numberOfOutcomes) {
    return EnemyKindSteps::AnimationChanceFor(draw, numberOfOutcomes);
}

// ---------------------------------------------------------------- damage, status effects and death

void DragonEnemyScript::TakeDamage(float amount, engine::GameObject* giver) {
    if (currentState == States::DEATH) return;
    // The factor is the share that still gets through: with 0.25, a blocked hit of 40 does 10.
    if (_isBlocking) amount *= blockDamageReduction;
    BaseEnemyScript::TakeDamage(amount, giver);
}

// Not a coroutine itself, so the armour is tested at the moment of the call. Armour lost later
// does not revive a refused effect.
engine::Routine DragonEnemyScript::TakeRadiationDamage(float amount, float seconds) {
    if (enemyArmour <= 0.0f) return BaseEnemyScript::TakeRadiationDamage(amount, seconds);
    return YieldOnce();
}

void DragonEnemyScript::StartBurn(float time, float damage, float passDamage) {
    if (enemyArmour <= 0.0f) BaseEnemyScript::StartBurn(time, damage, passDamage);
}

void DragonEnemyScript::StartBurn(float time, float damage) {
    if (enemyArmour <= 0.0f) BaseEnemyScript::StartBurn(time, damage);
}

void DragonEnemyScript::SetFreezeLength(float length) {
    if (enemyArmour <= 0.0f) BaseEnemyScript::SetFreezeLength(length);
}

void DragonEnemyScript::EnemyDeath() {
    // The base call decides whether the dragon really dies, so isDead can only be tested after it.
    BaseEnemyScript::EnemyDeath();
    // A training dragon only refills.
    if (!isDead) return;
    // From here on ResetState returns early, so late clip events cannot bring the dragon back
    // through it.
    ResetState(States::DEATH);
    StopFireBreath();
    if (enemyAnimatorReference) {
        enemyAnimatorReference->SetFloat("DeathChance", GetAnimationChance(kMeleeOutcomes));
        enemyAnimatorReference->SetTrigger("Die");
    }
}

// Yields once and destroys nothing; the object is removed by the "DeathEnd" event, after the death
// clip has played.
engine::Routine DragonEnemyScript::EnemyDeathTimer() { co_yield nullptr; }

// ---------------------------------------------------------------- target and events

void DragonEnemyScript::SetNewTarget(engine::Transform* target) {
    BaseEnemyScript::SetNewTarget(target);
    if (_pathFinder) _pathFinder->UpdateTarget(target);
}

void DragonEnemyScript::ResetTarget() {
    BaseEnemyScript::ResetTarget();
    if (_pathFinder) _pathFinder->UpdateTarget(enemyTargetReference.Get());
}

// Maps clip events to steps of the state machine. Names not listed here are treated as attack
// starts, so a new event needs its own branch, or it will raise the sequence count and redraw
// MeleeChance.
void DragonEnemyScript::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "SpawnBegin") {
        // Written directly instead of through ResetState, so the death test has to be repeated
        // here and for "TurnBegin".
        if (currentState != States::DEATH) currentState = States::SPAWN;
    } else if (eventName == "SpawnEnd") {
        SetAnimation("Flying", true);
        if (teleportEffect) teleportEffect->SetActive(false);
    } else if (eventName == "FlyingBegin") {
        // Only the first flight after spawning releases the dragon into choosing. The same event
        // during a chase must not interrupt it.
        if (currentState == States::SPAWN) currentState = States::NONE;
    } else if (eventName == "TurnBegin") {
        if (currentState != States::DEATH) currentState = States::TURN;
    } else if (eventName == "TurnEnd") {
        Turn();
    } else if (eventName == "Idle") {
        IdleReset();
    } else if (eventName == "FireStart") {
        DragonShoot();
    } else if (eventName == "FireEnd") {
        StopFireBreath();
    } else if (eventName == "BreathFireOver") {
        ResetState(States::NONE);
    } else if (eventName == "LeftSwing") {
        Melee(leftHand.Get(), handHitRadius, knockbackForce);
    } else if (eventName == "RightSwing") {
        Melee(rightHand.Get(), handHitRadius, knockbackForce);
    } else if (eventName == "LeftShoulderNudge") {
        Melee(leftShoulder.Get(), handHitRadius, knockbackForce);
    } else if (eventName == "DoubleSwing" || eventName == "HitSlamHands") {
        TwoHandMelee();
    } else if (eventName == "TailHit") {
        Melee(tailImpactPoint.Get(), tailRadius, tailForce);
    } else if (eventName == "MeleeAttackEnd") {
        ContinueMeleeSequence();
    } else if (eventName == "DeathEnd") {
        Destroy(gameObject);
    } else {
        // Reading comes first because the draw in SetNextInSequence depends on the attack it sets.
        ReadAttackStart(eventName);
        SetNextInSequence();
    }
}

} // namespace Tallowick::Wrenfall
