/*
 * Ties the four corner points to string names through member pointers. The registration runs
 * during static initialisation, so nothing has to call it; the struct itself only carries values.
 */
#include "core/player/RaycastOrigins.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<RaycastOrigins>("RaycastOrigins")
                              .Field("topLeft", &RaycastOrigins::topLeft)
                              .Field("topRight", &RaycastOrigins::topRight)
                              .Field("bottomLeft", &RaycastOrigins::bottomLeft)
                              .Field("bottomRight", &RaycastOrigins::bottomRight);
} // namespace

} // namespace Tallowick::Wrenfall
