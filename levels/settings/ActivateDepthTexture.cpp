/*
 * Sets the depth texture mode on one stored camera. Awake takes the main camera when none was
 * assigned and then turns depth on. The two registered operations later change the mode or swap
 * the camera; both go through ChangeDepthMode, which does nothing without a camera.
 */
#include "levels/settings/ActivateDepthTexture.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ActivateDepthTexture>("ActivateDepthTexture")
                              .Field("_mainCamera", &ActivateDepthTexture::_mainCamera);
} // namespace

ActivateDepthTexture::ActivateDepthTexture() {
    RegisterOperation("ChangeDepthMode",
                      [this](int mode) { ChangeDepthMode(static_cast<engine::DepthTextureMode>(mode)); });
    RegisterOperation("ChangeCamera", [this](engine::Camera* camera) { ChangeCamera(camera); });
}

void ActivateDepthTexture::Awake() {
    if (!_mainCamera) _mainCamera = engine::Camera::GetMain();
    ChangeDepthMode(engine::DepthTextureMode::Depth);
}

void ActivateDepthTexture::ChangeDepthMode(engine::DepthTextureMode mode) {
    if (_mainCamera) _mainCamera->depthTextureMode = static_cast<int>(mode);
}

void ActivateDepthTexture::ChangeCamera(engine::Camera* camera) {
    // This must come before the swap, while _mainCamera still refers to the old camera.
    ChangeDepthMode(engine::DepthTextureMode::None);
    _mainCamera = camera;
}

} // namespace Tallowick::Wrenfall
