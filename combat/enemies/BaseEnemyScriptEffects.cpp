/*
 * Sets an effect's state at once and starts a coroutine that takes it back when the time is up.
 * Burns and radiation split their harm into repeated TakeDamage calls instead of changing health
 * themselves. Slow, terror, hook and scare all alter movement speed, so they share one scheme:
 * BeginMovementEffect saves the undisturbed values, the effect registers itself, and
 * ApplyMovementEffects rebuilds from the saved values on each start and end. Time travel relies on
 * SetTimeTravelSpot having recorded earlier positions.
 */
#include "combat/enemies/BaseEnemyScript.hpp"

// The timed status effects that guns, power-ups, bosses and contacts put on
// an enemy. Each runs on the enemy's object except radiation, which runs on
// the caller's.

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector3;

namespace {
constexpr float kBurnTick = 0.02f;
// A new slow is accepted only while the combined slow factor is above this.
constexpr float kSlowThreshold = 0.75f;
constexpr float kTimeTravelMarkPeriod = 5.0f;
constexpr float kTimeTravelEffectLifetime = 1.0f;
constexpr float kBlastLifetime = 2.0f;
} // namespace

// ---------------------------------------------------------------- burn, bleed, radiation

void BaseEnemyScript::StartBurn(float time, float damage, float passDamage) {
    // Kept apart from this burn's own numbers, for the fire handed on by contact. The two-argument
    // overload leaves both values as they were.
    burnPassTime = time;
    burnPassDamage = passDamage;
    onFire = true;
    StartCoroutine(Burn(time, damage));
}

void BaseEnemyScript::StartBurn(float time, float damage) {
    onFire = true;
    StartCoroutine(Burn(time, damage));
}

engine::Routine BaseEnemyScript::Burn(float time, float damage) {
    // The first tick lands inside the call that starts the burn.
    float remaining = time;
    while (remaining > 0.0f) {
        TakeDamage(damage / time * engine::Time::deltaTime, nullptr);
        remaining -= engine::Time::deltaTime;
        co_await engine::WaitForSeconds(kBurnTick);
    }
    // The hits are fractions, so health and armour are brought back to whole numbers once the burn
    // ends.
    enemyCurrentHealth = static_cast<float>(engine::Mathf::RoundToInt(enemyCurrentHealth));
    enemyArmour = static_cast<float>(engine::Mathf::RoundToInt(enemyArmour));
    onFire = false;
}

void BaseEnemyScript::StartStabbed(float time, float damage) {
    // A stab during a running bleed is dropped whole: it neither adds damage nor extends the time.
    if (bleeding) return;
    StartCoroutine(Burn(time, damage));
    StartCoroutine(bleedTimer(time));
}

engine::Routine BaseEnemyScript::bleedTimer(float time) {
    bleeding = true;
    co_await engine::WaitForSeconds(time);
    bleeding = false;
}

// Wraps this enemy in a Ref before the routine starts, because the routine runs on another object
// and can outlive the enemy.
engine::Routine BaseEnemyScript::TakeRadiationDamage(float amount, float seconds) {
    return Radiation(engine::Ref<BaseEnemyScript>(this), amount, seconds);
}

engine::Routine BaseEnemyScript::Radiation(engine::Ref<BaseEnemyScript> enemy, float amount, float seconds) {
    // A hit each time the remaining time passes a whole number, the first at once.
    float remaining = seconds;
    while (remaining > 0.0f && enemy) {
        const float delta = engine::Time::deltaTime;
        // True when this frame carries the remaining time below a whole number: from 2.01 with a
        // frame of 0.02, 1.99 is below 2 and hits, while the next step to 1.97 stays above 1 and
        // does not.
        if (remaining - delta < std::floor(remaining)) enemy->TakeDamage(amount, nullptr);
        remaining -= delta;
        co_yield nullptr;
    }
}

// ---------------------------------------------------------------- hook, terror, slow, scare

bool BaseEnemyScript::AnyMovementEffect() const {
    return hookCount_ > 0 || terrorCount_ > 0 || !activeSlows_.empty() || static_cast<bool>(scareCoroutine);
}

// Must run before the new effect is counted or stored. Afterwards AnyMovementEffect would already
// be true and nothing would be saved. Returning early while an effect runs keeps altered values
// from being saved as the normal ones.
void BaseEnemyScript::BeginMovementEffect() {
    if (AnyMovementEffect()) return;
    savedEnemyMovementSpeed = enemyMovementSpeed;
    savedEnemyFireRate_ = enemyFireRate;
    if (enemyAnimatorReference) savedAnimatorSpeed_ = enemyAnimatorReference->speed;
}

