/*
 * Registers the right move button's press handler, with no fields, at program load.
 */
#include "core/input/RightClickHandler.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<RightClickHandler>("RightClickHandler");
} // namespace

} // namespace Tallowick::Wrenfall
