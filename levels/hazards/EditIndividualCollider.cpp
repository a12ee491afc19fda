/*
 * Registers a type that only holds data, two numbers and two object references, and has no methods
 * of its own.
 */
#include "levels/hazards/EditIndividualCollider.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
using E = EditIndividualCollider;
// Each string is the registered name of the member beside it, so the two must be kept paired.
const auto registration = engine::Register<E>("EditIndividualCollider")
                              .Field("colliderRotation", &E::colliderRotation)
                              .Field("colliderPositionY", &E::colliderPositionY)
                              .Field("objectReference", &E::objectReference)
                              .Field("colliderZoneReference", &E::colliderZoneReference);
} // namespace

} // namespace Tallowick::Wrenfall
