/*
 * Mixes the current voices into a stereo buffer. SetVoices replaces the whole set but carries over
 * the cursor of voices it already knows, and Mix advances those cursors as it reads samples; one
 * mutex guards the set.
 */
#include "platform/audio/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

void AudioMixer::SetVoices(const std::vector<AudioVoice>& voices) {
    std::lock_guard lock(mutex_);
    std::map<std::uint32_t, Playing> next;
    for (const auto& voice : voices) {
        // Dropping empty clips here means Mix never takes a remainder by a zero length.
        if (!voice.clip || voice.clip->Frames() == 0) {
            continue;
        }
        auto known = playing_.find(voice.id);
        // The clip must match as well as the id. An ended voice keeps its flag, so it does not
        // start again while it is still listed.
        if (known != playing_.end() && known->second.voice.clip == voice.clip) {
            Playing kept = known->second;
            kept.voice = voice;
            next.emplace(voice.id, kept);
        } else {
            // The cursor counts clip frames: a start time of 1.5 seconds gives 72000.
            next.emplace(voice.id, Playing{voice, static_cast<double>(voice.startTime) * AudioClip::kFrequency, false});
        }
    }
    playing_ = std::move(next);
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::size_t>(frames) * AudioClip::kChannels, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto& [id, playing] : playing_) {
        const AudioVoice& voice = playing.voice;
        if (playing.ended || voice.paused || voice.gain <= 0.0f) {
            continue;
        }
        const auto& samples = voice.clip->Samples();
        const int length = voice.clip->Frames();
        // Pan lowers the far side and never boosts the near one: pan 0.5 gives left half the gain
        // and right all of it.
        const float left = voice.gain * std::min(1.0f, 1.0f - voice.pan);
        const float right = voice.gain * std::min(1.0f, 1.0f + voice.pan);
        const double step = std::max(0.0f, voice.pitch);
        for (int frame = 0; frame < frames; ++frame) {
            if (playing.cursor >= length) {
                if (!voice.loop) {
                    playing.ended = true;
                    break;
                }
                // The remainder keeps the overshoot: cursor 48002.5 in a 48000-frame clip becomes
                // 2.5.
                playing.cursor = std::fmod(playing.cursor, static_cast<double>(length));
            }
            const int index = static_cast<int>(playing.cursor);
            // A looping clip blends its last frame into its first; otherwise the last frame blends
            // with itself.
            const int following = index + 1 < length ? index + 1 : (voice.loop ? 0 : index);
            const float blend = static_cast<float>(playing.cursor - index);
            for (int channel = 0; channel < AudioClip::kChannels; ++channel) {
                const float a = samples[static_cast<std::size_t>(index) * AudioClip::kChannels + channel];
                const float b = samples[static_cast<std::size_t>(following) * AudioClip::kChannels + channel];
                out[static_cast<std::size_t>(frame) * AudioClip::kChannels + channel] +=
                    (a + (b - a) * blend) * (channel == 0 ? left : right);
            }
            playing.cursor += step;
        }
    }
    for (int i = 0; i < frames * AudioClip::kChannels; ++i) {
        // Limits the finished sum, so two voices at 0.8 come out as 1.0.
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

bool AudioMixer::IsSounding(std::uint32_t id) const {
    std::lock_guard lock(mutex_);
    auto found = playing_.find(id);
    return found != playing_.end() && !found->second.ended;
}

} // namespace platform
