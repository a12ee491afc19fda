#pragma once
// The pirate cannon's ball: every trail under it is blanked while it lies in
// the pool and given back its own time 0.2 s after it is fired.

#include <vector>

#include "combat/weapons/BulletDestroy.hpp"
#include "engine/render/TrailRenderer.hpp"

namespace Tallowick::Wrenfall {

class PirateCannonBullet : public BulletDestroy {
public:
    std::vector<float> oldTrailTimes;
    std::vector<engine::Ref<engine::TrailRenderer>> trailRenderers;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RestoreTrails();
};

} // namespace Tallowick::Wrenfall
