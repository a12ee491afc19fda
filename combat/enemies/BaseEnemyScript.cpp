/*
 * Carries an enemy from its first frame to its removal. Start gathers the components, Update finds
 * the player through the game UI and applies the sleeping emblem, and LateUpdate turns the enemy
 * towards its target. A hit enters through TakeDamage, goes through armour to health, and at zero
 * leads to EnemyDeath, whose timer destroys the object. The isDead flag keeps a death from being
 * counted twice, and the target's emblems can replace the normal damage path altogether.
 */
#include "combat/enemies/BaseEnemyScript.hpp"

// Stats, damage, death, the read-out, targeting and collision contacts; the
// status effects are in BaseEnemyScriptEffects.cpp.

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/enemies/AnimationEventTriggering.hpp"
#include "combat/enemies/EnemyHealthBar.hpp"
#include "core/emblems/EmblemController.hpp"
#include "core/input/InputManager.hpp"
#include "core/player/ComponentLookup.hpp"
#include "core/player/PlayerController.hpp"
#include "core/progress/StatsTracker.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Mathf.hpp"
#include "engine/NumberText.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics2d/Collision2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/ui/Text.hpp"
#include "levels/flow/GameManager.hpp"
#include "levels/flow/GamePlayUI.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;
using engine::Vector3;

namespace {

// Serves both as the time between read-outs and as the divisor of the average, so the two cannot
// drift apart.
constexpr float kReadOutWindow = 6.0f;
constexpr float kReadOutHeight = 2.0f;
// Kept just under the 6 second window, so one read-out is gone before the next appears.
constexpr float kReadOutLifetime = 5.9f;
constexpr float kFlashTime = 1.0f;
constexpr float kDeathWait = 3.0f;
constexpr float kSleepingLength = 16.0f;
constexpr float kWallCheckLength = 3.0f;
constexpr float kGroundedFallSpeed = -10.0f;
constexpr float kThrownHitPerTier = 25.0f;

const auto registration = engine::Register<BaseEnemyScript>("BaseEnemyScript")
                              .Base<BaseWrenfallCharacter>()
                              .Field("bleeding", &BaseEnemyScript::bleeding)
                              .Field("slowAmount", &BaseEnemyScript::slowAmount)
                              .Field("enemyParticleSystemReference", &BaseEnemyScript::enemyParticleSystemReference)
                              .Field("enemyProjectile", &BaseEnemyScript::enemyProjectile)
                              .Field("targetPlayerLayer", &BaseEnemyScript::targetPlayerLayer)
                              .Field("mainCollider", &BaseEnemyScript::mainCollider)
                              .Field("type", &BaseEnemyScript::type)
                              .Field("enemyRenderer", &BaseEnemyScript::enemyRenderer)
                              .Field("normalMaterial", &BaseEnemyScript::normalMaterial)
                              .Field("redFlashMaterial", &BaseEnemyScript::redFlashMaterial)
                              .Field("portal1", &BaseEnemyScript::portal1)
                              .Field("portal2", &BaseEnemyScript::portal2)
                              .Field("healthBar", &BaseEnemyScript::healthBar)
                              .Field("enemyExplosionObjectReference", &BaseEnemyScript::enemyExplosionObjectReference)
                              .Field("enemyAttackPointReference", &BaseEnemyScript::enemyAttackPointReference)
                              .Field("damageText", &BaseEnemyScript::damageText)
                              .Field("enemyCanShoot", &BaseEnemyScript::enemyCanShoot)
                              .Field("enemyCanStrike", &BaseEnemyScript::enemyCanStrike)
                              .Field("enemyIsGrounded", &BaseEnemyScript::enemyIsGrounded)
                              .Field("pickedUp", &BaseEnemyScript::pickedUp)
                              .Field("isThrown", &BaseEnemyScript::isThrown)
                              .Field("onFire", &BaseEnemyScript::onFire)
                              .Field("isTerrified", &BaseEnemyScript::isTerrified)
                              .Field("isStunned", &BaseEnemyScript::isStunned)
                              .Field("isGroundedEnemy", &BaseEnemyScript::isGroundedEnemy)
                              .Field("testDamage", &BaseEnemyScript::testDamage)
                              .Field("isDead", &BaseEnemyScript::isDead)
                              .Field("firstChildObjectIndex", &BaseEnemyScript::firstChildObjectIndex)
                              .Field("secondChildObjectIndex", &BaseEnemyScript::secondChildObjectIndex)
                              .Field("enemyRangedShotCounter", &BaseEnemyScript::enemyRangedShotCounter)
                              .Field("enemyMeleeAttackCounter", &BaseEnemyScript::enemyMeleeAttackCounter)
                              .Field("toastStacks", &BaseEnemyScript::toastStacks)
                              .Field("brainStacks", &BaseEnemyScript::brainStacks)
                              .Field("enemyTier", &BaseEnemyScript::enemyTier)
                              .Field("enemyRangedAttackDelay", &BaseEnemyScript::enemyRangedAttackDelay)
                              .Field("enemyMeleeAttackDelay", &BaseEnemyScript::enemyMeleeAttackDelay)
                              .Field("enemyRangedCooldownTime", &BaseEnemyScript::enemyRangedCooldownTime)
                              .Field("enemyMeleeCooldownTime", &BaseEnemyScript::enemyMeleeCooldownTime)
                              .Field("burnPassDamage", &BaseEnemyScript::burnPassDamage)
                              .Field("burnPassTime", &BaseEnemyScript::burnPassTime)
                              .Field("dpsTimer", &BaseEnemyScript::dpsTimer)
                              .Field("dpsAmount", &BaseEnemyScript::dpsAmount)
                              .Field("stunTimer", &BaseEnemyScript::stunTimer)
                              .Field("enemyExplosionDiameter", &BaseEnemyScript::enemyExplosionDiameter)
                              .Field("enemyMaximumHealth", &BaseEnemyScript::enemyMaximumHealth)
                              .Field("enemyCurrentHealth", &BaseEnemyScript::enemyCurrentHealth)
                              .Field("enemyArmour", &BaseEnemyScript::enemyArmour)
                              .Field("enemyDamage", &BaseEnemyScript::enemyDamage)
                              .Field("enemyMovementSpeed", &BaseEnemyScript::enemyMovementSpeed)
                              .Field("savedEnemyMovementSpeed", &BaseEnemyScript::savedEnemyMovementSpeed)
                              .Field("enemyRotationSpeed", &BaseEnemyScript::enemyRotationSpeed)
                              .Field("enemyMeleeChance", &BaseEnemyScript::enemyMeleeChance)
                              .Field("enemyLookRadius", &BaseEnemyScript::enemyLookRadius)
                              .Field("enemyFiringRange", &BaseEnemyScript::enemyFiringRange)
                              .Field("enemyFireRate", &BaseEnemyScript::enemyFireRate)
                              .Field("enemyMeleeRange", &BaseEnemyScript::enemyMeleeRange)
                              .Field("targetStoppingDistance", &BaseEnemyScript::targetStoppingDistance)
                              .Field("enemyMeleeAttackRate", &BaseEnemyScript::enemyMeleeAttackRate)
                              .Field("enemyCDAdjuster", &BaseEnemyScript::enemyCDAdjuster)
                              .Field("enemyRangedShotLimit", &BaseEnemyScript::enemyRangedShotLimit)
                              .Field("enemyMeleeAttackLimit", &BaseEnemyScript::enemyMeleeAttackLimit)
                              .Field("thrownEnemyKnockbackForce", &BaseEnemyScript::thrownEnemyKnockbackForce);

} // namespace

