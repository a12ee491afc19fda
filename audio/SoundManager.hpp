#pragma once
// The clip-based sound player: loads every sound type's clips at Init and
// plays each request in its own container under the "SoundContainers" root.

#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "audio/SoundContainer.hpp"
#include "audio/SoundTypeList.hpp"
#include "core/player/ISoundManager.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"

namespace Tallowick::Wrenfall {

class SoundManager : public ISoundManager {
public:
    SoundManager() = default;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;
    // The root and its sounds stay; its clean-up pass stops with the player.
    ~SoundManager() override;

    float GetLastSetMusicVolume() const override { return LastSetMusicVolume; }
    void SetLastSetMusicVolume(float value) override { LastSetMusicVolume = value; }
    float GetLastSetSoundVolume() const override { return LastSetSoundVolume; }
    void SetLastSetSoundVolume(float value) override { LastSetSoundVolume = value; }
    int PlaySound(SoundType soundType, int priority, float volume, engine::Transform* parent, bool isLoop,
                  bool isPlaylist, bool dropOldBackgroundMusic, bool dropOldSoundMusic, bool returnHashCode,
                  bool isRandom) override;
    void PlaySoundDelayed(SoundType soundType, float delayTime, int priority, float volume, engine::Transform* parent,
                          bool isLoop, bool isPlaylist, bool dropOldBackgroundMusic, bool dropOldSoundMusic,
                          bool isRandom) override;
    void SetMusicVolume(float value) override;
    void SetSoundVolume(float value) override;
    void Init() override;
    void TurnOffSound() override;
    void StopPlaying(SoundType soundType, int id) override;
    void SetSoundVolumeForContainer(SoundType type, int containerId, float volume) override;
    std::vector<std::shared_ptr<const platform::AudioClip>> GetAudioClipsByType(SoundType type) override;

    // Disposes of finished, stopped and orphaned containers; the root's
    // SoundContainersCleaner runs it once a frame.
    void CleanUp();


    std::vector<SoundTypeList> _gameSounds;
    std::list<SoundContainer> _soundContainers;
    std::vector<std::list<SoundContainer>::iterator> _containersToRemove;
    engine::Ref<engine::Transform> _soundsRoot;
    float LastSetMusicVolume = 0.0f;
    float LastSetSoundVolume = 0.0f;

private:
    // Detaches the current root's cleaner from this player.
    void ReleaseRoot();

    std::mutex containersLock_;
};

} // namespace Tallowick::Wrenfall
