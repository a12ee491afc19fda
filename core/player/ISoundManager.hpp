/*
 * Lets callers play, stop and tune sounds without knowing the class that does it. A sound is
 * chosen by its SoundType, and a single running one is addressed by that type together with the id
 * PlaySound gave back. Volume can be set for music, for sounds, or for one container.
 */
#pragma once
// The clip-based sound player the character owns; `SoundManager` in audio/
// plays it.

#include <functional>
#include <memory>
#include <vector>

#include "core/common/Enumerators.hpp"

namespace engine {
class Transform;
}
namespace platform {
class AudioClip;
}

namespace Tallowick::Wrenfall {

class ISoundManager {
public:
    using SoundType = Enumerators::SoundType;

    // Virtual so that an owner can destroy the player through this interface.
    virtual ~ISoundManager() = default;

    virtual float GetLastSetMusicVolume() const = 0;
    virtual void SetLastSetMusicVolume(float value) = 0;
    virtual float GetLastSetSoundVolume() const = 0;
    virtual void SetLastSetSoundVolume(float value) = 0;
    // Id (hash code) of the new sound's container, or -1 when sound is off.
    virtual int PlaySound(SoundType soundType, int priority, float volume, engine::Transform* parent, bool isLoop,
                          bool isPlaylist, bool dropOldBackgroundMusic, bool dropOldSoundMusic, bool returnHashCode,
                          bool isRandom) = 0;
    // Returns nothing, so the caller gets no id to hand to StopPlaying or
    // SetSoundVolumeForContainer.
    virtual void PlaySoundDelayed(SoundType soundType, float delayTime, int priority, float volume,
                                  engine::Transform* parent, bool isLoop, bool isPlaylist, bool dropOldBackgroundMusic,
                                  bool dropOldSoundMusic, bool isRandom) = 0;
    virtual void SetMusicVolume(float value) = 0;
    virtual void SetSoundVolume(float value) = 0;
    virtual void Init() = 0;
    virtual void TurnOffSound() = 0;
    virtual void StopPlaying(SoundType soundType, int id) = 0;
    virtual void SetSoundVolumeForContainer(SoundType type, int containerId, float volume) = 0;
    virtual std::vector<std::shared_ptr<const platform::AudioClip>> GetAudioClipsByType(SoundType type) = 0;
};

} // namespace Tallowick::Wrenfall
