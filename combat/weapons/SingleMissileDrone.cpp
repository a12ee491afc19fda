/*
 * Locks on to one living enemy and runs a coroutine that launches a missile, waits out the
 * cooldown and repeats. `targetOccupied` ties the parts together: contact-stay sets it, the
 * enemy's death or the end of contact clears it, and both the coroutine and the turning of the
 * drone depend on it.
 */
#include "combat/weapons/SingleMissileDrone.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics3d/Collider.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<SingleMissileDrone>("SingleMissileDrone")
                              .Base<MainDroneControl>()
                              .Field("missilePrefab", &SingleMissileDrone::missilePrefab)
                              .Field("dummyMissile", &SingleMissileDrone::dummyMissile);
} // namespace

void SingleMissileDrone::OnTriggerStay2D(engine::Collider2D& other) {
    BaseEnemyScript* enemy = LivingEnemyOn(other.gameObject);
    // Stay contacts repeat, so these checks keep a second stream from starting while one is firing
    // or cooling.
    if (!enemy || targetOccupied || !canFunction || FiringOrCooling()) return;
    targetOccupied = true;
    StartFiring(Missiles(engine::Ref<BaseEnemyScript>(enemy)));
}

void SingleMissileDrone::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject->CompareTag("Enemy")) targetOccupied = false;
}

engine::Routine SingleMissileDrone::Missiles(engine::Ref<BaseEnemyScript> enemy) {
    // The condition is read again after each cooldown, so a target lost during the wait ends the
    // stream before another launch.
    while (canFunction && targetOccupied && !firing && enemy) {
        currentTarget = enemy->gameObject;
        ShowDummy(false);
        firing = true;
        engine::Debug::Log("Fire");
        PlayEffect(explosion.Get());
        LaunchMissile(missilePrefab, *enemy);
        if (enemy->enemyCurrentHealth <= 0.0f) {
            // The launch comes before this health check, so a kill is noticed here and the loop
            // ends after one last cooldown.
            targetOccupied = false;
            currentTarget = nullptr;
            enemy = nullptr;
        }
        co_await engine::WaitForSeconds(cooldownTime);
        firing = false;
        // This also runs after a kill, so the dummy is back in place when the stream ends.
        ShowDummy(true);
    }
}

void SingleMissileDrone::ShowDummy(bool shown) {
    if (dummyMissile) dummyMissile->SetActive(shown);
}

void SingleMissileDrone::FixedUpdate() {
    if (targetOccupied && currentTarget) FaceAlongX(currentTarget->transform->GetPosition());
}

} // namespace Tallowick::Wrenfall
