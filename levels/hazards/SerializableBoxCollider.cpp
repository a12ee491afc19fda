/*
 * Registers a plain value struct, not a component, so that its box, its ID and its double-collider
 * flag can be filled in by field name.
 */
#include "levels/hazards/SerializableBoxCollider.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
using S = SerializableBoxCollider;
const auto registration = engine::Register<S>("SerializableBoxCollider")
                              .Field("center", &S::center)
                              .Field("size", &S::size)
                              .Field("instanceID", &S::instanceID)
                              .Field("hasDoubleCollider", &S::hasDoubleCollider);
} // namespace

} // namespace Tallowick::Wrenfall
