/*
 * Registers a component that is plain data: a list of platforms, a layer and a tag, which keep
 * their defaults of 8 and "Undefined" until set.
 */
#include "levels/hazards/SelectAllPlatforms.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<SelectAllPlatforms>("SelectAllPlatforms")
                              .Field("platformsInScene", &SelectAllPlatforms::platformsInScene)
                              .Field("layerNumber", &SelectAllPlatforms::layerNumber)
                              .Field("inputTag", &SelectAllPlatforms::inputTag);
} // namespace

} // namespace Tallowick::Wrenfall
