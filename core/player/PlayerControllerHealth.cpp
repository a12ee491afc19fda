/*
 * Applies damage, healing and timed conditions to the character and shows the result on its
 * floating bar. Hits pass from TakeDamage into Hurt, where emblems may stop them and multipliers
 * change them before health is lowered and Death may follow. Stun, slow-down and burn run as
 * coroutines, whereas Paralyzed counts its own time and relies on being called repeatedly. The
 * collision callbacks start and stop the spike push, whose routine runs for as long as
 * _isDamagedBySpikes stays set. Hits and the end of that push reset timeSinceLastInput, from which
 * the bar decides when to fade.
 */
#include "core/player/PlayerController.hpp"

// Health, damage, death and the status holds (stun, slow-down, burn, paralysis),
// the floating health bar, the spike push and the red flash.

#include <typeinfo>

#include "account/ClientUserDataManager.hpp"
#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/weapons/SpecialEffect.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "core/emblems/EmblemController.hpp"
#include "core/emblems/EnergyShield.hpp"
#include "core/emblems/EnergyShieldBlink.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/Collision2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "levels/hazards/SpikeHazard.hpp"

namespace Tallowick::Wrenfall {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// The bar is drawn for 100 points; above that it is full.
constexpr float kHealthBarScale = 100.0f;
constexpr float kFadeThreshold = 20.0f;
constexpr float kFadeStep = 0.01f;
constexpr float kBurnPeriod = 1.0f;
constexpr float kSnapshotPeriod = 5.0f;
constexpr float kSpikePushPeriod = 0.5f;
constexpr float kSpikePushForce = 900.0f;
constexpr float kSpikeFlashDuration = 0.3f;
constexpr float kFlashPhase = 0.25f;

// The blinker of the first shield emblem in use (exactly an EnergyShield, not a kind derived from it).
EnergyShieldBlink* FirstShieldBlink(const EmblemController* controller) {
    if (!controller) return nullptr;
    for (const auto& emblem : controller->ActiveEmblems) {
        const auto* shield = dynamic_cast<const EnergyShield*>(emblem.Get());
        // dynamic_cast alone would also let derived kinds through, and an empty entry yields null
        // here and is skipped.
        if (!shield || typeid(*shield) != typeid(EnergyShield)) continue;
        // The search ends at the first match even if it has no HexaShield, in which case the
        // caller gets null and skips the blink.
        return shield->HexaShield ? shield->HexaShield->GetComponent<EnergyShieldBlink>() : nullptr;
    }
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------- damage

void PlayerController::TakeDamage(float amount, DamageType damageType, engine::GameObject* attacker) {
    // Passing true makes a null attacker an error in the log. BurnRoutine calls Hurt directly with
    // false when its attacker has disappeared.
    Hurt(amount, damageType, attacker, true);
}

void PlayerController::Hurt(float amount, DamageType damageType, engine::GameObject* attacker, bool attackerExpected) {
    if (isDead) return;
    // The hit is noted and the bar's fade timer restarted before the emblem tests, so this happens
    // for hits that are then blocked as well.
    WasHitBy(attacker);
    HealthFadeReset();
    if (HasEmblem(EmblemTypes::INVINCIBILITY)) return;

    if (attacker) {
        // The gun in this character's own hand can change the damage it receives, depending on
        // where the attacker stands.
        if (const WeaponMetrics* gun = HeldGun(); gun && gun->specialEffect) {
            const float multiplier =
                gun->specialEffect->GetDamageMultiplier(attacker->transform->GetPosition(), amount);
            amount *= multiplier;
        }
    } else if (attackerExpected && !HasEmblem(EmblemTypes::POISONED_BLOODLUST)) {
        engine::Debug::LogError("No Attacker passed into TakeDamage method");
    }

    // Tested before the shield, so a melee hit stopped by armour does not make the shield blink.
    if (HasEmblem(EmblemTypes::ARMOUR) && damageType == DamageType::MELEE) return;

    if (HasEmblem(EmblemTypes::ENERGY_SHIELD) || HasEmblem(EmblemTypes::UPGRADED_ENERGY_SHIELD)) {
        // The shield takes the whole hit whatever its size. The blink is display only: with no
        // blinker found the hit is still dropped.
        if (EnergyShieldBlink* blink = FirstShieldBlink(emblemController.Get())) blink->ShieldHit();
        return;
    }

    amount *= damageScale;
    if (const auto* enemy = attacker ? attacker->GetComponent<BaseEnemyScript>() : nullptr; enemy && enemy->IsDirty()) {
        amount *= enemy->DirtyMultiplier();
    }
    // The factors multiply: an amount of 10 with damageScale 1.5, a dirty multiplier of 2 and
    // ENRAGED_MONSTERS takes off 60. Health is not clamped and may end below zero.
    health -= HasEmblem(EmblemTypes::ENRAGED_MONSTERS) ? 2.0f * amount : amount;
    if (attacker) {
        AnimSetTrigger(attacker->transform->GetPosition().x < transform->GetPosition().x ? "HitFromLeft"
                                                                                         : "HitFromRight");
    }
    if (health <= 0.0f) {
        engine::Debug::Log("possible bug death 4");
        Death();
    }
}

void PlayerController::AddHealth(float amount) {
    // There is no upper limit: health may pass 100, where the bar simply stays full. A dead
    // character gains nothing.
    if (!isDead) health += amount;
}

const WeaponMetrics* PlayerController::HeldGun() const {
    // Guns are children of the character; the one in hand is the active one.
    for (const WeaponMetrics* gun : GetComponentsInChildren<WeaponMetrics>()) {
        if (gun->IsEnabled()) return gun;
    }
    return nullptr;
}

// ---------------------------------------------------------------- status holds

void PlayerController::StunPlayer(float seconds) {
    // Move keeps the character in place and CannotAttack refuses attacks while this is set;
    // StunRoutine clears it.
    isStunned = true;
    StartCoroutine(StunRoutine(seconds));
    if (ClientUserDataManager* account = ClientUserDataManager::Instance()) account->DamageFromEnemy();
}

void PlayerController::SlowDown(float seconds, float speedMultiplier) {
    // One slow-down runs at a time. A second one would multiply runSpeed again before the first
    // has been undone, so it is ignored.
    if (_isSlowed) return;
    _isSlowed = true;
    // Only runSpeed slows: story movement reads moveSpeed, so a slow-down does not show yet.
    runSpeed *= speedMultiplier;
    StartCoroutine(SlowDownRoutine(seconds, speedMultiplier));
}

void PlayerController::StartBurn(engine::GameObject* attacker, float damagePercentage, int ticks) {
    // The attacker is held as a Ref because it may be destroyed during the second before a tick.
    StartCoroutine(BurnRoutine(engine::Ref<engine::GameObject>(attacker), damagePercentage, ticks));
}

void PlayerController::Paralyzed() {
    // Serves as both start and tick. The first call stops animation, shooting and running and
    // begins the hold; later calls add frame time until paralyzedTime is passed. The caller has to
    // repeat it each frame while the hold lasts, and must stop afterwards, since one more call
    // would begin a new hold.
    if (!isParalyzed) {
        ResetAnimations();
        StopShooting();
        StopRunning();
        isParalyzed = true;
        // Each paralysis lasts its full time, not only the first.
        paralyzedTimer = 0.0f;
        return;
    }
    paralyzedTimer += engine::Time::deltaTime;
    if (paralyzedTimer > paralyzedTime) isParalyzed = false;
}

// Takes the older of the two values kept by HealthSnapshots, not a reading from exactly ten
// seconds before.
void PlayerController::TimeTravelHealth() { health = health10SecondsAgo; }

void PlayerController::IncreaseDamageScale(float amount) { damageScale += amount; }

void PlayerController::DecreaseScale(float amount) { damageScale -= amount; }

// ---------------------------------------------------------------- health bar

void PlayerController::HealthFadeReset() { timeSinceLastInput = 0.0f; }

engine::CanvasGroup* PlayerController::HealthBarGroup() const {
    // The group above the bar itself is preferred; the first one found under the canvas serves
    // when there is no bar or no group above it.
    if (healthBar) {
        if (auto* group = healthBar->GetComponentInParent<engine::CanvasGroup>(true)) return group;
    }
    return healthCanvas ? healthCanvas->GetComponentInChildren<engine::CanvasGroup>(true) : nullptr;
}

void PlayerController::UpdatePlayerHealthUI() {
    if (!healthCanvas) return;
    const Vector3 position = transform->GetPosition();
    healthCanvas->transform->SetPosition(Vector3(position.x, position.y, 0.0f));

    // Health 45 fills 0.45 of the bar; 130 gives 1 and -10 gives 0.
    healthProgress = Mathf::Clamp01(health / kHealthBarScale);
    if (!healthBar) {
        engine::Debug::Log("health bar doesn't exist");
    } else if (healthBarFill) {
        healthBarFill->SetFillAmount(healthProgress);
    }

    timeSinceLastInput += engine::Time::deltaTime;
    engine::CanvasGroup* group = HealthBarGroup();
    if (!group) return;
    // Fading takes 0.01 per call, so about a hundred calls from opaque to clear, whatever the
    // frame time. Below 20 health the bar is shown regardless of the timer. At exactly 20, once
    // the fade time has passed, neither branch applies and alpha stays as it is.
    if (health > kFadeThreshold && timeSinceLastInput > healthBarFadeTime) {
        if (group->alpha > 0.0f) group->alpha = Mathf::Max(0.0f, group->alpha - kFadeStep);
    } else if (health < kFadeThreshold || timeSinceLastInput < healthBarFadeTime) {
        if (group->alpha != 1.0f) group->alpha = 1.0f;
    }
}

// ---------------------------------------------------------------- spike push

void PlayerController::StartSpikeThruster() {
    // The contact callbacks may ask again at each physics step; this latch lets one push start
    // until StopSpikeThruster releases it.
    if (_thrustPlayer) return;
    _thrustPlayer = true;
    _startSpikeThrustTimer = true;
    canJump = false;
    StartCoroutine(MaterialRoutine(_redFlashMaterial, kSpikeFlashDuration));
    StartCoroutine(SpikePush());
}

void PlayerController::StopSpikeThruster() {
    _thrustPlayer = false;
    _startSpikeThrustTimer = false;
    canJump = true;
    // This ends the loop in SpikePush, which notices it when its current wait is over, at most
    // about half a second later.
    _isDamagedBySpikes = false;
}

bool PlayerController::IsSpikeHazard(const engine::Collision2D& collision) {
    return collision.gameObject && collision.gameObject->GetComponent<SpikeHazard>();
}

void PlayerController::OnCollisionStay2D(engine::Collision2D& collision) {
    // Covers damage that sets _isDamagedBySpikes while the character is already touching the
    // hazard; OnCollisionEnter2D handles the first touch.
    if (_isDamagedBySpikes && !_thrustPlayer && !isDead && IsSpikeHazard(collision)) StartSpikeThruster();
}

void PlayerController::OnCollisionExit2D(engine::Collision2D& collision) {
    if ((_isOnHorizontalSpikes || _isOnVerticalSpikes) && IsSpikeHazard(collision)) StopSpikeThruster();
}

// ---------------------------------------------------------------- routines

engine::Routine PlayerController::HealthSnapshots() {
    // Once health is found at zero or below, the routine ends, and healing later does not start it
    // again.
    while (health > 0.0f) {
        co_await engine::WaitForSeconds(kSnapshotPeriod);
        // The older value has to move on before the newer one is overwritten, or both would be
        // equal. With 90 at the first snapshot and 70 at the second, health10SecondsAgo then holds
        // 90, and it ages from about 5 to 10 seconds before the next shift.
        health10SecondsAgo = health5SecondsAgo;
        health5SecondsAgo = health;
        co_yield nullptr;
    }
}

engine::Routine PlayerController::StunRoutine(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    isStunned = false;
}

engine::Routine PlayerController::SlowDownRoutine(float seconds, float speedMultiplier) {
    co_await engine::WaitForSeconds(seconds);
    _isSlowed = false;
    // Undoes the multiplication by the same factor: 8 slowed by 0.5 runs at 4 and returns to 8.
    // The multiplier must therefore not be zero.
    runSpeed /= speedMultiplier;
}

engine::Routine PlayerController::BurnRoutine(engine::Ref<engine::GameObject> attacker, float damagePercentage,
                                              int ticks) {
    co_await engine::WaitForSeconds(kBurnPeriod);
    // An attacker that is gone by now (the slime's spit goes with its slime) makes this a hit
    // without attacker, which is no fault.
    if (attacker)
        TakeDamage(health * damagePercentage, DamageType::PROJECTILE, attacker.Get());
    else
        Hurt(health * damagePercentage, DamageType::PROJECTILE, nullptr, false);
    // Each tick takes a share of the health left at that moment: from 100 with 0.1 and 3 ticks it
    // goes to 90, 81 and 72.9, if nothing else alters the damage. The first hit comes before this
    // test, so a count of zero or less still burns once.
    if (ticks - 1 > 0) co_await BurnRoutine(attacker, damagePercentage, ticks - 1);
}

engine::Routine PlayerController::SpikePush() {
    while (_isDamagedBySpikes) {
        if (_isOnHorizontalSpikes && rigidBodyReference) {
            // Forces do not move a kinematic body, so that state is lifted before the push, which
            // goes against the facing.
            rigidBodyReference->SetIsKinematic(false);
            rigidBodyReference->AddForce(Vector2(GetIsFlipped() ? kSpikePushForce : -kSpikePushForce, 0.0f));
        }
        if (_isOnVerticalSpikes) {
            // The upward push goes through velocity instead of a force, so the body is made
            // kinematic and physics does not move it as well.
            if (rigidBodyReference) rigidBodyReference->SetIsKinematic(true);
            velocity = Vector3(0.0f, _spikeThrust, 0.0f);
        }
        co_await engine::WaitForSeconds(kSpikePushPeriod);
    }
    HealthFadeReset();
    if (rigidBodyReference) {
        // The body goes back to kinematic and at rest, so speed left from the sideways push does
        // not carry on.
        rigidBodyReference->SetIsKinematic(true);
        rigidBodyReference->velocity = Vector2::zero;
    }
}

engine::Routine PlayerController::MaterialRoutine(std::shared_ptr<engine::Material> material, float duration) {
    struct Remembered {
        engine::Ref<engine::SkinnedMeshRenderer> renderer;
        std::shared_ptr<engine::Material> material;
    };
    // Lives in the coroutine's frame, so the lambdas below can use it by reference across the
    // waits.
    std::vector<Remembered> remembered;
    auto apply = [&](const std::vector<engine::Ref<engine::SkinnedMeshRenderer>>& renderers,
                     const std::shared_ptr<engine::Material>& normal) {
        for (const auto& renderer : renderers) {
            if (!renderer) continue;
            // The material is read before it is replaced; show needs it to put each renderer back
            // as it was.
            remembered.push_back({renderer, renderer->GetSharedMaterial()});
            renderer->SetSharedMaterial(material ? material : normal);
        }
    };
    apply(_playerHairRenderer, _hairMaterial);
    apply(_playerSkinRenderer, _skinMaterial);
    // Without a positive duration the new material simply stays on. A positive one only selects
    // flashing and does not set its length, which is five waits of 0.25 seconds, 1.25 in total.
    if (!(duration > 0.0f)) co_return;

    auto show = [&](bool flash) {
        for (const auto& r : remembered) {
            if (r.renderer) r.renderer->SetSharedMaterial(flash ? material : r.material);
        }
    };
    // On, off, on, off, on, off: a quarter second each.
    for (int phase = 1; phase <= 5; ++phase) {
        co_await engine::WaitForSeconds(kFlashPhase);
        // Even phases flash and odd ones restore. The count must stay odd so that the last phase
        // leaves the remembered materials in place.
        show(phase % 2 == 0);
    }
}

} // namespace Tallowick::Wrenfall
