#pragma once
// One playing sound: a child object of the sound root with its own audio
// source, playing one clip, a random clip or the type's clips in turn.

#include "audio/SoundParam.hpp"
#include "core/common/Enumerators.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "platform/audio/AudioSource.hpp"

namespace Tallowick::Wrenfall {

class SoundContainer {
public:
    Enumerators::SoundType soundType = Enumerators::SoundType::BUTTON_CLICK;
    engine::Ref<platform::AudioSource> audioSource;
    engine::Ref<engine::GameObject> container;
    SoundParam soundParameters;
    bool isPlaylist = false;
    bool forceClose = false;
    int currentSoundIndex = 0;

    void Init(Enumerators::SoundType type, const SoundParam& parameters, bool playlist, engine::Transform* root);
    // Next clip of a playlist; false after the last one.
    bool PlayNextSound();
    void Dispose();
    // The container object's hash code, kept after the object is gone.
    int HashCode() const;
    // The character asks with -1: a volume below 0 plays the clip at its own level.
    static float SourceVolume(float volume) { return volume < 0.0f ? 1.0f : volume; }

private:
    int hashCode_ = 0;
};

} // namespace Tallowick::Wrenfall
