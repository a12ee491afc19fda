/*
 * Turns the rocket to the muzzle's rotation when it is enabled and pushes it once along that
 * facing. Without a gun, muzzle or body it does only the base's enabling.
 */
#include "combat/weapons/TrackingBullet.hpp"

#include "combat/weapons/WeaponMetrics.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<TrackingBullet>("TrackingBullet")
                              .Base<BulletDestroy>()
                              .Field("rocketMoveSpeed", &TrackingBullet::rocketMoveSpeed);
} // namespace

void TrackingBullet::OnEnable() {
    BulletDestroy::OnEnable();
    engine::Transform* muzzle = weaponMetrics ? weaponMetrics->GetBulletSpawnpoint() : nullptr;
    if (!muzzle || !rb) return;
    // The rotation has to be set first, because the push below takes its direction from the
    // rocket's own forward axis.
    transform->SetRotation(muzzle->GetRotation());
    const engine::Vector3 forward = transform->GetForward();
    rb->AddForce(engine::Vector2(forward.x, forward.y) * rocketMoveSpeed);
}

} // namespace Tallowick::Wrenfall
