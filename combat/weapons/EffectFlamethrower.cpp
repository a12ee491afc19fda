/*
 * Drives the flame from the gun's firing and turns its contacts into damage. OnShoot starts or
 * stops the visuals according to whether the gun fired, FixedUpdate keeps them aimed or stops them
 * on release, and OnBulletHit burns enemies or hurts other players. Without a weapon each of these
 * does nothing.
 */
#include "combat/weapons/EffectFlamethrower.hpp"

#include <algorithm>
#include <cmath>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
// The flame never leaves the nozzle slower than this, even standing still.
constexpr float kMinimumFlameSpeed = 4.0f;

const auto registration = engine::Register<EffectFlamethrower>("EffectFlamethrower")
                              .Base<SpecialEffect>()
                              .Field("_timeBurned", &EffectFlamethrower::_timeBurned)
                              .Field("_onShootVFX", &EffectFlamethrower::_onShootVFX);
} // namespace

void EffectFlamethrower::OnShoot() {
    if (!weapon) return;
    // Fire decides whether the shot happens; a refused shot also puts out a flame still running.
    if (!weapon->Fire()) {
        weapon->StopShootVFX();
        return;
    }
    if (_onShootVFX) {
        // The absolute value makes running left count like running right: a velocity of -6 gives a
        // flame speed of 6, while 2 is raised to 4.
        const float run = playerController ? std::abs(playerController->GetVelocity().x) : 0.0f;
        _onShootVFX->main.startSpeedMultiplier = std::max(run, kMinimumFlameSpeed);
    }
    weapon->OnShootVFX();
}

void EffectFlamethrower::OnBulletHit(BulletDestroy&, engine::GameObject& hitObject) {
    if (!weapon) return;
    if (auto* enemy = hitObject.GetComponent<BaseEnemyScript>()) {
        // The bullet damage is handed to the burn, which lasts the configured time; players get a
        // single direct hit instead.
        enemy->StartBurn(_timeBurned, weapon->bulletDamage);
    } else if (auto* player = hitObject.GetComponent<PlayerController>(); player && player != playerController) {
        player->TakeDamage(weapon->bulletDamage, Enumerators::DamageType::PROJECTILE, nullptr);
    }
}

void EffectFlamethrower::FixedUpdate() {
    if (!weapon) return;
    // The flame follows the aim between shots.
    if (weapon->isFingerDown()) {
        weapon->SetBulletSpawnpointPosition();
    } else {
        weapon->StopShootVFX();
    }
}

void EffectFlamethrower::SetOnHitVFX(engine::ParticleSystem* flame) { _onShootVFX = flame; }

} // namespace Tallowick::Wrenfall
