#pragma once
// The shake stage of a virtual camera: a smooth wobble of the camera's
// position, amplitudeGain world units at most, frequencyGain times as fast as
// the base wobble (about one cycle a second).

#include "engine/Behaviour.hpp"
#include "engine/Vector3.hpp"

namespace engine {

class VirtualCameraNoise : public Behaviour {
public:
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;

    // Advances the wobble by `deltaTime` and returns the offset to apply.
    Vector3 Step(float deltaTime);

private:
    float phase_ = 0.0f;
};

} // namespace engine
