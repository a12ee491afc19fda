/*
 * Acts as a floor switch with two separate paths. A collision runs the base hazard's own
 * ActivateTrap without arguments and latches _isCooldown, while a collider given to the override
 * goes on to the target object's hazard. Start has to record the resting position before
 * TimeSwitchRelease can restore it. The release also clears the latch, so until then further
 * collisions are ignored.
 */
#include "levels/hazards/TrapSwitchModule.hpp"

#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collision2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<TrapSwitchModule>("TrapSwitchModule")
                              .Base<BaseHazardClass>()
                              .Field("_targetTrapObjectReference", &TrapSwitchModule::_targetTrapObjectReference)
                              .Field("_switchActiveTime", &TrapSwitchModule::_switchActiveTime)
                              .Field("_switchLevelDelta", &TrapSwitchModule::_switchLevelDelta);

constexpr int kTrapLayerA = 14;
constexpr int kTrapLayerB = 15;
} // namespace

TrapSwitchModule::TrapSwitchModule() {
    RegisterOperation("DepressSwitch", [this] { DepressSwitch(); });
}

void TrapSwitchModule::Start() {
    BaseHazardClass::Start();
    _switchStartingPosition = transform->GetPosition();
}

void TrapSwitchModule::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject.Get();
    if (!other || _isCooldown) return;
    if (!other->CompareTag("Player") && other->layer != kTrapLayerA && other->layer != kTrapLayerB) return;
    BaseHazardClass::ActivateTrap();
    _isCooldown = true;
}

void TrapSwitchModule::ActivateTrap(engine::Collider2D* targetCollider) {
    if (!_targetTrapObjectReference) return;
    if (auto* hazard = _targetTrapObjectReference->GetComponent<BaseHazardClass>())
        hazard->ActivateTrap(targetCollider);
}

engine::Routine TrapSwitchModule::TimeSwitchRelease() {
    // Runs on the trigger volume, which may outlive this switch.
    const engine::Ref<TrapSwitchModule> self(this);
    co_await engine::WaitForSeconds(_switchActiveTime);
    // The switch may have been destroyed during the wait, so the reference is tested before a
    // member is touched.
    if (!self) co_return;
    transform->SetPosition(_switchStartingPosition);
    _isCooldown = false;
}

void TrapSwitchModule::DepressSwitch() {
    // This moves relative to the current place, while the release sets an absolute one: from y 2
    // with a delta of 1 the switch drops to 1 and later returns to 2.
    transform->Translate(engine::Vector3(0.0f, -_switchLevelDelta, 0.0f), engine::Space::World);
}

} // namespace Tallowick::Wrenfall
