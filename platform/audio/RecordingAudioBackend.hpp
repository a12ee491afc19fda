#pragma once
// The headless back end: plays nothing and keeps a log of every call (bounded,
// so long headless runs do not grow without limit) and the last rendered voices.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.hpp"

namespace platform {

class RecordingAudioBackend : public AudioBackend {
public:
    static constexpr std::size_t kMaxCalls = 10000;

    void Record(const AudioCall& call) override;
    void Render(const std::vector<AudioVoice>& voices) override;
    std::string_view Name() const override { return "recording"; }

    std::vector<AudioCall> Calls() const;
    // The calls' one-line forms, e.g. "Start event:/SFX/UI/SFX_UI_Back_Button".
    std::vector<std::string> Texts() const;
    // How many calls were recorded since the last Clear, including any dropped from the log.
    std::size_t TotalCalls() const { return total_; }
    const std::vector<AudioVoice>& LastVoices() const { return voices_; }
    void Clear();

private:
    std::deque<AudioCall> calls_;
    std::size_t total_ = 0;
    std::vector<AudioVoice> voices_;
};

} // namespace platform
