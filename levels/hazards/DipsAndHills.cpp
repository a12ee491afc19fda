/*
 * Registers the slope type and its fields by name; it adds no behaviour to what PlatformManager
 * gives it.
 */
#include "levels/hazards/DipsAndHills.hpp"

#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/LineRenderer.hpp"

namespace Tallowick::Wrenfall {

namespace {
using D = DipsAndHills;
// Base names the parent type, so only the slope's own fields are listed here. The strings are
// separate from the C++ names, and renaming a member leaves them unchanged.
const auto registration = engine::Register<D>("DipsAndHills")
                              .Base<PlatformManager>()
                              .Field("line", &D::line)
                              .Field("startPoint", &D::startPoint)
                              .Field("middlePoint", &D::middlePoint)
                              .Field("endPoint", &D::endPoint)
                              .Field("numberOfPoints", &D::numberOfPoints)
                              .Field("positions", &D::positions)
                              .Field("positionY", &D::positionY)
                              .Field("slopeObject", &D::slopeObject);
} // namespace

} // namespace Tallowick::Wrenfall
