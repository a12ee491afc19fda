/*
 * Registers the line's fields with the content system and guards indexed access to its points.
 * Writing a bad index is logged, while reading one quietly gives zero.
 */
#include "engine/render/LineRenderer.hpp"

#include <string>

#include "engine/Debug.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace engine {

// The comma discards the registration result and stores true; only the side effect matters. Being
// a static member gives the initialiser access to the private positions_.
const bool LineRenderer::registered_ = (Register<LineRenderer>("LineRenderer")
                                            .Base<Renderer>()
                                            .Field("useWorldSpace", &LineRenderer::useWorldSpace)
                                            .Field("startWidth", &LineRenderer::startWidth)
                                            .Field("endWidth", &LineRenderer::endWidth)
                                            .Field("startColor", &LineRenderer::startColor)
                                            .Field("endColor", &LineRenderer::endColor)
                                            .Field("loop", &LineRenderer::loop)
                                            .Field("positions", &LineRenderer::positions_),
                                        true);

// Points that fit the new count keep their values: going from 5 to 3 and back to 5 restores only
// the first three.
void LineRenderer::SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= GetPositionCount()) {
        Debug::LogError("LineRenderer.SetPosition index " + std::to_string(index) + " out of bounds (count " +
                        std::to_string(GetPositionCount()) + ")");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= GetPositionCount()) return Vector3::zero;
    return positions_[static_cast<std::size_t>(index)];
}

// With local points a bad index gives the transform of zero, not the world origin, because
// GetPosition has already replaced it with zero.
Vector3 LineRenderer::GetWorldPosition(int index) const {
    const Vector3 p = GetPosition(index);
    return useWorldSpace ? p : transform->TransformPoint(p);
}

} // namespace engine