// ---------------------------------------------------------------- start and frame steps

void BaseEnemyScript::Start() {
    BaseWrenfallCharacter::Start();

    // Without a UI the enemy neither looks for a target nor turns. The body and the animator may
    // be missing too, which is why they are tested before use further down.
    gameplayUI = FindObjectOfType<GamePlayUI>();
    enemyRigidbodyReference = GetComponent<engine::Rigidbody2D>();
    enemyAnimatorReference = GetComponentInChildren<engine::Animator>();
    enemyAnimationEventReference = GetComponentInChildren<AnimationEventTriggering>();

    // Both spots are set before the routine starts, so they hold a real place from its first step.
    timeTravelLocation5Second = timeTravelLocation10Second = transform->GetPosition();
    StartCoroutine(SetTimeTravelSpot());

    if (healthBar) {
        if (auto* bar = healthBar->GetComponentInChildren<EnemyHealthBar>()) bar->SetMaxHealth(enemyMaximumHealth);
    }
    // A collider set in content is kept; the search only fills an empty field.
    if (!mainCollider) mainCollider = GetComponentInChildren<engine::Collider2D>();
    if (enemyRenderer) enemyRenderer->SetSharedMaterial(normalMaterial);

    GameManager* gameManager = GameManager::Instance();
    // Without a GameManager the stats stay empty, and the enemy still fights and dies but its
    // damage and death go uncounted.
    if (!gameManager) {
        engine::Debug::LogError("ERROR: " + gameObject->name + " could not find the StatsTracker or GameManager!");
        return;
    }
    stats = gameManager->GetComponent<StatsTracker>();
}

