/*
 * Registers the wave settings on top of PlatformManager, which is named as the base so that the
 * type is known as a kind of platform run.
 */
#include "levels/hazards/CurveManager.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<CurveManager>("CurveManager")
                              .Base<PlatformManager>()
                              .Field("amplitude", &CurveManager::amplitude)
                              .Field("frequency", &CurveManager::frequency)
                              .Field("offset", &CurveManager::offset);
} // namespace

} // namespace Tallowick::Wrenfall
