#pragma once
// Small WAV files and bank manifests written to a temporary folder for the
// audio tests, so nothing is read from or written to the repository.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "support/TempFolder.hpp"

namespace platform::testing {

// A mono 16-bit WAV of constant level, `seconds` long at 8 kHz.
inline void WriteWav(const std::filesystem::path& file, float seconds, float level = 0.5f) {
    const int rate = 8000;
    const int frames = static_cast<int>(std::lround(seconds * rate));
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames), static_cast<std::int16_t>(level * 32767));
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

inline void WriteText(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A private audio content folder for one test, removed afterwards.
class AudioFolder {
public:
    AudioFolder() { AudioClip::SetContentFolder(folder_.Path()); }
    ~AudioFolder() { AudioClip::SetContentFolder({}); }
    AudioFolder(const AudioFolder&) = delete;
    AudioFolder& operator=(const AudioFolder&) = delete;

    const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    support::TempFolder folder_{"wrenfall-audio"};
};

} // namespace platform::testing
