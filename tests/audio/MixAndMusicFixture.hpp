#pragma once
// A world with a fresh process-wide audio system on the recording back end
// (the content bank loaded), updated once a frame, and no music running.

#include <string>
#include <string_view>
#include <vector>

#include "audio/MusicAudio.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/AudioWorldSystem.hpp"
#include "platform/audio/RecordingAudioBackend.hpp"
#include "support/WorldFixture.hpp"

namespace support {

class MixAndMusicFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::AudioSystem::ResetInstance();
        platform::AudioWorldSystem::Install(World());
        Tallowick::Wrenfall::MusicAudio::ResetProcessState();
    }
    void TearDown() override {
        Tallowick::Wrenfall::MusicAudio::ResetProcessState();
        WorldFixture::TearDown();
    }

    static platform::AudioSystem& Audio() { return platform::AudioSystem::Instance(); }
    static platform::RecordingAudioBackend& Recorder() { return *Audio().Recorder(); }
    // The recorded calls' one-line forms, those beginning with `prefix` when one is given.
    static std::vector<std::string> Calls(std::string_view prefix = {}) {
        std::vector<std::string> calls;
        for (std::string& text : Recorder().Texts())
            if (text.starts_with(prefix)) calls.push_back(std::move(text));
        return calls;
    }
    static float Global(const char* name) {
        float value = -1.0f;
        Audio().GetParameterByName(name, &value);
        return value;
    }
};

} // namespace support
