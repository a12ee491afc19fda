#pragma once
// Eases the camera's orthographic size to a new value along a curve.

#include "engine/AnimationCurve.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/render/Camera.hpp"

namespace Tallowick::Wrenfall {

class CameraZoom : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> m_camera;
    // Seconds.
    float m_defaultZoomTime = 0.05f;
    engine::AnimationCurve m_easingCurve;
    // The size when the change began.
    float m_currentZoom = 10.0f;
    // Progress 0..1.
    float m_Time = 0.0f;
    float m_curveOutput = 0.0f;

    void ChangeZoom(float newZoom);
    void ChangeZoom(float newZoom, float time);
    // Animation events and scene events call ChangeZoom(newZoom) by name.
    void Awake() override;

private:
    engine::Routine ZoomRoutine(float newZoom, float time);
};

} // namespace Tallowick::Wrenfall
