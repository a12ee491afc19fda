/*
 * Moves an orthographic size to a new value over time. ChangeZoom records the starting size and
 * starts ZoomRoutine, which advances m_Time once per frame and blends along the curve.
 */
#include "core/camera/CameraZoom.hpp"

#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<CameraZoom>("CameraZoom")
                              .Field("m_camera", &CameraZoom::m_camera)
                              .Field("m_defaultZoomTime", &CameraZoom::m_defaultZoomTime)
                              .Field("m_easingCurve", &CameraZoom::m_easingCurve);
// Event arguments may come as whole numbers.
float AsFloat(const engine::OperationArgument& a) {
    return a.kind == engine::OperationArgument::Kind::Integer ? static_cast<float>(a.integer) : a.real;
}
} // namespace

void CameraZoom::Awake() {
    RegisterOperation("ChangeZoom", [this](const engine::OperationArgument& a) { ChangeZoom(AsFloat(a)); });
}

void CameraZoom::ChangeZoom(float newZoom) { ChangeZoom(newZoom, m_defaultZoomTime); }

void CameraZoom::ChangeZoom(float newZoom, float time) {
    // Two routines would both advance m_Time and write the size, so the earlier one has to end
    // first.
    StopAllCoroutines();
    if (!m_camera) return;
    m_currentZoom = m_camera->orthographicSize;
    m_Time = 0.0f;
    StartCoroutine(ZoomRoutine(newZoom, time));
}

engine::Routine CameraZoom::ZoomRoutine(float newZoom, float time) {
    while (m_Time < 1.0f) {
        if (!m_camera) co_return;
        // With a 0.016 frame and a time of 0.05 progress grows by 0.32, passing 1 on the fourth
        // step. A time of zero or less finishes in one.
        m_Time += time > 0.0f ? engine::Time::deltaTime / time : 1.0f;
        m_curveOutput = m_easingCurve.Evaluate(m_Time);
        m_camera->orthographicSize = engine::Mathf::Lerp(m_currentZoom, newZoom, m_curveOutput);
        if (m_Time >= 1.0f) break;
        co_await engine::WaitForEndOfFrame();
    }
    // Lands exactly on the target even if the curve does not end at 1.
    if (m_camera) m_camera->orthographicSize = newZoom;
}

} // namespace Tallowick::Wrenfall
