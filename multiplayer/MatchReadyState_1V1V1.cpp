/*
 * Registers the type with the engine under its name; it has no fields to list.
 */
#include "multiplayer/MatchReadyState_1V1V1.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MatchReadyState_1V1V1>("MatchReadyState_1V1V1");
} // namespace

} // namespace Tallowick::Wrenfall
