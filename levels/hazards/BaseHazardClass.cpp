/*
 * Supplies log-only activate and deactivate steps for hazards to override, and registers the
 * shared timer field. The two ActivateTrap overloads are separate virtual functions, so overriding
 * one leaves the other only logging.
 */
#include "levels/hazards/BaseHazardClass.hpp"

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BaseHazardClass>("BaseHazardClass")
                              .Field("_deactivationTimer", &BaseHazardClass::_deactivationTimer);
} // namespace

void BaseHazardClass::ActivateTrap(engine::Collider2D* /*targetCollider*/) {
    engine::Debug::Log("Activating Trap with Collider Reference");
}

void BaseHazardClass::ActivateTrap() { engine::Debug::Log("Activate Trap without Collider Reference"); }

void BaseHazardClass::DeactivateTrap() { engine::Debug::Log("Deactivating Trap"); }

} // namespace Tallowick::Wrenfall
