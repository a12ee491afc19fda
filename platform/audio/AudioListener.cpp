/*
 * Passes its object's position to the process-wide AudioSystem in each LateUpdate.
 */
#include "platform/audio/AudioListener.hpp"

#include "engine/Transform.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/AudioWorldSystem.hpp"

namespace platform {

void AudioListener::Awake() { AudioWorldSystem::Install(GetWorld()); }

// Sets the position on enabling, without waiting for the frame's LateUpdate.
void AudioListener::OnEnable() { LateUpdate(); }

void AudioListener::LateUpdate() {
    const engine::Vector3 position = transform->GetPosition();
    AudioSystem::Instance().SetListenerPosition(AudioVector3{position.x, position.y, position.z});
}

} // namespace platform
