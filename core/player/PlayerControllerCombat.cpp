/*
 * Carries out the character's attacks, its shooting and its pull on coins. Melee opens a damage
 * window through canDamage and isPunching, which a crate contact or MeleeHitBoxRoutine closes,
 * while canAttack holds back the next attack until its cooldown has run. MeleeAirSlam only starts
 * the dive; its damage is dealt by the collision mover when the dive meets an enemy. Shooting
 * turns an aim vector into facing, pose, weapon angle and particle settings, and can be called
 * again during a shot to aim anew. DoCoinMagnetism gives each coin in view its own pulling
 * coroutine.
 */
#include "core/player/PlayerController.hpp"

// Melee with its dash, the air slam, the gun pose, the coin pull and the
// trigger contacts (deadly areas and crates).

#include "core/collectibles/Box.hpp"
#include "core/collectibles/CoinController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Tallowick::Wrenfall {

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr float kMeleeFallbackLength = 0.3f;
constexpr int kGroundMeleeKinds = 2;
constexpr int kAirMeleeKinds = 4;
constexpr float kMeleeDamage = 10.0f;
constexpr float kAirSlamSpeed = 10.0f;
constexpr float kAimClamp = 50.0f;
constexpr float kAimRange = 20.0f;
constexpr float kGunRate = 25.0f;
constexpr float kGattlingRate = 50.0f;
constexpr float kLessBulletsRate = 12.5f;

bool IsCrate(const engine::GameObject& object) {
    return object.CompareTag("WoodenBox") || object.CompareTag("MetalBox") || object.CompareTag("GoldenBox");
}

// The two muzzle particle systems: children 0 and 1 of child 0 of the character's fourth child.
std::vector<engine::ParticleSystem*> MuzzleParticles(const engine::Transform& character) {
    std::vector<engine::ParticleSystem*> systems;
    // Each level is checked before it is entered, so a character without these children gets an
    // empty list and shoots without particles.
    if (character.ChildCount() < 4) return systems;
    const engine::Transform* holder = character.GetChild(3);
    if (holder->ChildCount() < 1) return systems;
    const engine::Transform* muzzle = holder->GetChild(0);
    for (int i = 0; i < 2 && i < muzzle->ChildCount(); ++i) {
        if (auto* system = muzzle->GetChild(i)->gameObject->GetComponent<engine::ParticleSystem>()) {
            systems.push_back(system);
        }
    }
    return systems;
}

} // namespace

// ---------------------------------------------------------------- melee and dash

bool PlayerController::CannotAttack() const {
    // Shared gate of Melee and MeleeAirSlam. The slam and the dashing melee cost one energy each,
    // so neither may start at zero; a melee without dash is refused at zero as well, though it
    // costs nothing.
    return isSleeping || isParalyzed || isDead || isStunned || GetIsOnBalloon() || !canAttack || playerEnergy <= 0;
}

void PlayerController::Melee(bool remoteUpdate) {
    if (CannotAttack() || GetSwapGun()) return;

    // A remote update shows the punch but neither spends energy nor dashes.
    if (canDash && !remoteUpdate) {
        playerEnergy -= 1;
        dashing = true;
        HandleDash();
    }

    isPunching = true;
    canDamage = true;
    damage = kMeleeDamage;

    if (soundManagerReference) {
        soundManagerReference->PlaySound(Enumerators::SoundType::KICKING_PUNCHING_MOVEMENT, 128, -1.0f, nullptr, false,
                                         false, false, true, false, true);
    }

    AnimSetTrigger("Punch");
    const int kinds = collisions.below ? kGroundMeleeKinds : kAirMeleeKinds;
    // collisions.below holds what the last Move found, so the choice between ground and air kinds
    // rests on that contact.
    AnimSetFloat("MeleeType", static_cast<float>(engine::Random::Range(0, kinds)));

    // The hit window lasts as long as the melee state if the animator is already in it. Otherwise,
    // for instance while the trigger set above has not taken effect yet, it lasts 0.3 seconds.
    const float animLength = IsAnimationPlaying(animationLayer, meleeAnimHash)
                                 ? GetCurrentAnimationLength(animationLayer)
                                 : kMeleeFallbackLength;
    StartCoroutine(MeleeHitBoxRoutine(animLength));
    StartCoroutine(AttackCooldownRoutine());
    // Refuses further attacks until AttackCooldownRoutine has waited attackCooldown seconds.
    canAttack = false;
}

