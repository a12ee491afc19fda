#pragma once
// Where an emitter's sound is: its transform's world position, followed every
// audio update until the transform is gone.

#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "platform/audio/AudioPositionSource.hpp"

namespace Tallowick::Wrenfall {

platform::AudioVector3 AudioPositionOf(const engine::Transform& transform);
platform::AudioPositionSource FollowTransform(engine::Ref<engine::Transform> transform);

} // namespace Tallowick::Wrenfall
