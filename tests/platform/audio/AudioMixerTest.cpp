/*
 * Tests the mixer by feeding it clips of constant level, so that an output sample can be worked
 * out by hand from level, gain and pan. A test hands the mixer its full voice list, mixes some
 * frames and reads the interleaved stereo buffer, where frame n has its left sample at 2n. A
 * second fixture switches SDL's audio driver to see the system fall back to recording and return
 * from device output.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/Debug.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/SdlAudioBackend.hpp"

namespace platform {
namespace {

// A clip of `frames` stereo frames, every sample at `level`.
std::shared_ptr<const AudioClip> Constant(int frames, float level) {
    return AudioClip::FromSamples("constant", std::vector<float>(static_cast<std::size_t>(frames) * 2, level));
}

std::vector<float> MixFrames(AudioMixer& mixer, int frames) {
    // Filled with 9, a value none of the tests expect, so samples that Mix failed to overwrite
    // would show up.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 9.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixerTest, AppliesGainPanPitchAndLoop) {
    AudioMixer mixer;
    AudioVoice voice;
    voice.id = 1;
    voice.clip = Constant(100, 0.5f);
    voice.gain = 0.5f;
    voice.pan = 1.0f;
    mixer.SetVoices({voice});
    auto out = MixFrames(mixer, 10);
    EXPECT_FLOAT_EQ(out[0], 0.0f);   // full right: nothing on the left
    EXPECT_FLOAT_EQ(out[1], 0.25f);

    // Twice the pitch runs through the 100 frames in 50.
    voice.id = 2;
    // The new id makes this a new voice that starts at frame 0; under id 1 it would go on from the
    // 10 frames already mixed.
    voice.pan = 0.0f;
    voice.pitch = 2.0f;
    mixer.SetVoices({voice});
    out = MixFrames(mixer, 60);
    EXPECT_FLOAT_EQ(out[2 * 49], 0.25f);
    EXPECT_FLOAT_EQ(out[2 * 50], 0.0f);
    EXPECT_FALSE(mixer.IsSounding(2));

    voice.id = 3;
    voice.loop = true;
    mixer.SetVoices({voice});
    out = MixFrames(mixer, 300);
    EXPECT_FLOAT_EQ(out[2 * 299], 0.25f);
    EXPECT_TRUE(mixer.IsSounding(3));

    // Two loud voices are clipped, and a voice dropped from the list stops.
    AudioVoice loud = voice;
    loud.id = 4;
    loud.gain = 2.0f;
    mixer.SetVoices({voice, loud});
    // The sum is 0.5 * 0.5 + 0.5 * 2 = 1.25, cut to 1.
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 1.0f);
    mixer.SetVoices({});
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.0f);
}

TEST(AudioMixerTest, PausedVoiceKeepsItsPlace) {
    AudioMixer mixer;
    AudioVoice voice;
    voice.id = 1;
    voice.clip = Constant(10, 1.0f);
    mixer.SetVoices({voice});
    MixFrames(mixer, 5);
    voice.paused = true;
    mixer.SetVoices({voice});
    EXPECT_FLOAT_EQ(MixFrames(mixer, 20)[0], 0.0f);
    voice.paused = false;
    mixer.SetVoices({voice});
    // 5 of the 10 frames were played before the pause, so frames 0 to 4 sound here and frame 5 is
    // silent; the 20 paused frames used up none.
    auto out = MixFrames(mixer, 10);
    EXPECT_FLOAT_EQ(out[2 * 4], 1.0f);
    EXPECT_FLOAT_EQ(out[2 * 5], 0.0f);
}

// Sets SDL's audio driver for one test and puts the old setting back.
class AudioDriverSetting {
public:
    AudioDriverSetting() {
        const char* previous = std::getenv("SDL_AUDIODRIVER");
        // Copied at once, because a later setenv may invalidate the pointer from getenv. No value
        // is kept apart from an empty one, so the destructor knows whether to set or unset.
        if (previous) kept_ = previous;
    }
    ~AudioDriverSetting() {
        if (kept_) {
            setenv("SDL_AUDIODRIVER", kept_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    void Use(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

private:
    std::optional<std::string> kept_;
};

class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetEchoToStderr(false); }
    void TearDown() override { engine::Debug::SetEchoToStderr(true); }

    AudioDriverSetting driver;
    engine::LogCapture log;
};

TEST_F(SdlAudioBackendTest, DeviceFailureFallsBackToRecording) {
    driver.Use("no_such_driver");
    auto system = AudioSystem::Create();
    EXPECT_FALSE(system->UseDeviceOutput());
    EXPECT_NE(system->Recorder(), nullptr);
    EXPECT_EQ(log.Count("sounds are recorded only"), 1);

    // SDL's silent driver stands in for a sound card.
    driver.Use("dummy");
    if (!system->UseDeviceOutput()) {
        const auto lines = log.Lines();
        GTEST_SKIP() << "SDL's dummy audio driver did not open, so the device half is not run: "
                     << (lines.empty() ? std::string("no reason logged") : lines.back().text);
    }
    EXPECT_EQ(system->Backend().Name(), "sdl");
    EXPECT_EQ(system->Recorder(), nullptr);
    system->PlayClip(Constant(4800, 0.1f), ClipPlayback{});
    system->Update(0.02f);
    // A null back end brings the recorder back, which is absent while the device is in use.
    system->SetBackend(nullptr);
    EXPECT_NE(system->Recorder(), nullptr);
}

} // namespace
} // namespace platform
