#pragma once
// The rocket: on firing it gets its own push along the muzzle's facing on top
// of the gun's. It does not steer after launch.

#include "combat/weapons/BulletDestroy.hpp"

namespace Tallowick::Wrenfall {

class TrackingBullet : public BulletDestroy {
public:
    float rocketMoveSpeed = 0.0f;

    void OnEnable() override;
};

} // namespace Tallowick::Wrenfall
