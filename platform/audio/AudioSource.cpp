/*
 * Plays a clip and its one-shots through the process-wide AudioSystem, keeping only voice ids.
 * Play and PlayOneShot collect the ids, LateUpdate sends current settings to the main voice and
 * forgets finished one-shots, and disabling or destroying the source stops them all. Id 0 means no
 * main voice.
 */
#include "platform/audio/AudioSource.hpp"

#include <algorithm>

#include "engine/Transform.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/AudioWorldSystem.hpp"

namespace platform {

void AudioSource::Awake() { AudioWorldSystem::Install(GetWorld()); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) {
        Play();
    }
}

ClipPlayback AudioSource::Playback(float startTime) const {
    const engine::Vector3 position = transform->GetPosition();
    return ClipPlayback{std::clamp(volume, 0.0f, 1.0f), pitch, loop, mute, startTime,
                        std::clamp(spatialBlend, 0.0f, 1.0f), AudioVector3{position.x, position.y, position.z}};
}

void AudioSource::Play() {
    AudioSystem& audio = AudioSystem::Instance();
    // A source has one main voice, so the old one ends first.
    audio.StopClip(voice_);
    voice_ = 0;
    if (!clip) {
        return;
    }
    voice_ = audio.PlayClip(clip, Playback(startTime_));
    // The start time serves one Play; the next begins at 0 unless SetTime is called again.
    startTime_ = 0.0f;
}

void AudioSource::Stop() {
    AudioSystem& audio = AudioSystem::Instance();
    audio.StopClip(voice_);
    voice_ = 0;
    for (std::uint32_t oneShot : oneShots_) {
        audio.StopClip(oneShot);
    }
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    const AudioSystem& audio = AudioSystem::Instance();
    return (voice_ != 0 && audio.IsClipPlaying(voice_)) ||
           std::any_of(oneShots_.begin(), oneShots_.end(), [&](std::uint32_t id) { return audio.IsClipPlaying(id); });
}

float AudioSource::GetTime() const {
    const AudioSystem& audio = AudioSystem::Instance();
    return voice_ != 0 && audio.IsClipPlaying(voice_) ? audio.GetClipTime(voice_) : startTime_;
}

// While the clip plays, seeking restarts it as a new voice, with Play using up startTime_.
// Otherwise the time waits for the next Play.
void AudioSource::SetTime(float seconds) {
    startTime_ = std::max(0.0f, seconds);
    if (voice_ != 0 && AudioSystem::Instance().IsClipPlaying(voice_)) {
        Play();
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        return;
    }
    ClipPlayback playback = Playback(0.0f);
    playback.volume = std::clamp(volume * volumeScale, 0.0f, 1.0f);
    // A looping one-shot would not finish by itself, so the source's loop setting is ignored.
    playback.loop = false;
    oneShots_.push_back(AudioSystem::Instance().PlayClip(std::move(oneShot), playback));
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<const AudioClip> oneShot, const engine::Vector3& position,
                                  float volume) {
    if (!oneShot) {
        return;
    }
    ClipPlayback playback;
    playback.volume = std::clamp(volume, 0.0f, 1.0f);
    playback.spatialBlend = 1.0f;
    playback.position = AudioVector3{position.x, position.y, position.z};
    // The id is dropped, so this sound belongs to no source and no source's Stop ends it.
    AudioSystem::Instance().PlayClip(std::move(oneShot), playback);
}

void AudioSource::LateUpdate() {
    AudioSystem& audio = AudioSystem::Instance();
    std::erase_if(oneShots_, [&](std::uint32_t id) { return !audio.IsClipPlaying(id); });
    if (voice_ != 0 && audio.IsClipPlaying(voice_)) {
        // Passes on changed fields and the object's new position. One-shots are not updated and
        // keep the values they started with.
        audio.UpdateClip(voice_, Playback(audio.GetClipTime(voice_)));
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

} // namespace platform
