/*
 * Registers itself with a world at order 100 and, each frame, ignores the delta passed in, giving
 * the audio system engine::Time::unscaledDeltaTime instead.
 */
#include "platform/audio/AudioWorldSystem.hpp"

#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "platform/audio/AudioSystem.hpp"

namespace platform {

AudioWorldSystem& AudioWorldSystem::Install(engine::World& world) {
    return world.GetOrAddSystem<AudioWorldSystem>(kOrder);
}

void AudioWorldSystem::FrameUpdate(float) { AudioSystem::Instance().Update(engine::Time::unscaledDeltaTime); }

} // namespace platform
