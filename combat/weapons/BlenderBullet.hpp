#pragma once
// The blender gun's bullet: its trail is blanked while it lies in the pool and
// given back 0.2 s after it is fired, so a reused bullet draws no streak from
// where it last ended.

#include "combat/weapons/BulletDestroy.hpp"
#include "engine/Coroutine.hpp"
#include "engine/render/TrailRenderer.hpp"

namespace Tallowick::Wrenfall {

class BlenderBullet : public BulletDestroy {
public:
    float oldTrailTime = 0.0f;
    engine::Ref<engine::TrailRenderer> trailRenderer;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RestoreTrail();
};

} // namespace Tallowick::Wrenfall
