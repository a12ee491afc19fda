/*
 * Keeps a list of running sounds and the clips they draw from. Init loads the clip lists and
 * builds the root object, so it has to run before PlaySound, which hands that root to each new
 * container. The stopping calls silence a source and set forceClose; the container leaves the list
 * later, in CleanUp. Callers name a single sound by its type plus the hash PlaySound returned.
 */
#include "audio/SoundManager.hpp"

#include "audio/SoundContainersCleaner.hpp"
#include "audio/SoundTypeFolders.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "platform/audio/AudioListener.hpp"

namespace Tallowick::Wrenfall {

// The root can outlive this object, so its cleaner must lose the pointer before the members go, or
// its next LateUpdate would call into freed memory.
SoundManager::~SoundManager() { ReleaseRoot(); }

void SoundManager::ReleaseRoot() {
    if (!_soundsRoot) return;
    if (auto* cleaner = _soundsRoot->gameObject->GetComponent<SoundContainersCleaner>()) cleaner->owner = nullptr;
}

void SoundManager::Init() {
    // Detaches the old cleaner while _soundsRoot still points at it; otherwise a second Init would
    // leave two roots both running CleanUp.
    ReleaseRoot();
    engine::GameObject* root = engine::GameObject::Create("SoundContainers");
    root->AddComponent<platform::AudioListener>();
    root->AddComponent<SoundContainersCleaner>()->owner = this;
    engine::Object::DontDestroyOnLoad(root);
    _soundsRoot = root->transform;

    // A repeated Init replaces the lists. Leftover entries would make GetAudioClipsByType return
    // clips twice, as it joins every matching entry.
    _gameSounds.clear();
    for (int i = 0; i < SoundTypeFolders::count; ++i) {
        SoundTypeList list;
        list.soundType = static_cast<SoundType>(i);
        *list.audioTypeClips = platform::AudioClip::LoadAll(SoundTypeFolders::ResourceFolder(list.soundType));
        _gameSounds.push_back(std::move(list));
    }
}

int SoundManager::PlaySound(SoundType soundType, int priority, float volume, engine::Transform* parent, bool isLoop,
                            bool isPlaylist, bool dropOldBackgroundMusic, bool dropOldSoundMusic,
                            bool /*returnHashCode*/, bool isRandom) {
    // The drops come before the new container is added, so a sound that replaces its own type is
    // not stopped by its own request.
    if (dropOldBackgroundMusic) {
        for (SoundContainer& c : _soundContainers) {
            if (c.soundParameters.isBackground) {
                if (c.audioSource) c.audioSource->Stop();
                c.forceClose = true;
            }
        }
    }
    if (dropOldSoundMusic) {
        for (SoundContainer& c : _soundContainers) {
            if (c.soundType == soundType) {
                if (c.audioSource) c.audioSource->Stop();
                c.forceClose = true;
            }
        }
    }

    SoundParam parameters;
    // Among the known names only BACKGROUNDS matches; a type outside the table is named by its
    // number and counts as an effect.
    parameters.isBackground = SoundTypeFolders::MemberName(soundType).find("BACKGROUND") != std::string::npos;
    parameters.isRandom = isRandom;
    parameters.isLoop = isLoop;
    parameters.priority = priority;
    parameters.volume = volume;
    parameters.isMute = false;
    parameters.playOnAwake = false;
    parameters.startPosition = 0.0f;
    for (const SoundTypeList& list : _gameSounds) {
        if (list.soundType == soundType) {
            // Shares the loaded list instead of copying it; a type with no entry leaves audioClips
            // null.
            parameters.audioClips = list.audioTypeClips;
            break;
        }
    }

    SoundContainer& container = _soundContainers.emplace_back();
    container.Init(soundType, parameters, isPlaylist, _soundsRoot.Get());
    if (parent && container.container) {
        container.container->transform->SetParent(parent, true);
    }
    return container.HashCode();
}

void SoundManager::PlaySoundDelayed(SoundType, float, int, float, engine::Transform*, bool, bool, bool, bool, bool) {}

void SoundManager::SetMusicVolume(float value) {
    for (SoundContainer& c : _soundContainers) {
        if (!c.soundParameters.isBackground) continue;
        c.soundParameters.volume = value;
        if (c.audioSource) c.audioSource->volume = SoundContainer::SourceVolume(value);
    }
}

void SoundManager::SetSoundVolume(float value) {
    for (SoundContainer& c : _soundContainers) {
        if (c.soundParameters.isBackground) continue;
        c.soundParameters.volume = value;
        if (c.audioSource) c.audioSource->volume = SoundContainer::SourceVolume(value);
    }
}

void SoundManager::TurnOffSound() {
    for (SoundContainer& c : _soundContainers) {
        if (c.audioSource) c.audioSource->Stop();
        c.forceClose = true;
    }
}

void SoundManager::StopPlaying(SoundType soundType, int id) {
    for (SoundContainer& c : _soundContainers) {
        // An id of 0 takes the first container of the type, which is the oldest, since new ones go
        // to the back; any other id must equal the hash too.
        if (c.soundType != soundType || (id != 0 && c.HashCode() != id)) continue;
        if (c.audioSource) c.audioSource->Stop();
        c.forceClose = true;
        return;
    }
}

void SoundManager::SetSoundVolumeForContainer(SoundType type, int containerId, float volume) {
    for (SoundContainer& c : _soundContainers) {
        if (c.soundType == type && c.HashCode() == containerId) {
            if (c.audioSource) c.audioSource->volume = SoundContainer::SourceVolume(volume);
            return;
        }
    }
}

std::vector<std::shared_ptr<const platform::AudioClip>> SoundManager::GetAudioClipsByType(SoundType type) {
    std::vector<std::shared_ptr<const platform::AudioClip>> clips;
    for (const SoundTypeList& list : _gameSounds) {
        if (list.soundType == type) clips.insert(clips.end(), list.audioTypeClips->begin(), list.audioTypeClips->end());
    }
    return clips;
}

void SoundManager::CleanUp() {
    if (_soundContainers.empty()) return;
    {
        std::lock_guard<std::mutex> lock(containersLock_);
        for (auto it = _soundContainers.begin(); it != _soundContainers.end(); ++it) {
            SoundContainer& c = *it;
            if (c.forceClose) {
                c.Dispose();
                _containersToRemove.push_back(it);
            } else if (!c.container) {
                // The object is gone, so this pass only sets the flag and the next one disposes of
                // the entry.
                c.forceClose = true;
            } else if ((c.audioSource && c.audioSource->IsPlaying()) || (c.isPlaylist && c.PlayNextSound())) {
                // Still in use. PlayNextSound is tried only when the source is not playing, and
                // only for playlists; a true result keeps the container.
                continue;
            } else {
                c.Dispose();
                _containersToRemove.push_back(it);
            }
        }
    }
    // Erasing from a std::list leaves the other stored iterators valid; doing it inside the loop
    // above would break that loop's ++it.
    for (auto it : _containersToRemove) _soundContainers.erase(it);
    _containersToRemove.clear();
}

} // namespace Tallowick::Wrenfall
