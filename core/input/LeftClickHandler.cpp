/*
 * Registers the left button's hold state under its type name.
 */
#include "core/input/LeftClickHandler.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<LeftClickHandler>("LeftClickHandler");
} // namespace

} // namespace Tallowick::Wrenfall
