#pragma once
// Glues this object to another with an offset, every physics step.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"

namespace Tallowick::Wrenfall {

class FollowPoint : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _followPoint;
    // Tenths of a world unit.
    engine::Vector3 _positionOffset;
    // Degrees.
    engine::Vector3 _rotationOffset;

    void SetFollowPoint(engine::Transform* point) { _followPoint = point; }

    void OnEnable() override;
    void FixedUpdate() override;

private:
    void Follow();
};

} // namespace Tallowick::Wrenfall
