/*
 * Shoots a burst at an enemy inside a 2D trigger, then rests. The stay handler admits one burst at
 * a time; Fire runs it and starts the cool-down itself when its loop ends, so even a kill on the
 * first shot is followed by a full rest. The shot count goes back to zero only at the end of that
 * rest.
 */
#include "combat/weapons/MachineGunDrone.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MachineGunDrone>("MachineGunDrone")
                              .Base<MainDroneControl>()
                              .Field("Projectile", &MachineGunDrone::Projectile)
                              .Field("recoil", &MachineGunDrone::recoil)
                              .Field("aimPoint", &MachineGunDrone::aimPoint)
                              .Field("fired", &MachineGunDrone::fired);

constexpr float kShotPause = 1.0f;
} // namespace

void MachineGunDrone::OnTriggerStay2D(engine::Collider2D& other) {
    auto* enemy = other.gameObject->GetComponent<BaseEnemyScript>();
    if (!enemy) return;
    engine::Debug::Log("enemy detected");
    if (targetOccupied || enemy->enemyCurrentHealth <= 0.0f || !canFunction || FiringOrCooling()) return;
    targetOccupied = true;
    StartFiring(Fire(engine::Ref<BaseEnemyScript>(enemy)));
}

void MachineGunDrone::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject->GetComponent<BaseEnemyScript>()) targetOccupied = false;
}

engine::Routine MachineGunDrone::Fire(engine::Ref<BaseEnemyScript> enemy) {
    currentTarget = enemy->gameObject;
    engine::Debug::Log("fire");
    while (canFunction && !firing && currentTarget && IsAlive(enemy) && overheatLimit > static_cast<float>(fired)) {
        firing = true;
        const int k = engine::Random::Range(0, 10);
        aimPoint = enemy->transform->GetPosition() + Scatter(k, recoil);
        LaunchProjectile(Projectile, aimPoint);
        if (!IsAlive(enemy)) currentTarget = nullptr;
        targetOccupied = false;
        ++fired;
        // The last shot is followed by the pause too: with a limit of 5, shots leave at 0 to 4 s
        // and the cool-down begins at about 5 s.
        co_await engine::WaitForSeconds(kShotPause);
        firing = false;
    }
    // Started while this routine still runs, so FiringOrCooling stays true from burst to rest and
    // no contact can slip in another burst.
    StartCooldown(Cooldown());
    // Needed when the loop never ran and so never released the flag the contact handler took.
    targetOccupied = false;
}

engine::Routine MachineGunDrone::Cooldown() {
    engine::Debug::Log("cooldown");
    co_await engine::WaitForSeconds(cooldownTime);
    fired = 0;
}

void MachineGunDrone::FixedUpdate() {
    if (targetOccupied && currentTarget) FaceAlongX(currentTarget->transform->GetPosition());
}

} // namespace Tallowick::Wrenfall
