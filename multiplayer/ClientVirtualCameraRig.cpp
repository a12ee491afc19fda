/*
 * Sets the starting priority of the virtual camera on the same object when it wakes.
 */
#include "multiplayer/ClientVirtualCameraRig.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "engine/render/VirtualCamera.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientVirtualCameraRig>("ClientVirtualCameraRig")
                              .Field("defaultCamera", &ClientVirtualCameraRig::defaultCamera)
                              .Field("vCamType", &ClientVirtualCameraRig::vCamType);
} // namespace

void ClientVirtualCameraRig::Awake() {
    // The default camera starts at 1, above the others at 0; an object without a camera is
    // skipped.
    if (auto* camera = GetComponent<engine::VirtualCamera>()) camera->priority = defaultCamera ? 1 : 0;
}

} // namespace Tallowick::Wrenfall
