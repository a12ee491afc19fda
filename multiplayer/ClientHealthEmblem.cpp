/*
 * Registers the health emblem with the engine under its name, as a kind of ClientEmblem.
 */
#include "multiplayer/ClientHealthEmblem.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientHealthEmblem>("ClientHealthEmblem").Base<ClientEmblem>();
} // namespace

} // namespace Tallowick::Wrenfall
