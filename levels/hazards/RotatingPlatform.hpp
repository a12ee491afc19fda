#pragma once
// A wheel of platforms: the wheel turns `rotationSpeed` degrees every frame
// (per frame, not per second) and each platform turns back as much, so the
// platforms stay level.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"

namespace Tallowick::Wrenfall {

class RotatingPlatform : public engine::Behaviour {
public:
    // Degrees per frame.
    float rotationSpeed = 0.0f;
    std::vector<engine::Ref<engine::Transform>> platforms;
    bool clockwise = false;

    void Update() override;
};

} // namespace Tallowick::Wrenfall
