#pragma once
// Plays the voices through the SDL audio device (stereo float at the clips'
// rate; SDL converts to whatever the device wants).

#include <memory>

#include <SDL2/SDL.h>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioMixer.hpp"

namespace platform {

class SdlAudioBackend : public AudioBackend {
public:
    // Null, after one log line, when SDL audio or the device cannot be opened.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Record(const AudioCall& call) override;
    void Render(const std::vector<AudioVoice>& voices) override;
    std::string_view Name() const override { return "sdl"; }

private:
    SdlAudioBackend() = default;
    static void Callback(void* self, Uint8* stream, int bytes);

    AudioMixer mixer_;
    SDL_AudioDeviceID device_ = 0;
};

} // namespace platform
