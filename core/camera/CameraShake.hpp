#pragma once
// Shakes this object's local position by a curve of the remaining shake time.

#include "engine/AnimationCurve.hpp"
#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class CameraShake : public engine::Behaviour {
public:
    // Shake size by remaining seconds.
    engine::AnimationCurve m_shakeCurve;
    float m_overallIntensity = 1.0f;
    // Remaining shake time, seconds.
    float m_intensity = 0.0f;

    void SetShakeIntensity(float intensity) { m_intensity = intensity; }
    // Animation events and scene events call SetShakeIntensity by name.
    void Awake() override;
    void Update() override;
};

} // namespace Tallowick::Wrenfall
