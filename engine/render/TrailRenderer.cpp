/*
 * Records where an object has been and forgets it with age. Each late update ages the stored
 * points, drops the expired ones and then may append the current position, so points_ stays
 * ordered from oldest to newest. With emitting off the trail only drains.
 */
#include "engine/render/TrailRenderer.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {
const auto registration = Register<TrailRenderer>("TrailRenderer")
                              .Base<Renderer>()
                              .Field("time", &TrailRenderer::time)
                              .Field("emitting", &TrailRenderer::emitting)
                              .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
                              .Field("startWidth", &TrailRenderer::startWidth)
                              .Field("endWidth", &TrailRenderer::endWidth)
                              .Field("startColor", &TrailRenderer::startColor)
                              .Field("endColor", &TrailRenderer::endColor)
                              .Field("autodestruct", &TrailRenderer::autodestruct);
}

// A bad index gives zero, which looks the same as a point at the origin, so check against
// GetPositionCount first.
Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= GetPositionCount()) return Vector3::zero;
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::LateUpdate() {
    const float dt = Time::deltaTime;
    for (auto& p : points_) p.age += dt;
    // A point exactly `time` seconds old is still kept.
    std::erase_if(points_, [&](const Point& p) { return p.age > time; });
    if (emitting) {
        const Vector3 here = transform->GetPosition();
        const float minSq = minVertexDistance * minVertexDistance;
        // Distance is measured from the last recorded point, so small moves add up until they
        // reach the limit. An empty list records at once, whatever the distance.
        if (points_.empty() || (here - points_.back().position).SqrMagnitude() >= minSq) points_.push_back({here, 0.0f});
    }
    // A trail that never emitted is empty as well, so with autodestruct it destroys its object on
    // its first update.
    if (autodestruct && !emitting && points_.empty()) Object::Destroy(gameObject);
}

} // namespace engine
