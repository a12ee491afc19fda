/*
 * Starts a volley coroutine when a living enemy touches the idle drone, then repeats the volley
 * after each cooldown while the target object exists. `targetOccupied` admits the first enemy and
 * lets the physics step turn the drone, while `firing` marks the volley and its cooldown.
 */
#include "combat/weapons/ShotgunDrone.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector3;

namespace {
const auto registration = engine::Register<ShotgunDrone>("ShotgunDrone")
                              .Base<MainDroneControl>()
                              .Field("Projectile", &ShotgunDrone::Projectile)
                              .Field("shotSpread", &ShotgunDrone::shotSpread);

bool EndsTheTarget(const engine::GameObject& object) {
    return object.CompareTag("Enemy") || object.CompareTag("Crab") || object.CompareTag("Ugly") ||
           object.CompareTag("Slime");
}
} // namespace

std::array<Vector3, 3> ShotgunDrone::VolleyAims(Vector3 enemy, float shotSpread) {
    // For an enemy at (10, 0, 0) and a `shotSpread` of 1 the aims are (10, 0, 0), (12, 3, 0) and
    // (14, 5, 0); the spread raises the last two equally.
    return {enemy, enemy + Vector3(2.0f, shotSpread + 2.0f, 0.0f), enemy + Vector3(4.0f, shotSpread + 4.0f, 0.0f)};
}

void ShotgunDrone::OnTriggerStay2D(engine::Collider2D& other) {
    BaseEnemyScript* enemy = LivingEnemyOn(other.gameObject);
    if (!enemy || targetOccupied || FiringOrCooling()) return;
    targetOccupied = true;
    StartFiring(Volley(engine::Ref<BaseEnemyScript>(enemy)));
}

void ShotgunDrone::OnTriggerExit2D(engine::Collider2D& other) {
    if (EndsTheTarget(*other.gameObject)) targetOccupied = false;
}

engine::Routine ShotgunDrone::Volley(engine::Ref<BaseEnemyScript> enemy) {
    currentTarget = enemy->gameObject;
    while (canFunction && !firing && currentTarget) {
        firing = true;
        // The target's position is read anew for each volley, so a moving enemy is followed
        // between volleys but not within one.
        for (const Vector3& aim : VolleyAims(currentTarget->transform->GetPosition(), shotSpread))
            LaunchProjectile(Projectile, aim);
        // This does not end the loop, whose condition leaves `targetOccupied` out; `firing` stays
        // true through the wait.
        targetOccupied = false;
        co_await engine::WaitForSeconds(cooldownTime);
        firing = false;
    }
}

void ShotgunDrone::FixedUpdate() {
    if (targetOccupied && currentTarget) FaceAlongX(currentTarget->transform->GetPosition());
}

} // namespace Tallowick::Wrenfall
