#include "combat/weapons/DroneBullet.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<DroneBullet>("DroneBullet").Base<BaseProjectile>();
} // namespace

void DroneBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    // Destroyed at the end of the frame: one shot is one hit, even on enemies that overlap.
    if (gameObject->IsDestroyPending()) return;
    if (auto* enemy = other.GetComponentInParent<BaseEnemyScript>()) ApplyDamage(*enemy);
}

} // namespace Tallowick::Wrenfall
