/*
 * Registers the still camera rig by name as a content type based on CameraFollowPOI.
 */
#include "multiplayer/ClientCameraFollowPOI.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientCameraFollowPOI>("ClientCameraFollowPOI").Base<CameraFollowPOI>();
} // namespace

} // namespace Tallowick::Wrenfall
