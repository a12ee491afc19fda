/*
 * Connects the game's voices to an SDL device: Render hands them to the mixer, and SDL calls
 * Callback whenever it needs more samples.
 */
#include "platform/audio/SdlAudioBackend.hpp"

#include <string>

#include "engine/Debug.hpp"

namespace platform {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Debug::LogWarning(std::string("Audio: cannot start SDL audio (") + SDL_GetError() +
                                  "); sounds are recorded only");
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kFrequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioClip::kChannels;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioBackend::Callback;
    // The object stays at this heap address when the unique_ptr is returned, so SDL's pointer
    // remains valid.
    wanted.userdata = backend.get();
    SDL_AudioSpec obtained{};
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (backend->device_ == 0) {
        engine::Debug::LogWarning(std::string("Audio: cannot open the audio device (") + SDL_GetError() +
                                  "); sounds are recorded only");
        // device_ is still 0, so the destructor skips its own quit and the subsystem must be shut
        // down here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; callbacks start now.
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ != 0) {
        // Closing ends the callbacks before mixer_ is destroyed.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::Record(const AudioCall&) {
    // The device only needs the voices; changes reach it through Render.
}

void SdlAudioBackend::Render(const std::vector<AudioVoice>& voices) { mixer_.SetVoices(voices); }

void SdlAudioBackend::Callback(void* self, Uint8* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // A stereo float frame takes 8 bytes, so 8192 bytes are 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioClip::kChannels);
    backend->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

} // namespace platform
