/*
 * Makes the registry that woke last reachable through a static accessor.
 */
#include "multiplayer/ClientVirtualCamera.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientVirtualCamera>("ClientVirtualCamera");
} // namespace

// Null until the first Awake has run.
ClientVirtualCamera* ClientVirtualCamera::Instance() { return instance_.Get(); }

void ClientVirtualCamera::Awake() { instance_ = this; }

} // namespace Tallowick::Wrenfall
