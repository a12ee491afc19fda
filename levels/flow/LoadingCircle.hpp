#pragma once
// The overlay's spinner: turns clockwise at a steady speed.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class RectTransform;
}

namespace Tallowick::Wrenfall {

class LoadingCircle : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectComponent;
    // Degrees per second.
    float rotateSpeed = 180.0f;

    void Update() override;
};

} // namespace Tallowick::Wrenfall
