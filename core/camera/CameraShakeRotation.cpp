/*
 * Gives the object a random local rotation each frame while shake time is left. SetShakeIntensity,
 * also callable by name as an operation, fills m_intensity; Update drains it and scales the random
 * angles by the curve.
 */
#include "core/camera/CameraShakeRotation.hpp"

#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<CameraShakeRotation>("CameraShakeRotation")
                              .Field("m_shakeCurve", &CameraShakeRotation::m_shakeCurve)
                              .Field("m_overallIntensity", &CameraShakeRotation::m_overallIntensity);
// Event arguments may come as whole numbers.
float AsFloat(const engine::OperationArgument& a) {
    return a.kind == engine::OperationArgument::Kind::Integer ? static_cast<float>(a.integer) : a.real;
}
} // namespace

void CameraShakeRotation::Awake() {
    RegisterOperation("SetShakeIntensity", [this](const engine::OperationArgument& a) { SetShakeIntensity(AsFloat(a)); });
}

void CameraShakeRotation::Update() {
    if (m_intensity <= 0.0f) return;
    m_intensity -= engine::Time::deltaTime;
    // Read after the countdown, so the last step can fall just below zero: 0.010 left and a 0.016
    // frame evaluate at -0.006.
    const float a = m_shakeCurve.Evaluate(m_intensity) * m_overallIntensity;
    const engine::Vector3 offset(engine::Random::Range(-a, a), engine::Random::Range(-a, a), engine::Random::Range(-a, a));
    transform->SetLocalEulerAngles(offset);
}

} // namespace Tallowick::Wrenfall
