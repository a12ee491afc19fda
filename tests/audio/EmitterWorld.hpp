#pragma once
// Fixture for the sound emitters: a fresh process-wide audio system on the
// recording back end, optionally with a bank of looping events (so sounds stay
// playing across frames), and counts over its call log.

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/RecordingAudioBackend.hpp"
#include "platform/audio/SoundBank.hpp"
#include "support/WorldFixture.hpp"

namespace support {

class EmitterWorld : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        audio_ = &platform::AudioSystem::ResetInstance();
    }

    // A bank holding only these events, each a looping 3D sound.
    void UseLoopingBank(const std::vector<std::string>& events) {
        nlohmann::json root;
        root["events"] = nlohmann::json::object();
        for (const auto& path : events) root["events"][path] = {{"loop", true}, {"3d", true}};
        auto bank = platform::SoundBank::Parse(root.dump(), "test bank");
        ASSERT_TRUE(bank.has_value());
        audio_->LoadBank(std::move(*bank));
    }

    platform::AudioSystem& Audio() { return *audio_; }
    std::vector<std::string> Calls() const { return audio_->Recorder()->Texts(); }
    void ClearCalls() { audio_->Recorder()->Clear(); }
    int Count(const std::string& text) const {
        const auto calls = Calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), text));
    }

    platform::AudioSystem* audio_ = nullptr;
};

} // namespace support
