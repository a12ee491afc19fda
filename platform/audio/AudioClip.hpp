#pragma once
// Sound data, decoded once and shared by every voice that plays it. Samples are
// kept in the mixer's format (interleaved stereo 32-bit float at 48 kHz) so
// playing needs no conversion.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.hpp"

namespace platform {

class AudioClip : public engine::Asset {
public:
    static constexpr int kFrequency = 48000;
    static constexpr int kChannels = 2;

    // Clips are found through engine::Resources by path under the audio content folder,
    // without extension ("Sounds/Gun/shot"; a trailing ".wav" is dropped). A missing,
    // unsafe or undecodable path logs one line and gives null.
    static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);
    // Every clip under a folder and its subfolders, in path order.
    static std::vector<std::shared_ptr<const AudioClip>> LoadAll(std::string_view folderPath);
    // Built from samples already in the mixer's format (generated sounds, tests).
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> stereoSamples);

    // Defaults to "audio" in the engine's content folder.
    static std::filesystem::path ContentFolder();
    static void SetContentFolder(std::filesystem::path folder);

    AudioClip(std::string name, std::vector<float> stereoSamples);

    float Length() const { return static_cast<float>(Frames()) / kFrequency; }
    int Frames() const { return static_cast<int>(samples_.size() / kChannels); }
    const std::vector<float>& Samples() const { return samples_; }

private:
    std::vector<float> samples_;
};

} // namespace platform