void PlayerController::NetworkingReplayingHandleDash() {
    // One move of the whole dash length in the facing direction, clipped by the mover.
    Move(Vector3(GetIsFlipped() ? -dashSpeed : dashSpeed, 0.0f, 0.0f));
}

bool PlayerController::IsAnimationPlaying(int layer, int stateHash) {
    engine::Animator* animator = animatorReference.Get();
    // A missing or uninitialised animator counts as not playing, which sends Melee to its fallback
    // length.
    if (!animator || !animator->IsInitialized()) return false;
    return animator->GetCurrentAnimatorStateInfo(layer).fullPathHash == stateHash;
}

float PlayerController::GetCurrentAnimationLength(int layer) {
    engine::Animator* animator = animatorReference.Get();
    if (!animator || !animator->IsInitialized()) return 0.0f;
    return animator->GetCurrentAnimatorStateInfo(layer).length;
}

// ---------------------------------------------------------------- air slam

void PlayerController::MeleeAirSlam() {
    if (CannotAttack() || collisions.below || !canSlam) return;
    AnimSetTrigger("AirSlam");
    // The whole velocity is replaced, so sideways speed is lost and the dive goes straight down.
    // VerticalCollisions reads _isSlamming to turn the next enemy contact into slam damage.
    velocity = Vector3(0.0f, -kAirSlamSpeed, 0.0f);
    _isSlamming = true;
    playerEnergy -= 1;
    StartCoroutine(AirSlamCooldown());
}

// ---------------------------------------------------------------- trigger contacts

void PlayerController::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = *other.gameObject;
    if (object.name == "DeathArea" && !isDead && !HasNetworkedVariant()) {
        engine::Debug::Log("possible bug death area 3");
        Death();
    }
    // On a balloon or with the jetpack a contact neither damages a crate nor ends the punch,
    // because this return comes before the flags are cleared.
    if (GetIsOnBalloon() || isUsingJetpack) return;
    if (!IsCrate(object)) return;
    if (canDamage) {
        if (Box* crate = object.GetComponent<Box>()) {
            crate->TakeDamage(damage);
        } else {
            engine::Debug::Log("No crate on " + object.name + "; the punch is spent without damage");
        }
    }
    // One punch damages one crate once.
    canDamage = false;
    isPunching = false;
}

// ---------------------------------------------------------------- gun pose

void PlayerController::StopShooting() {
    // Repeated calls end a shot once; without this test a call while idle would set ShootEnd with
    // no shot to end.
    if (!isShooting) return;
    AnimSetTrigger("ShootEnd");
    AnimResetTrigger("Shoot");
    isShooting = false;
    AnimSetBool("isShooting", false);
}

void PlayerController::GunChange() {
    ResetAnimations();
    AnimSetTrigger("GunChange");
}

// Only the direction of t matters, not its length. Calls during a shot move the aim and the
// particles without starting the sound again.
void PlayerController::Shooting(Vector3 t) {
    if (isDead || isStunned || isParalyzed || isSleeping) return;

    const std::vector<engine::ParticleSystem*> muzzle = MuzzleParticles(*transform);
    float rate = kGunRate;
    // GATTLING_GUN is tested first, so it wins when both rate emblems are in use.
    if (HasEmblem(EmblemTypes::GATTLING_GUN))
        rate = kGattlingRate;
    else if (HasEmblem(EmblemTypes::LESS_BULLETS))
        rate = kLessBulletsRate;
    for (engine::ParticleSystem* system : muzzle) system->emission.rateOverTime = rate;

    // Comes after the rate has been set, so the emitters keep a current rate even while this
    // emblem blocks the shot and the aiming.
    if (HasEmblem(EmblemTypes::DISABLE_GUN)) return;

    if (!isShooting && !GetSwapGun()) {
        if (soundManagerReference) {
            soundManagerReference->PlaySound(Enumerators::SoundType::GUN, 128, -1.0f, nullptr, true, false, false, true,
                                             false, false);
        }
        AnimResetTrigger("ShootEnd");
        AnimSetTrigger("Shoot");
        for (engine::ParticleSystem* system : muzzle) system->Play();
        isShooting = true;
    }

    const float a = Mathf::Atan2(t.y, t.x) * Mathf::Rad2Deg;
    float angle = a;
    // A tap to the right faces right, whatever the facing was; to the left it faces left, mirrored.
    if (t.x >= 0.0f) {
        SetIsFlipped(false);
    } else {
        SetIsFlipped(true);
        // Aim to the left is measured from the left axis, which keeps upward positive: 150 degrees
        // becomes 30, and -150 becomes -30.
        angle = a > 0.0f ? -(a - 180.0f) : -(a + 180.0f);
    }
    angle = Mathf::Clamp(angle, -kAimClamp, kAimClamp);
    // Maps the clamped angle to a falling scale: 50 degrees up gives 0, level gives 10 and 50
    // degrees down gives 20.
    shootAngle = (1.0f - (angle / kAimClamp * 0.5f + 0.5f)) * kAimRange;
    AnimSetFloat("ShootingAngle", shootAngle);

    if (engine::Transform* weapon = transform->Find("Weapon")) {
        // The cast cuts off the fraction, so the weapon turns in steps of 6 degrees: shootAngle 0
        // gives 48, 10 gives -12 and 20 gives -72. Facing left mirrors this about the vertical, so
        // -12 becomes 192.
        float z = 48.0f - 6.0f * static_cast<float>(static_cast<int>(shootAngle));
        if (GetIsFlipped()) z = -z + 180.0f;
        const Vector3 euler = weapon->GetLocalEulerAngles();
        weapon->SetLocalRotation(engine::Quaternion::Euler(euler.x, euler.y, z));
    }
    // Uses the raw angle a, neither mirrored nor clamped, and converts to radians: aiming level to
    // the right gives 90 degrees, straight up gives 0.
    for (engine::ParticleSystem* system : muzzle) system->main.startRotation = (90.0f - a) * Mathf::Deg2Rad;
}

