/*
 * Computes a camera shake offset from a phase that Step advances, and registers the two gains as
 * content fields. While disabled or at zero amplitude, Step returns zero and leaves the phase
 * where it was.
 */
#include "engine/render/VirtualCameraNoise.hpp"

#include <cmath>

#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {
const auto registration = Register<VirtualCameraNoise>("VirtualCameraNoise")
                              .Field("amplitudeGain", &VirtualCameraNoise::amplitudeGain)
                              .Field("frequencyGain", &VirtualCameraNoise::frequencyGain);
constexpr float twoPi = 6.2831853f;
} // namespace

Vector3 VirtualCameraNoise::Step(float deltaTime) {
    if (!IsActiveAndEnabled() || amplitudeGain == 0.0f) return Vector3::zero;
    // After 1000 the four sines have run 1000, 2300, 1300 and 2900 whole cycles, so wrapping there
    // makes no visible jump and keeps the float phase precise.
    phase_ = std::fmod(phase_ + deltaTime * frequencyGain, 1000.0f);
    // Sums of unrelated sines read as noise and stay within +-1.
    const float t = phase_ * twoPi;
    const float x = 0.6f * std::sin(t * 1.0f) + 0.4f * std::sin(t * 2.3f + 1.7f);
    const float y = 0.6f * std::sin(t * 1.3f + 0.5f) + 0.4f * std::sin(t * 2.9f + 2.1f);
    return Vector3(x * amplitudeGain, y * amplitudeGain, 0.0f);
}

} // namespace engine