void BaseEnemyScript::Update() {
    // This comes before the UI check, so the read-out works in a scene without a GamePlayUI.
    if (damageText) ShowDamageReadOut();
    if (!gameplayUI) return;
    if (!enemyTargetReference) {
        // The frame ends here even if a target was found, so emblems are first looked at on the
        // next Update.
        ResetTarget();
        return;
    }
    if (!emblemControllerReference) {
        engine::Debug::LogError("emblemControllerReference is null");
        return;
    }
    // Pressing Space in Frozen marks the enemy as woken, and that mark is what keeps this branch
    // from putting it back to sleep while the emblem is still active.
    if (TargetHasEmblem(EmblemTypes::SLEEPING) && !WokenUp()) {
        SetFreezeLength(kSleepingLength);
        Frozen();
    }
}

void BaseEnemyScript::ShowDamageReadOut() {
    dpsTimer += engine::Time::deltaTime;
    if (dpsTimer < kReadOutWindow) return;
    // The timer restarts from zero and drops any overshoot; the average still divides by exactly 6
    // seconds.
    dpsTimer = 0.0f;
    const Vector3 at = transform->GetPosition() + Vector3(0.0f, kReadOutHeight, 0.0f);
    if (engine::GameObject* readOut = engine::Instantiate(damageText, at, engine::Quaternion::identity)) {
        if (auto* label = readOut->GetComponentInChildren<engine::Text>()) {
            // For example, 120 damage gathered in the window is shown as 20 per second.
            label->SetText(engine::NumberText::ToString(dpsAmount / kReadOutWindow));
        }
        Destroy(readOut, kReadOutLifetime);
    }
    // The sum is cleared even when no read-out could be created, so damage from one window does
    // not leak into the next.
    dpsAmount = 0.0f;
}

void BaseEnemyScript::LateUpdate() {
    // EnemyFaceTarget reads the target without a check of its own, so this test has to stay in
    // front of it. Dead enemies keep the direction they died in.
    if (!isDead && gameplayUI && enemyTargetReference) EnemyFaceTarget();
}

// Tells whether the enemy is held, either by sleep or by being picked up. Space ends the sleep at
// once, after which pickedUp alone decides.
bool BaseEnemyScript::Frozen() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
        FrozenTimer(0.0f);
        WokenUp(true);
        return pickedUp;
    }
    if (FrozenTimer() > 0.0f) {
        engine::Debug::Log("Monster '" + gameObject->name + "' is asleep");
        // Each call made during the sleep takes off one frame's time, so two calls in a frame
        // would run it down twice as fast. The last step may go below zero, which the test above
        // treats as finished.
        FrozenTimer(FrozenTimer() - engine::Time::deltaTime);
        return true;
    }
    return pickedUp;
}

// ---------------------------------------------------------------- damage and death

void BaseEnemyScript::TakeDamage(float amount, engine::GameObject* giver) {
    // A hit without a giver leaves the previous one on record.
    if (giver) lastDamageGiver = giver;
    // An instant kill skips armour, health bar, flash and damage statistics; EnemyDeath still
    // counts the kill.
    if (TargetHasEmblem(EmblemTypes::INSTANT_KILL)) {
        EnemyDeath();
        return;
    }
    // The modifier is a flat addition: with 5 stored, a hit of 20 counts as 25. This raised amount
    // goes in full to the read-out and the statistics, even the part beyond the remaining health.
    amount = permanentDamageMod + amount;
    dpsAmount += amount;

    // Armour takes the hit first; health never drops below 0 from a positive hit.
    const float absorbed = std::min(enemyArmour, amount);
    // With armour 10 and health 50, a hit of 25 leaves armour 0 and health 35. A hit of 80 has 70
    // left after armour, but only 50 is taken.
    const float taken = std::min(enemyCurrentHealth, amount - absorbed);
    enemyArmour -= absorbed;
    enemyCurrentHealth -= taken;

    if (healthBar) {
        if (auto* bar = healthBar->GetComponentInChildren<EnemyHealthBar>()) bar->SetCurrentHealth(enemyCurrentHealth);
    }
    // Hits on an enemy already at zero come through here again; EnemyDeath itself turns them away.
    if (enemyCurrentHealth <= 0.0f) EnemyDeath();
    if (enemyRenderer) {
        enemyRenderer->SetSharedMaterial(redFlashMaterial);
        // The old timer is stopped so that each hit gets a full second of red. With hits at 0 and
        // 0.6 seconds, the flash ends at 1.6; otherwise the first timer would end it at 1.0.
        StopCoroutine(flashCoroutine_);
        flashCoroutine_ = StartCoroutine(FlashTimer());
    }
    // The armour's share counts as damage dealt too.
    if (stats) stats->DamageDealt(stats->DamageDealt() + amount);
}

