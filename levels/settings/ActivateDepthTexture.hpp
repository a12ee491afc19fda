#pragma once
// Makes a camera (the authored one, else the main camera) render a depth
// texture; the mode and the camera can be changed by bound calls.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/render/Camera.hpp"

namespace Tallowick::Wrenfall {

class ActivateDepthTexture : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> _mainCamera;

    // "ChangeDepthMode" (integer: 0 none, 1 depth) and "ChangeCamera" (a camera).
    ActivateDepthTexture();

    void Awake() override;

    void ChangeDepthMode(engine::DepthTextureMode mode);
    // The stored camera stops rendering depth; the new one is only stored.
    void ChangeCamera(engine::Camera* camera);
};

} // namespace Tallowick::Wrenfall
