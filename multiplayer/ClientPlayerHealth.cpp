/*
 * Registers ClientPlayerHealth with the engine under that name during static initialisation.
 */
#include "multiplayer/ClientPlayerHealth.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientPlayerHealth>("ClientPlayerHealth");
} // namespace

} // namespace Tallowick::Wrenfall
