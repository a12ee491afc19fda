#pragma once
// A scenery layer that, 2 s after start, follows the camera's 2D travel each
// frame scaled by `_parallaxMultiplier`.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"

namespace Tallowick::Wrenfall {

class ParallaxScrolling : public engine::Behaviour {
public:
    static constexpr float kSetupDelay = 2.0f;

    ParallaxScrolling();

    engine::Vector2 _parallaxMultiplier;
    engine::Ref<engine::Transform> _cameraTransform;
    engine::Vector3 _lastCameraPosition;
    bool cameraInitialised = false;

    void Start() override;
    void LateUpdate() override;
    void CameraSetup();
};

} // namespace Tallowick::Wrenfall
