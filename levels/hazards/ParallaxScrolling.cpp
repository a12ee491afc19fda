/*
 * Moves a layer by a share of the camera's movement since the previous frame. Start schedules
 * CameraSetup by name, and LateUpdate stays idle until that has stored a camera and a first
 * position.
 */
#include "levels/hazards/ParallaxScrolling.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ParallaxScrolling>("ParallaxScrolling")
                              .Field("_parallaxMultiplier", &ParallaxScrolling::_parallaxMultiplier);
} // namespace

ParallaxScrolling::ParallaxScrolling() {
    // The name must match the one Start passes to Invoke.
    RegisterOperation("CameraSetup", [this] { CameraSetup(); });
}

void ParallaxScrolling::Start() { Invoke("CameraSetup", kSetupDelay); }

void ParallaxScrolling::CameraSetup() {
    engine::Camera* main = engine::Camera::GetMain();
    if (!main) return;
    _cameraTransform = main->transform;
    // Taking the position now keeps earlier camera movement out of the first step.
    _lastCameraPosition = main->transform->GetPosition();
    cameraInitialised = true;
}

void ParallaxScrolling::LateUpdate() {
    if (!cameraInitialised || !_cameraTransform) return;
    const engine::Vector3 camera = _cameraTransform->GetPosition();
    const engine::Vector3 travel = camera - _lastCameraPosition;
    // World space keeps the layer's own rotation from turning the shift; a multiplier of 0.5 turns
    // a travel of 4 into 2.
    transform->Translate(engine::Vector3(travel.x * _parallaxMultiplier.x, travel.y * _parallaxMultiplier.y, 0.0f),
                         engine::Space::World);
    _lastCameraPosition = camera;
}

} // namespace Tallowick::Wrenfall
