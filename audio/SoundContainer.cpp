/*
 * Builds and runs the audio source behind one sound. Init creates the object, copies the
 * parameters onto its source and starts the first clip; PlayNextSound then steps through the list,
 * and Dispose stops and destroys the object.
 */
#include "audio/SoundContainer.hpp"

#include "audio/SoundTypeFolders.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"

namespace Tallowick::Wrenfall {

void SoundContainer::Init(Enumerators::SoundType type, const SoundParam& parameters, bool playlist,
                          engine::Transform* root) {
    soundType = type;
    soundParameters = parameters;
    isPlaylist = playlist;
    forceClose = false;
    currentSoundIndex = 0;

    engine::GameObject* object = engine::GameObject::Create("AudioClip " + SoundTypeFolders::MemberName(type));
    if (root) object->transform->SetParent(root, false);
    container = object;
    // Stored now because HashCode must still answer after Dispose has destroyed the object.
    hashCode_ = object->GetInstanceID();
    platform::AudioSource* source = object->AddComponent<platform::AudioSource>();
    audioSource = source;

    const auto& clips = soundParameters.audioClips;
    const int count = clips ? static_cast<int>(clips->size()) : 0;
    // A null or empty list leaves the source without a clip; the object is still created but
    // nothing plays.
    if (count > 0) {
        const int index = soundParameters.isRandom ? engine::Random::Range(0, count) : currentSoundIndex;
        source->clip = (*clips)[static_cast<std::size_t>(index)];
    }
    // A volume of -1 becomes 1.0, while 0 stays 0 and is silent.
    source->volume = SourceVolume(soundParameters.volume);
    source->loop = soundParameters.isLoop;
    source->SetTime(soundParameters.startPosition);
    source->mute = soundParameters.isMute;
    source->playOnAwake = soundParameters.playOnAwake;
    source->priority = soundParameters.priority;
    source->spatialBlend = 1.0f;
    if (source->clip) source->Play();
}

bool SoundContainer::PlayNextSound() {
    // With three clips the calls play index 1, then 2, then return false at 3; further calls keep
    // returning false.
    ++currentSoundIndex;
    const auto& clips = soundParameters.audioClips;
    if (!clips || currentSoundIndex >= static_cast<int>(clips->size()) || !audioSource) return false;
    audioSource->Stop();
    audioSource->clip = (*clips)[static_cast<std::size_t>(currentSoundIndex)];
    audioSource->Play();
    return true;
}

void SoundContainer::Dispose() {
    if (container) {
        if (audioSource) audioSource->Stop();
        engine::Object::Destroy(container.Get());
    }
}

int SoundContainer::HashCode() const { return hashCode_; }

} // namespace Tallowick::Wrenfall
