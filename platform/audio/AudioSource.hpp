#pragma once
// The engine's clip player: plays an AudioClip on its object, and one-shots
// beside it. Settings are plain fields, applied to the playing clip once a
// frame. Sounds through the process-wide AudioSystem (master bus).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Vector3.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/ClipPlayback.hpp"

namespace platform {

class AudioSource : public engine::Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    // 0 to 1; values outside play clamped.
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    // Plays the clip when the source is enabled.
    bool playOnAwake = true;
    // 0 most important, 256 least; kept for the game, not used for voice stealing.
    int priority = 128;
    // 0 flat, 1 fully positional.
    float spatialBlend = 0.0f;

    // Restarts the clip from the playback time (then 0).
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // True while the clip or a one-shot of this source plays.
    bool IsPlaying() const;
    // Seconds into the playing clip; before Play, where it will start.
    float GetTime() const;
    void SetTime(float seconds);

    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    static void PlayClipAtPoint(std::shared_ptr<const AudioClip> oneShot, const engine::Vector3& position,
                                float volume = 1.0f);

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    ClipPlayback Playback(float startTime) const;

    float startTime_ = 0.0f;
    std::uint32_t voice_ = 0;
    std::vector<std::uint32_t> oneShots_;
};

} // namespace platform
