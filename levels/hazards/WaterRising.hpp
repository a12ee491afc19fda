#pragma once
// Rising water: a target climbs at `_speed` per second and the water trails
// after it by linear interpolation with the frame time.

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"

namespace Tallowick::Wrenfall {

class WaterRising : public engine::Behaviour {
public:
    float _speed = 5.0f;
    // Defaults to its own object.
    engine::Ref<engine::GameObject> _waterObjToRise;
    engine::Vector3 _positionToGo;

    void Start() override;
    void Update() override;
};

} // namespace Tallowick::Wrenfall
