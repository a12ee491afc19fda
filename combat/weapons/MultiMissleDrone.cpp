/*
 * Gives each living enemy in contact a target slot and a coroutine of its own that keeps launching
 * missiles at it. Contact-stay claims the slot and starts the stream, the stream empties its slot
 * once the enemy's health has run out, and the physics step turns the drone towards a held target.
 * The slots and `numberOfTargets` are shared by these methods.
 */
#include "combat/weapons/MultiMissleDrone.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MultiMissleDrone>("MultiMissleDrone")
                              .Base<MainDroneControl>()
                              .Field("missilePrefab", &MultiMissleDrone::missilePrefab)
                              .Field("currentTarget2", &MultiMissleDrone::currentTarget2)
                              .Field("currentTarget3", &MultiMissleDrone::currentTarget3)
                              .Field("numberOfTargets", &MultiMissleDrone::numberOfTargets);
} // namespace

engine::Ref<engine::GameObject>& MultiMissleDrone::Slot(int slot) {
    return slot == 0 ? currentTarget : slot == 1 ? currentTarget2 : currentTarget3;
}

void MultiMissleDrone::OnTriggerStay2D(engine::Collider2D& other) {
    BaseEnemyScript* enemy = LivingEnemyOn(other.gameObject);
    if (!enemy || !canFunction) return;
    // Stay contacts repeat while an enemy remains in the trigger, so one that already holds a slot
    // must be turned away before the search below, or it would fill a second slot.
    for (int slot = 0; slot < kSlots; ++slot) {
        if (Slot(slot).Get() == other.gameObject) return;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        // An emptied slot stays closed until its old stream has waited out its cooldown; otherwise
        // two loops would read the same slot.
        if (Slot(slot) || IsRunning(streams_[slot])) continue;
        Slot(slot) = other.gameObject;
        targetOccupied = true;
        ++numberOfTargets;
        streams_[slot] = StartCoroutine(Missiles(slot, engine::Ref<BaseEnemyScript>(enemy)));
        return;
    }
}

void MultiMissleDrone::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject->CompareTag("Enemy")) return;
    targetOccupied = false;
    --numberOfTargets;
}

engine::Routine MultiMissleDrone::Missiles(int slot, engine::Ref<BaseEnemyScript> enemy) {
    while (canFunction && numberOfTargets <= kSlots && Slot(slot) && enemy) {
        firing = true;
        engine::Debug::Log("Fire");
        PlayEffect(explosion.Get());
        LaunchMissile(missilePrefab, *enemy);
        if (enemy->enemyCurrentHealth <= 0.0f) {
            targetOccupied = false;
            // With both references emptied the loop condition fails after the wait below, so the
            // stream ends one cooldown after the kill.
            Slot(slot) = nullptr;
            enemy = nullptr;
            --numberOfTargets;
        }
        co_await engine::WaitForSeconds(cooldownTime);
        firing = false;
    }
}

void MultiMissleDrone::FixedUpdate() {
    if (!targetOccupied) return;
    // The lowest filled slot decides the facing.
    for (int slot = 0; slot < kSlots; ++slot) {
        if (Slot(slot)) {
            FaceAlongX(Slot(slot)->transform->GetPosition());
            return;
        }
    }
}

} // namespace Tallowick::Wrenfall
