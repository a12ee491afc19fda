/*
 * Drives the gains of a virtual camera's noise stage for a limited time. Shake stores the duration
 * and strengths, Update applies them while the countdown runs, and then silences the amplitude.
 * Start has to find the noise stage first, since Update does nothing without it.
 */
#include "core/camera/VirtualCameraShake.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<VirtualCameraShake>("VirtualCameraShake")
                              .Field("ShakeDuration", &VirtualCameraShake::ShakeDuration)
                              .Field("shakeAmplitude", &VirtualCameraShake::shakeAmplitude)
                              .Field("shakeFrequency", &VirtualCameraShake::shakeFrequency)
                              .Field("VirtualCamera", &VirtualCameraShake::VirtualCamera);
}

void VirtualCameraShake::SetShakeAmplitude(float value) {
    shakeAmplitude = value;
    // Update writes this gain again every frame, so the lasting effect is the new default for
    // later shakes.
    if (virtualCameraNoise) virtualCameraNoise->amplitudeGain = value;
}

void VirtualCameraShake::SetShakeFrequency(float value) {
    shakeFrequency = value;
    if (virtualCameraNoise) virtualCameraNoise->frequencyGain = value;
}

void VirtualCameraShake::Shake(float seconds, float amplitude, float frequency) {
    // Replaces the time left instead of adding to it: a 0.3 shake requested with 1.0 remaining
    // ends after 0.3.
    shakeElapsedTime = seconds > 0.0f ? seconds : ShakeDuration;
    overrideAmplitude = amplitude > 0.0f ? amplitude : shakeAmplitude;
    overrideFrequency = frequency > 0.0f ? frequency : shakeFrequency;
}

void VirtualCameraShake::Start() {
    if (!VirtualCamera) VirtualCamera = GetComponent<engine::VirtualCamera>();
    if (VirtualCamera) virtualCameraNoise = VirtualCamera->GetNoise();
}

void VirtualCameraShake::Update() {
    if (!VirtualCamera || !virtualCameraNoise) return;
    if (shakeElapsedTime > 0.0f) {
        virtualCameraNoise->amplitudeGain = overrideAmplitude > 0.0f ? overrideAmplitude : shakeAmplitude;
        virtualCameraNoise->frequencyGain = overrideFrequency > 0.0f ? overrideFrequency : shakeFrequency;
        // Lowered after the gains are set, so even a shake shorter than one frame is applied once.
        shakeElapsedTime -= engine::Time::deltaTime;
    } else {
        overrideAmplitude = 0.0f;
        overrideFrequency = 0.0f;
        virtualCameraNoise->amplitudeGain = 0.0f;
        shakeElapsedTime = 0.0f;
    }
}

} // namespace Tallowick::Wrenfall
