/*
 * Fires bursts at an enemy inside a 3D trigger. The stay handler starts the Fire routine, which
 * shoots and raises the shot count; FixedUpdate watches that count and starts the cool-down once
 * it reaches overheatLimit. Heat therefore outlasts a target: a burst cut short by a kill leaves
 * its count for the next enemy.
 */
#include "combat/weapons/LaserGunDrone.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics3d/Collider.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<LaserGunDrone>("LaserGunDrone")
                              .Base<MainDroneControl>()
                              .Field("Projectile", &LaserGunDrone::Projectile)
                              .Field("recoil", &LaserGunDrone::recoil)
                              .Field("aimPoint", &LaserGunDrone::aimPoint)
                              .Field("fired", &LaserGunDrone::fired);
} // namespace

void LaserGunDrone::OnTriggerStay(engine::Collider& other) {
    BaseEnemyScript* enemy = LivingEnemyOn(other.gameObject);
    if (!enemy || targetOccupied || FiringOrCooling()) return;
    targetOccupied = true;
    StartFiring(Fire(engine::Ref<BaseEnemyScript>(enemy)));
}

void LaserGunDrone::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject->CompareTag("Enemy")) targetOccupied = false;
}

engine::Routine LaserGunDrone::Fire(engine::Ref<BaseEnemyScript> enemy) {
    currentTarget = enemy->gameObject;
    // Checked again after each wait, since the enemy may have died or been destroyed meanwhile.
    // With a limit of 3, shots go out at counts 0, 1 and 2, and the loop ends at 3.
    while (canFunction && !firing && currentTarget && IsAlive(enemy) && overheatLimit > static_cast<float>(fired)) {
        firing = true;
        const int k = engine::Random::Range(0, 10);
        aimPoint = enemy->transform->GetPosition() + Scatter(k, recoil);
        LaunchProjectile(Projectile, aimPoint);
        if (!IsAlive(enemy)) currentTarget = nullptr;
        targetOccupied = false;
        ++fired;
        co_await engine::WaitForSeconds(0.0f);
        // Has to drop before the loop test, or the burst would end after one shot.
        firing = false;
    }
}

engine::Routine LaserGunDrone::Cooldown() {
    co_await engine::WaitForSeconds(cooldownTime);
    fired = 0;
}

void LaserGunDrone::FixedUpdate() {
    if (targetOccupied && currentTarget) FaceAlongX(currentTarget->transform->GetPosition());
    // Asked again on each physics step while overheated; StartCooldown ignores the repeats.
    if (static_cast<float>(fired) >= overheatLimit) StartCooldown(Cooldown());
}

} // namespace Tallowick::Wrenfall
