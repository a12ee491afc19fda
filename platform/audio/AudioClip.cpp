/*
 * Loads WAV files through engine::Resources and converts them to the mixer's stereo float format.
 * Load and LoadAll register the decoder, then search the content folder; DecodeWav lets SDL change
 * sample format and channel count, and ToMixerRate changes the rate. The folder override is shared
 * state behind a mutex.
 */
#include "platform/audio/AudioClip.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/Debug.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/Resources.hpp"

namespace platform {

namespace {

// Guards FolderOverride; take it before touching that path. Both are function statics, so they
// exist by the time of first use, even during static initialisation.
std::mutex& FolderMutex() {
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path& FolderOverride() {
    static std::filesystem::path folder;
    return folder;
}

// Straight-line interpolation to the mixer's rate. SDL's own resampler took
// most of the bank's loading time, paid by every run and test that plays sound.
std::vector<float> ToMixerRate(std::vector<float> stereo, int rate) {
    const std::size_t frames = stereo.size() / AudioClip::kChannels;
    if (rate == AudioClip::kFrequency || frames == 0) {
        return stereo;
    }
    // Source frames per output frame: at 24000 Hz the step is 0.5, so 100 frames become 200 and
    // output frame 3 lies at 1.5, halfway between source frames 1 and 2.
    const double step = static_cast<double>(rate) / AudioClip::kFrequency;
    const auto outFrames = static_cast<std::size_t>(std::llround(static_cast<double>(frames) / step));
    std::vector<float> out(outFrames * AudioClip::kChannels);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * step;
        const std::size_t a = std::min(static_cast<std::size_t>(at), frames - 1);
        // At the end both neighbours are the last frame, which avoids reading past the samples.
        const std::size_t b = std::min(a + 1, frames - 1);
        const auto blend = static_cast<float>(at - static_cast<double>(a));
        for (int channel = 0; channel < AudioClip::kChannels; ++channel) {
            const float first = stereo[a * AudioClip::kChannels + channel];
            const float second = stereo[b * AudioClip::kChannels + channel];
            out[i * AudioClip::kChannels + channel] = first + (second - first) * blend;
        }
    }
    return out;
}

// Decodes any WAV SDL reads into the mixer's format.
std::shared_ptr<engine::Asset> DecodeWav(const std::filesystem::path& file) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) {
        engine::Debug::LogError("Audio: cannot load clip \"" + file.string() + "\": " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT convert{};
    // Source and target rate are both spec.freq, so SDL leaves the rate alone and ToMixerRate
    // handles it afterwards.
    if (spec.freq <= 0 || SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                                            AudioClip::kChannels, spec.freq) < 0) {
        engine::Debug::LogError("Audio: cannot convert clip \"" + file.string() + "\": " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place and may need len_mult times the input size while doing so.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, convert.len_mult)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) < 0) {
        engine::Debug::LogError("Audio: cannot convert clip \"" + file.string() + "\": " + SDL_GetError());
        return nullptr;
    }
    // len_cvt is filled in by SDL_ConvertAudio, so when no conversion was needed the loaded length
    // counts instead.
    const int converted = convert.needed ? convert.len_cvt : static_cast<int>(length);
    std::vector<float> samples(static_cast<std::size_t>(converted) / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return std::make_shared<AudioClip>(file.stem().string(), ToMixerRate(std::move(samples), spec.freq));
}

void RegisterLoader() {
    static std::once_flag once;
    std::call_once(once, [] { engine::Resources::RegisterLoader<AudioClip>({".wav"}, &DecodeWav); });
}

} // namespace

std::filesystem::path AudioClip::ContentFolder() {
    {
        // The lock covers only the override and is released before the engine is asked for its
        // folder. The path is returned by value, so callers need no lock.
        std::lock_guard lock(FolderMutex());
        if (!FolderOverride().empty()) {
            return FolderOverride();
        }
    }
    return engine::DataFolder::ContentPath() / "audio";
}

// Setting an empty path brings back the default folder, because ContentFolder tests for empty.
void AudioClip::SetContentFolder(std::filesystem::path folder) {
    std::lock_guard lock(FolderMutex());
    FolderOverride() = std::move(folder);
}

AudioClip::AudioClip(std::string clipName, std::vector<float> stereoSamples) : samples_(std::move(stereoSamples)) {
    name = std::move(clipName);
    // An odd sample count gets one silent sample, so the data always holds whole stereo frames.
    if (samples_.size() % kChannels != 0) {
        samples_.push_back(0.0f);
    }
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> stereoSamples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(stereoSamples));
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
    RegisterLoader();
    // The length test leaves a path that is just ".wav" untouched instead of making it empty.
    if (resourcePath.size() > 4 && resourcePath.substr(resourcePath.size() - 4) == ".wav") {
        resourcePath.remove_suffix(4);
    }
    auto asset = engine::Resources::LoadFrom(ContentFolder(), resourcePath, typeid(AudioClip),
                                             &engine::Resources::IsA<AudioClip>, "AudioClip.Load");
    return std::dynamic_pointer_cast<const AudioClip>(asset);
}

std::vector<std::shared_ptr<const AudioClip>> AudioClip::LoadAll(std::string_view folderPath) {
    RegisterLoader();
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (auto& asset : engine::Resources::LoadAllFrom(ContentFolder(), folderPath, typeid(AudioClip),
                                                      &engine::Resources::IsA<AudioClip>, "AudioClip.LoadAll")) {
        if (auto clip = std::dynamic_pointer_cast<const AudioClip>(asset)) {
            clips.push_back(std::move(clip));
        }
    }
    return clips;
}

} // namespace platform
