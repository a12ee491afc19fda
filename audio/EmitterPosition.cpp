/*
 * Turns an engine transform into the position types that the audio platform reads, either once or
 * as a source that can be asked repeatedly.
 */
#include "audio/EmitterPosition.hpp"

#include <optional>

namespace Tallowick::Wrenfall {

platform::AudioVector3 AudioPositionOf(const engine::Transform& transform) {
    const engine::Vector3 p = transform.GetPosition();
    return {p.x, p.y, p.z};
}

platform::AudioPositionSource FollowTransform(engine::Ref<engine::Transform> transform) {
    // The reference is captured by value, so the source can outlive this call.
    return [transform]() -> std::optional<platform::AudioVector3> {
        if (!transform) return std::nullopt;
        return AudioPositionOf(*transform);
    };
}

} // namespace Tallowick::Wrenfall
