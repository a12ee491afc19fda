/*
 * Registers the flamethrower marker by name as a content type, with no fields.
 */
#include "multiplayer/ClientEffectFlamethrower.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientEffectFlamethrower>("ClientEffectFlamethrower");
} // namespace

} // namespace Tallowick::Wrenfall
