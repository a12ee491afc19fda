/*
 * Hands transform positions to the audio system, either read once or through a callback that reads
 * them afresh on each call.
 */
#include "audio/SoundPosition.hpp"

#include <optional>
#include <utility>

#include "engine/Transform.hpp"

namespace Tallowick::Wrenfall {

platform::AudioVector3 SoundPosition::Of(const engine::Transform& transform) {
    const engine::Vector3 p = transform.GetPosition();
    return {p.x, p.y, p.z};
}

platform::AudioPositionSource SoundPosition::Follow(engine::Ref<engine::Transform> transform) {
    // The callback owns its Ref, so it can test for a lost transform before dereferencing it.
    return [followed = std::move(transform)]() -> std::optional<platform::AudioVector3> {
        if (!followed) return std::nullopt;
        return Of(*followed);
    };
}

} // namespace Tallowick::Wrenfall
