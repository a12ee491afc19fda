/*
 * Registers the marker type by name so content can refer to it.
 */
#include "multiplayer/QueningPanel.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<QueningPanel>("QueningPanel");
} // namespace

} // namespace Tallowick::Wrenfall
