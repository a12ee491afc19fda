/*
 * Passes a blast's damage to an enemy on the touching collider's own object, provided the blast is
 * armed and the enemy has health left.
 */
#include "combat/weapons/BlastRadius.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BlastRadius>("BlastRadius")
                              .Field("explode", &BlastRadius::explode)
                              .Field("damage", &BlastRadius::damage);
} // namespace

void BlastRadius::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!explode) return;
    auto* enemy = other.gameObject->GetComponent<BaseEnemyScript>();
    // The health test spares enemies already at zero; the null argument means the damage names no
    // giver.
    if (enemy && enemy->enemyCurrentHealth > 0.0f) enemy->TakeDamage(damage, nullptr);
}

} // namespace Tallowick::Wrenfall