// Starts from the saved values each time, so effects can end in any order without rounding drift.
// With a saved speed of 10 and a slow of 0.5 the speed is 5; terror makes it -5, and a hook or
// scare overrides both with 0. With no effect left the factor is 1 and the saved values return. A
// direct change to these values during an effect is lost at the next call.
void BaseEnemyScript::ApplyMovementEffects() {
    float factor = 1.0f;
    for (float slow : activeSlows_) factor *= slow;
    slowAmount = factor;
    enemyFireRate = savedEnemyFireRate_ * factor;
    if (enemyAnimatorReference) enemyAnimatorReference->speed = savedAnimatorSpeed_ * factor;
    float speed = savedEnemyMovementSpeed * factor;
    if (terrorCount_ > 0) speed = -speed;
    if (hookCount_ > 0 || scareCoroutine) speed = 0.0f;
    enemyMovementSpeed = speed;
}

void BaseEnemyScript::Slow(float speedScale, float slowTime) { StartCoroutine(SlowForTime(speedScale, slowTime)); }

engine::Routine BaseEnemyScript::SlowForTime(float amount, float time) {
    // Slows multiply until the threshold is reached: 0.8 still lets in 0.9, giving 0.72, and a
    // third is then ignored until one ends.
    if (!(slowAmount > kSlowThreshold)) co_return;
    BeginMovementEffect();
    activeSlows_.push_back(amount);
    ApplyMovementEffects();
    co_await engine::WaitForSeconds(time);
    // Searching by value is enough, since removing either of two equal slows leaves the same
    // product.
    activeSlows_.erase(std::find(activeSlows_.begin(), activeSlows_.end(), amount));
    ApplyMovementEffects();
}

bool BaseEnemyScript::isEnemySlowed() const { return slowAmount < 1.0f; }

void BaseEnemyScript::TerrifyEnemy(float time) {
    enemyCanShoot = enemyCanStrike = false;
    isTerrified = true;
    BeginMovementEffect();
    // A count, so that with overlapping terrors the speed stays reversed until the last one ends.
    ++terrorCount_;
    ApplyMovementEffects();
    StartCoroutine(TerrifyTimer(time));
}

engine::Routine BaseEnemyScript::TerrifyTimer(float time) {
    co_await engine::WaitForSeconds(time);
    enemyCanShoot = enemyCanStrike = true;
    isTerrified = false;
    --terrorCount_;
    ApplyMovementEffects();
}

void BaseEnemyScript::HookInPlace(float time) {
    enemyCanShoot = enemyCanStrike = false;
    BeginMovementEffect();
    ++hookCount_;
    ApplyMovementEffects();
    StartCoroutine(HookInPlaceTimer(time));
}

engine::Routine BaseEnemyScript::HookInPlaceTimer(float time) {
    co_await engine::WaitForSeconds(time);
    --hookCount_;
    ApplyMovementEffects();
    enemyCanShoot = enemyCanStrike = true;
}

// Several scaring enemies share one routine, so later calls only extend the list.
void BaseEnemyScript::StartScareEffect(BaseEnemyScript* scaringEnemy) {
    shrunkEnemies.emplace_back(scaringEnemy);
    if (scareCoroutine) return;
    BeginMovementEffect();
    scareCoroutine = StartCoroutine(scareEffect());
    // Has to follow the assignment of scareCoroutine, which is what marks the scare as active and
    // brings the speed to 0.
    ApplyMovementEffects();
}

engine::Routine BaseEnemyScript::scareEffect() {
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        // Drops enemies that no longer exist; the scare lasts until none is left, not for a set
        // time.
        std::erase_if(shrunkEnemies, [](const engine::Ref<BaseEnemyScript>& e) { return !e; });
        if (shrunkEnemies.empty()) break;
    }
    // Cleared before the recompute, or the speed would stay at 0.
    scareCoroutine = {};
    ApplyMovementEffects();
}

// ---------------------------------------------------------------- freeze, stun, pick-up

void BaseEnemyScript::ResetFrozenTimer() { FrozenTimer(0.0f); }

void BaseEnemyScript::EnemyHasNowWokenUp() { WokenUp(true); }

// Shares one timer with SetFreezeLength and replaces its value, so the later call wins even if it
// is shorter.
void BaseEnemyScript::Stagger(float length) { FrozenTimer(length); }

void BaseEnemyScript::SetFreezeLength(float length) { FrozenTimer(length); }

void BaseEnemyScript::StartStun() {
    isStunned = true;
    StartCoroutine(StunTimer());
}

engine::Routine BaseEnemyScript::StunTimer() {
    co_await engine::WaitForSeconds(stunTimer);
    isStunned = false;
}

void BaseEnemyScript::GetPickedUp() { pickedUp = true; }

void BaseEnemyScript::DropEnemy() { pickedUp = false; }

void BaseEnemyScript::ThrownEnemy() { isThrown = true; }

// ---------------------------------------------------------------- sugar rush, dirt, cleanliness

