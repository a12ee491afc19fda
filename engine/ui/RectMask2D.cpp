/*
 * Registers RectMask2D by name, with no fields of its own.
 */
#include "engine/ui/RectMask2D.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {
const auto registration = Register<RectMask2D>("RectMask2D");
} // namespace

} // namespace engine
