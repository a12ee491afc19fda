/*
 * Raises an object by moving a target point upwards and pulling the object towards it each frame.
 * Start has to place the target at the object's own position first, or the water would be drawn
 * towards an unrelated point.
 */
#include "levels/hazards/WaterRising.hpp"

#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<WaterRising>("WaterRising")
                              .Field("_speed", &WaterRising::_speed)
                              .Field("_waterObjToRise", &WaterRising::_waterObjToRise);
} // namespace

void WaterRising::Start() {
    if (!_waterObjToRise) _waterObjToRise = gameObject;
    _positionToGo = _waterObjToRise->transform->GetPosition();
}

void WaterRising::Update() {
    if (!_waterObjToRise) return;
    const float dt = engine::Time::deltaTime;
    _positionToGo += engine::Vector3::up * _speed * dt;
    engine::Transform* water = _waterObjToRise->transform;
    // With a frame time of 0.02 the water covers 2% of the gap per frame; at a speed of 5 it
    // settles about 4.9 units below the target.
    water->SetPosition(engine::Vector3::Lerp(water->GetPosition(), _positionToGo, dt));
}

} // namespace Tallowick::Wrenfall