void BaseEnemyScript::SetSugarRush(float time) {
    SugarRush(true);
    // Without this, the earlier timer would end the renewed rush too soon and reset the target.
    StopCoroutine(sugarRushCoroutine);
    sugarRushCoroutine = StartCoroutine(SugarRushTimer(time));
}

engine::Routine BaseEnemyScript::SugarRushTimer(float time) {
    co_await engine::WaitForSeconds(time);
    SugarRush(false);
    ResetTarget();
}

void BaseEnemyScript::SetDirty(float multiplier, float time) {
    // The multiplier stays stored after the time runs out; only IsDirty tells whether the enemy is
    // still dirty.
    DirtyMultiplier(multiplier);
    StartCoroutine(DirtyTimer(time));
}

engine::Routine BaseEnemyScript::DirtyTimer(float time) {
    IsDirty(true);
    co_await engine::WaitForSeconds(time);
    IsDirty(false);
}

// Heals nothing itself: it stores the amount and raises GiveHealth for the given time.
void BaseEnemyScript::SetClean(float time, float healAmount) {
    HealAmount(healAmount);
    GiveHealth(true);
    StartCoroutine(CleanTimer(time));
}

engine::Routine BaseEnemyScript::CleanTimer(float time) {
    co_await engine::WaitForSeconds(time);
    GiveHealth(false);
}

// ---------------------------------------------------------------- conversion, detonation, time travel

void BaseEnemyScript::ConvertEnemyForTime(float timeConverted, bool shouldExplode) {
    SetNewTarget(ClosestOtherEnemyToLocation(transform->GetPosition()));
    StartCoroutine(EndConversionAfterTime(timeConverted, shouldExplode));
}

engine::Routine BaseEnemyScript::EndConversionAfterTime(float timeConverted, bool shouldExplode) {
    co_await engine::WaitForSeconds(timeConverted);
    // Comes before Detonate, which destroys the enemy's object.
    EndConversion();
    if (shouldExplode) Detonate();
}

void BaseEnemyScript::EndConversion() {
    ResetTarget();
    brainStacks = 0;
}

void BaseEnemyScript::Detonate() {
    // The enemy goes even when there is no explosion template. Its position is still read below,
    // so this relies on the removal being deferred.
    Destroy(gameObject);
    if (!enemyExplosionObjectReference) return;
    engine::GameObject* blast =
        engine::Instantiate(enemyExplosionObjectReference, transform->GetPosition(), engine::Quaternion::identity);
    if (!blast) return;
    blast->transform->SetLocalScale(Vector3(enemyExplosionDiameter, enemyExplosionDiameter, enemyExplosionDiameter));
    Destroy(blast, kBlastLifetime);
}

void BaseEnemyScript::TimeTravel(std::shared_ptr<engine::ObjectTemplate> effect) {
    // Spawned before the move to mark the departure point; the second effect marks the arrival.
    // Without a template the enemy still moves.
    if (effect) portal1 = engine::Instantiate(effect, transform->GetPosition(), engine::Quaternion::identity);
    transform->SetPosition(timeTravelLocation10Second);
    if (effect) portal2 = engine::Instantiate(effect, timeTravelLocation10Second, engine::Quaternion::identity);
    StartCoroutine(destroyTimeTravelEffects());
}

engine::Routine BaseEnemyScript::destroyTimeTravelEffects() {
    co_await engine::WaitForSeconds(kTimeTravelEffectLifetime);
    Destroy(portal1);
    Destroy(portal2);
}

engine::Routine BaseEnemyScript::SetTimeTravelSpot() {
    co_await engine::WaitForSeconds(kTimeTravelMarkPeriod);
    while (enemyCurrentHealth > 0.0f) {
        co_await engine::WaitForSeconds(kTimeTravelMarkPeriod);
        // The older mark must take over the newer one before that is overwritten, or both would be
        // the same place. Marks fall about 5 s apart, so 17 s after the routine starts the older
        // one holds the position from about second 10.
        timeTravelLocation10Second = timeTravelLocation5Second;
        timeTravelLocation5Second = transform->GetPosition();
        co_yield nullptr;
    }
}

// ---------------------------------------------------------------- stacks, heal, damage modifier

void BaseEnemyScript::IncrementToastStacks() { ++toastStacks; }

int BaseEnemyScript::GetToastStacks() const { return toastStacks; }

void BaseEnemyScript::IncrementBrainStacks() { ++brainStacks; }

int BaseEnemyScript::GetBrainStacks() const { return brainStacks; }

void BaseEnemyScript::HealEnemy(float targetHealAmount) {
    // Capped at the maximum: 95 plus 20 with a maximum of 100 gives 100.
    enemyCurrentHealth = std::min(enemyMaximumHealth, enemyCurrentHealth + targetHealAmount);
}

void BaseEnemyScript::IncreasePermanentDamageMod(float amount) { permanentDamageMod += amount; }

} // namespace Tallowick::Wrenfall