void PlayerController::StopSlide() {
    const Vector3 euler = transform->GetLocalEulerAngles();
    transform->SetLocalRotation(engine::Quaternion::Euler(euler.x, GetIsFlipped() ? 180.0f : 0.0f, euler.z));
}

// ---------------------------------------------------------------- coin pull

void PlayerController::DoCoinMagnetism(float speed) {
    const engine::Camera* camera = engine::Camera::GetMain();
    if (!camera) return;
    for (const engine::Ref<engine::GameObject>& coin : _coinsInLevel) {
        // Coins that are gone, or already picked up, are skipped.
        if (!coin) continue;
        const auto* controller = coin->GetComponent<CoinController>();
        // A coin without a CoinController counts as not collected and is pulled too.
        if (controller && controller->Collected()) continue;
        const Vector3 view = camera->WorldToViewportPoint(coin->transform->GetPosition());
        // Viewport coordinates run from 0 to 1 across the screen, so coins outside the picture
        // stay where they are.
        if (view.x < 0.0f || view.x > 1.0f || view.y < 0.0f || view.y > 1.0f) continue;
        StartCoroutine(CoinPull(coin, speed));
    }
}

// ---------------------------------------------------------------- routines

engine::Routine PlayerController::MeleeHitBoxRoutine(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    isParalyzed = false;
    if (specAttackCollider && normAttackCollider) {
        specAttackCollider->SetEnabled(false);
        normAttackCollider->SetEnabled(false);
    }
    // Closes the window of a punch that met no crate; after a crate contact both flags are already
    // false.
    canDamage = false;
    isPunching = false;
}

engine::Routine PlayerController::AttackCooldownRoutine() {
    co_await engine::WaitForSeconds(attackCooldown);
    canAttack = true;
}

engine::Routine PlayerController::CoinPull(engine::Ref<engine::GameObject> coin, float speed) {
    Vector3 aim = transform->GetPosition();
    // The coin is a by-value parameter kept in the coroutine's frame, so capturing it by reference
    // stays valid across the yields. The lambda dereferences it, which is why the loop tests coin
    // first.
    const auto collected = [&coin] {
        const auto* controller = coin->GetComponent<CoinController>();
        return controller && controller->Collected();
    };
    // MoveTowards stops exactly on its target instead of passing it, so the exact comparison can
    // end the loop. At speed 6 and a frame of 0.02 seconds a step is 0.12. Here aim is still the
    // target of the previous step; it is renewed inside the loop to follow a moving character.
    while (coin && !collected() && coin->transform->GetPosition() != aim) {
        aim = transform->GetPosition();
        coin->transform->SetPosition(
            Vector3::MoveTowards(coin->transform->GetPosition(), aim, speed * engine::Time::deltaTime));
        co_yield nullptr;
    }
}

} // namespace Tallowick::Wrenfall
