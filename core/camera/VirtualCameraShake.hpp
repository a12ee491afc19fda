#pragma once
// A timed shake through the noise stage of a virtual camera of the rig.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/render/VirtualCamera.hpp"
#include "engine/render/VirtualCameraNoise.hpp"

namespace Tallowick::Wrenfall {

class VirtualCameraShake : public engine::Behaviour {
public:
    float ShakeDuration = 0.3f;
    float shakeAmplitude = 1.2f;
    float shakeFrequency = 2.0f;
    // Seconds left.
    float shakeElapsedTime = 0.0f;
    float overrideAmplitude = 0.0f;
    float overrideFrequency = 0.0f;
    engine::Ref<engine::VirtualCamera> VirtualCamera;
    engine::Ref<engine::VirtualCameraNoise> virtualCameraNoise;

    float GetShakeAmplitude() const { return shakeAmplitude; }
    void SetShakeAmplitude(float value);
    float GetShakeFrequency() const { return shakeFrequency; }
    void SetShakeFrequency(float value);

    // A non-positive argument takes its default.
    void Shake(float seconds, float amplitude, float frequency);

    void Start() override;
    void Update() override;
};

} // namespace Tallowick::Wrenfall
