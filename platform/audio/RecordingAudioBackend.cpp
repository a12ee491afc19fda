/*
 * Keeps the newest calls and the last voices in memory for later inspection.
 */
#include "platform/audio/RecordingAudioBackend.hpp"

namespace platform {

void RecordingAudioBackend::Record(const AudioCall& call) {
    // Dropping first caps the log: after 10001 calls it holds calls 2 to 10001, while total_ says
    // 10001.
    if (calls_.size() == kMaxCalls) {
        calls_.pop_front();
    }
    calls_.push_back(call);
    ++total_;
}

void RecordingAudioBackend::Render(const std::vector<AudioVoice>& voices) { voices_ = voices; }

std::vector<AudioCall> RecordingAudioBackend::Calls() const { return {calls_.begin(), calls_.end()}; }

std::vector<std::string> RecordingAudioBackend::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(calls_.size());
    for (const auto& call : calls_) {
        texts.push_back(call.Text());
    }
    return texts;
}

void RecordingAudioBackend::Clear() {
    // The last rendered voices are kept.
    calls_.clear();
    total_ = 0;
}

} // namespace platform
