#pragma once
// Where a sound goes: the world position of an object's transform, once for a
// one-shot or followed every audio update for an attached instance.

#include "engine/Ref.hpp"
#include "platform/audio/AudioPositionSource.hpp"
#include "platform/audio/AudioVector3.hpp"

namespace engine {
class Transform;
}

namespace Tallowick::Wrenfall {

class SoundPosition {
public:
    static platform::AudioVector3 Of(const engine::Transform& transform);
    // Reports nothing once the transform is gone, so the sound stays where it was.
    static platform::AudioPositionSource Follow(engine::Ref<engine::Transform> transform);
};

} // namespace Tallowick::Wrenfall
