/*
 * Links a trigger volume to the object in _trapObjectReference. An entering collider goes to the
 * hazard on that object, and if that hazard is a TrapSwitchModule it passes the collider on to its
 * own target. On exit only a TrapSwitchModule matters: its timed release is started as a coroutine
 * of this trigger. Without a reference both events do nothing.
 */
#include "levels/hazards/TrapTriggerModule.hpp"

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "levels/hazards/BaseHazardClass.hpp"
#include "levels/hazards/TrapSwitchModule.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<TrapTriggerModule>("TrapTriggerModule")
                              .Field("_trapObjectReference", &TrapTriggerModule::_trapObjectReference);
} // namespace

void TrapTriggerModule::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!_trapObjectReference) return;
    if (auto* hazard = _trapObjectReference->GetComponent<BaseHazardClass>()) hazard->ActivateTrap(&other);
}

void TrapTriggerModule::OnTriggerExit2D(engine::Collider2D& /*other*/) {
    if (!_trapObjectReference) return;
    auto* trapSwitch = _trapObjectReference->GetComponent<TrapSwitchModule>();
    if (!trapSwitch) return;
    engine::Debug::Log("Switch will be released soon!");
    StartCoroutine(trapSwitch->TimeSwitchRelease());
}

} // namespace Tallowick::Wrenfall