engine::Routine BaseEnemyScript::FlashTimer() {
    co_await engine::WaitForSeconds(kFlashTime);
    // The renderer is tested again because it may have gone during the wait.
    if (enemyRenderer) enemyRenderer->SetSharedMaterial(normalMaterial);
}

void BaseEnemyScript::EnemyDeath() {
    // A test enemy is refilled before isDead is set, so it does not die, not even from an instant
    // kill.
    if (testDamage) {
        enemyCurrentHealth = enemyMaximumHealth;
        return;
    }
    // The object lives on for three seconds after death, and without this guard a hit in that time
    // would count another kill and start another timer.
    if (isDead) return;
    isDead = true;
    engine::Debug::Log("Enemy Died");
    if (enemyAnimatorReference) enemyAnimatorReference->SetTrigger("Die");
    StartCoroutine(EnemyDeathTimer());
    if (stats) stats->MonstersKilled(stats->MonstersKilled() + 1);
    // The collider is switched off below, so a body left with gravity or speed would sink through
    // the ground or drift while the death plays out.
    if (enemyRigidbodyReference) {
        enemyRigidbodyReference->gravityScale = 0.0f;
        enemyRigidbodyReference->velocity = Vector2::zero;
    }
    if (mainCollider) mainCollider->SetEnabled(false);
}

engine::Routine BaseEnemyScript::EnemyDeathTimer() {
    // An enemy that stays active during this wait still counts as present for ArenaManager, so a
    // wave can last three seconds beyond its last kill.
    co_await engine::WaitForSeconds(kDeathWait);
    Destroy(gameObject);
}

// Armour adds up without a cap and is used up by TakeDamage before health is touched.
void BaseEnemyScript::AddArmour(float armour) { enemyArmour += armour; }

int BaseEnemyScript::GetTierLevel() const { return enemyTier; }

// ---------------------------------------------------------------- target

