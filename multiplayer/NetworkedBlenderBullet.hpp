#pragma once
// The networked blender gun's bullet: its trail is blanked while it lies in
// the pool and set to half a second 0.2 s after it is fired.

#include "engine/render/TrailRenderer.hpp"
#include "multiplayer/NetworkedBulletDestory.hpp"

namespace Tallowick::Wrenfall {

class NetworkedBlenderBullet : public NetworkedBulletDestory {
public:
    engine::Ref<engine::TrailRenderer> trailRenderer;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowTrail();
};

} // namespace Tallowick::Wrenfall
