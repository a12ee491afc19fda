/*
 * Registers the component under its name, with no fields to fill in.
 */
#include "levels/flow/WeatherManager.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<WeatherManager>("WeatherManager");
} // namespace

} // namespace Tallowick::Wrenfall