bool BaseEnemyScript::TargetHasEmblem(EmblemTypes kind) const {
    // Without a controller no emblem counts as active, so hits do normal damage.
    if (!emblemControllerReference) return false;
    const auto& kinds = emblemControllerReference->GetActiveEmblems();
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Finds the player through the InputManager under the game UI. If a step finds nothing, the fields
// stay as they were, and Update tries again on the next frame because the target is still empty.
void BaseEnemyScript::ResetTarget() {
    if (!gameplayUI || !InputManager::AnyUnder(*gameplayUI->gameObject)) return;
    const InputManager* input = gameplayUI->GetComponentInChildren<InputManager>();
    if (!input || !input->_playerObject) return;
    enemyTargetReference = input->_playerObject->transform;
    // Taken from the same object as the target, so the emblems tested are those of the player
    // being chased.
    emblemControllerReference = input->_playerObject->GetComponent<EmblemController>();
}

// Passing null gives up the current target, and Update then looks for the player again.
void BaseEnemyScript::SetNewTarget(engine::Transform* target) { enemyTargetReference = target; }

float BaseEnemyScript::GetDistanceUsingCollider() {
    // Infinity keeps a missing target outside any finite range it is compared with.
    if (!enemyTargetReference) return engine::Mathf::Infinity;
    const Vector2 target(enemyTargetReference->GetPosition());
    // Measuring from the collider's edge makes large enemies reach as far as they look. For a box
    // 2 wide centred at x = 0 and a target level with it at x = 5, the result is 4 instead of 5.
    const Vector2 nearest = mainCollider ? mainCollider->ClosestPoint(target) : Vector2(transform->GetPosition());
    return Vector2::Distance(target, nearest);
}

void BaseEnemyScript::EnemyFaceTarget() {
    const Vector3 here = transform->GetPosition();
    const Vector3 there = enemyTargetReference->GetPosition();
    if (isGroundedEnemy) {
        // Grounded enemies snap to one of two directions and ignore height, so they do not tilt
        // towards a player above them. With equal x they face left.
        transform->SetRotation(engine::Quaternion::LookRotation(there.x > here.x ? Vector3::right : Vector3::left));
        return;
    }
    const engine::Quaternion look = engine::Quaternion::LookRotation(there - here);
    // The step is a share of the remaining turn: speed 5 at 0.02 seconds gives 0.1, a tenth of it
    // per frame, so the turn slows as it nears the target. The cap at 1 keeps a long frame from
    // asking for more than the whole turn.
    const float t = std::min(enemyRotationSpeed * engine::Time::deltaTime, 1.0f);
    transform->SetRotation(engine::Quaternion::Slerp(transform->GetRotation(), look, t));
}

// Searches all enemies found in the scene on each call and returns null when there is no other. On
// equal distances the first one found stays, as only a smaller distance replaces it.
engine::Transform* BaseEnemyScript::ClosestOtherEnemyToLocation(Vector3 location) {
    engine::Transform* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (BaseEnemyScript* other : FindObjectsOfType<BaseEnemyScript>()) {
        if (other == this) continue;
        const float distance = Vector3::Distance(other->transform->GetPosition(), location);
        if (distance < best) {
            best = distance;
            closest = other->transform;
        }
    }
    return closest;
}

bool BaseEnemyScript::IsEnemyGrounded() const {
    // Judged by fall speed alone, without testing for ground: a vertical speed of -3 counts as
    // grounded and -12 does not. An enemy without a body counts as grounded.
    return !enemyRigidbodyReference || enemyRigidbodyReference->velocity.y > kGroundedFallSpeed;
}

bool BaseEnemyScript::WallCheck() {
    Vector2 origin(transform->GetPosition());
    if (mainCollider) origin += mainCollider->offset;
    // Forward is the direction EnemyFaceTarget last set, so for a grounded enemy facing right the
    // ray covers the 3 units to its right. The mask limits hits to the "3DObject" layer, so
    // characters on other layers are not taken for walls.
    const Vector3 forward = transform->GetForward();
    const int solid = engine::LayerMask::GetMask("3DObject");
    return static_cast<bool>(
        engine::Physics2D::Raycast(origin, Vector2(forward.x, forward.y), kWallCheckLength, solid));
}

// ---------------------------------------------------------------- contacts and events

void BaseEnemyScript::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject.Get();
    if (!other) return;
    // Only a player in a jump stuns, and an enemy already stunned is not stunned afresh.
    if (other->CompareTag("Player") && !isStunned) {
        if (const auto* player = other->GetComponent<PlayerController>(); player && player->isJumping) StartStun();
    }
    // Without pass damage a burning enemy hands nothing on, but a throw still lands.
    if (onFire && burnPassDamage != 0.0f) {
        if (auto* enemy = other->GetComponent<BaseEnemyScript>())
            enemy->StartBurn(burnPassTime, burnPassDamage, burnPassDamage);
    }
    // What follows ends a throw. The flag is cleared first, so only the first contact after a
    // throw gets this far.
    if (!isThrown) return;

    engine::Debug::Log("Here: " + other->name);
    isThrown = false;
    // The direction must be read before EnemyDeath, which sets the velocity to zero and would
    // leave the knockback without one.
    const Vector2 direction = enemyRigidbodyReference ? enemyRigidbodyReference->velocity.Normalized() : Vector2::zero;
    // The animator has to be on again before EnemyDeath sets its "Die" trigger.
    if (enemyAnimatorReference) enemyAnimatorReference->SetEnabled(true);
    if (enemyRigidbodyReference) {
        enemyRigidbodyReference->gravityScale = 1.0f;
        // Freezing the body holds the enemy where it struck.
        enemyRigidbodyReference->constraints = engine::RigidbodyConstraints2D::FreezeAll;
    }
    transform->SetRotation(engine::Quaternion::identity);
    transform->SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    EnemyDeath();
    if (auto* player = other->GetComponent<PlayerController>()) {
        // The force grows by an odd factor per tier: 1 for tier 0, 3 for tier 1, 5 for tier 2. The
        // damage below is 25 per tier, so tier 2 deals 50 and tier 0 deals none.
        thrownEnemyKnockbackForce = thrownEnemyKnockbackForce * (2.0f * static_cast<float>(enemyTier) + 1.0f);
        player->ApplyKnockback(direction, thrownEnemyKnockbackForce);
        player->TakeDamage(kThrownHitPerTier * static_cast<float>(enemyTier), Enumerators::DamageType::PROJECTILE,
                           gameObject);
    }
}

void BaseEnemyScript::OnAnimationEvent(const std::string& eventName) {
    // The two known events only write a log line here; this body starts no attack and changes no
    // state.
    if (eventName == "Shoot") {
        engine::Debug::Log("SHOOTING");
    } else if (eventName == "Melee") {
        engine::Debug::Log("PUNCHING");
    } else {
        engine::Debug::LogError("OnAnimationEvent input yielded an undeclared outcome! Check your spelling.");
    }
}

} // namespace Tallowick::Wrenfall
