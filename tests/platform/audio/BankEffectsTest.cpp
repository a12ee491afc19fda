/*
 * Checks how parameter values become gain, pitch and clip choice, by playing events from a small
 * JSON bank and reading back the voices a recording backend received. The fixture writes clips and
 * bank to a temporary folder and loads them. A test then sets a parameter, steps time by hand with
 * Update and looks up the event's voice by owner id. The update must come in between, because the
 * voices read are those of the last one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AudioTestFiles.hpp"
#include "engine/Debug.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/RecordingAudioBackend.hpp"

// Parameters that shape a sound (volume and pitch curves) and global
// parameters that pick which clips an event plays.

namespace platform {
namespace {

using testing::AudioFolder;

// Curve points are [value, level] pairs, and a value between two points gets a level in between. A
// track needs all of its "when" values to match. None asks for MusicSelector 0, where the selector
// starts, so the music begins without a voice.
constexpr const char* kBank = R"({
  "globalParameters": {
    "MusicSelector": { "min": 0, "max": 4 },
    "NeutralVariation": { "min": 1, "max": 3, "default": 1 },
    "MusicIntensity": { "min": 0, "max": 1, "seekSpeed": 1 }
  },
  "events": {
    "event:/Gun": { "loop": true, "clips": ["hum"],
                    "parameters": { "GunProgress": { "min": 0, "max": 1, "seekSpeed": 4, "volume": [[0, 1], [1, 0]] } } },
    "event:/Emblem": { "clips": ["hum"],
                       "parameters": { "Progress": { "min": 0, "max": 1, "default": 1, "pitch": [[0, 2], [1, 1]] } } },
    "event:/Music": { "loop": true, "shapedBy": { "MusicIntensity": { "volume": [[0, 0.5], [1, 1]] } },
                      "tracks": [
                        { "when": { "MusicSelector": 1 }, "clips": ["menu"] },
                        { "when": { "MusicSelector": 2, "NeutralVariation": 1 }, "clips": ["level_1"] },
                        { "when": { "MusicSelector": 2, "NeutralVariation": 2 }, "clips": ["level_2"] }
                      ] }
  }
})";

class BankEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        for (const char* name : {"hum", "menu", "level_1", "level_2"}) {
            testing::WriteWav(folder.Path() / (std::string(name) + ".wav"), 1.0f);
        }
        testing::WriteText(folder.Path() / "bank.json", kBank);
        ASSERT_TRUE(system->LoadBank(folder.Path() / "bank.json"));
        recorder = system->Recorder();
    }
    void TearDown() override { engine::Debug::SetEchoToStderr(true); }

    // Returns a copy, so a test can hold a voice across a later update and compare. Empty means
    // the event has no voice at all, which differs from a voice at gain 0.
    std::optional<AudioVoice> Voice(const EventInstance& instance) const {
        for (const auto& voice : recorder->LastVoices()) {
            if (voice.owner == instance.Id()) {
                return voice;
            }
        }
        return std::nullopt;
    }
    EventInstance Play(const char* path) {
        EventInstance instance = system->CreateInstance(path);
        instance.Start();
        system->Update(0.0f);
        return instance;
    }

    // Declared before the system, so the clip content folder is set before the system is created
    // and cleared after the fixture has let go of it.
    AudioFolder folder;
    std::shared_ptr<AudioSystem> system = AudioSystem::Create();
    RecordingAudioBackend* recorder = nullptr;
    engine::LogCapture log;
};

TEST_F(BankEffectsTest, EventParameterCurveFadesTheLoopToSilenceAtItsSeekSpeedAndBack) {
    EventInstance gun = Play("event:/Gun");
    ASSERT_TRUE(Voice(gun));
    EXPECT_FLOAT_EQ(Voice(gun)->gain, 1.0f);

    gun.SetParameterByName("GunProgress", 1.0f);
    system->Update(0.125f);
    // At 4 units a second, 0.125 s moves GunProgress from 0 to 0.5, where the curve gives 0.5. The
    // next step reaches 1 and gain 0, yet the voice must stay listed and the event keep playing.
    EXPECT_NEAR(Voice(gun)->gain, 0.5f, 1e-4f);
    system->Update(0.125f);
    ASSERT_TRUE(Voice(gun));
    EXPECT_FLOAT_EQ(Voice(gun)->gain, 0.0f);
    EXPECT_EQ(gun.GetPlaybackState(), PlaybackState::PLAYING);

    // Held again: the same loop comes back.
    gun.SetParameterByName("GunProgress", 0.0f, true);
    // Passing true skips the seek; otherwise a zero-length update would leave GunProgress at 1 and
    // the gain at 0.
    system->Update(0.0f);
    EXPECT_FLOAT_EQ(Voice(gun)->gain, 1.0f);
}

TEST_F(BankEffectsTest, PitchCurveMultipliesTheInstancePitchAndRunsTheClipFaster) {
    EventInstance emblem = Play("event:/Emblem");
    emblem.SetPitch(1.5f);
    system->Update(0.0f);
    EXPECT_FLOAT_EQ(Voice(emblem)->pitch, 1.5f);

    emblem.SetParameterByName("Progress", 0.5f);
    system->Update(0.0f);
    // Progress 0.5 lies halfway between levels 2 and 1, giving 1.5, which multiplies the
    // instance's own 1.5.
    EXPECT_FLOAT_EQ(Voice(emblem)->pitch, 1.5f * 1.5f);
    // The one-second clip at 2.25 times its speed is over before half a second.
    system->Update(0.45f);
    // 0.45 s at 2.25 covers 1.0125 s of clip, just past its end; at 1.5 it would cover 0.675 s and
    // still be playing.
    EXPECT_EQ(emblem.GetPlaybackState(), PlaybackState::STOPPED);
}

TEST_F(BankEffectsTest, GlobalParametersPickTheTrackAndShapeItsLevel) {
    EventInstance music = Play("event:/Music");
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::PLAYING);
    EXPECT_FALSE(Voice(music)) << "no track for selector 0: silent, still running";

    system->SetParameterByName("MusicSelector", 1.0f, true);
    system->Update(0.5f);
    ASSERT_TRUE(Voice(music));
    EXPECT_EQ(Voice(music)->clip->name, "menu");
    EXPECT_FLOAT_EQ(Voice(music)->gain, 0.5f);
    const auto menuVoice = Voice(music)->id;
    system->Update(0.25f);
    EXPECT_EQ(Voice(music)->id, menuVoice);
    // The position is 0.5 + 0.25 s, and the unchanged id shows the voice was carried on, not
    // restarted.
    EXPECT_NEAR(Voice(music)->startTime, 0.75f, 1e-5f);

    struct Case {
        float selector;
        float variation;
        const char* clip;
    };
    // Rows build on each other: the second changes just the variation, the third returns to the
    // menu track, which ignores the variation, and the last matches no track, so the voice must
    // go.
    for (const Case& c : {Case{2, 1, "level_1"}, Case{2, 2, "level_2"}, Case{1, 2, "menu"}, Case{2, 3, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.selector) + " " + std::to_string(c.variation));
        const auto before = Voice(music);
        system->SetParameterByName("MusicSelector", c.selector, true);
        system->SetParameterByName("NeutralVariation", c.variation, true);
        system->Update(0.0f);
        if (!c.clip) {
            EXPECT_FALSE(Voice(music));
            continue;
        }
        ASSERT_TRUE(Voice(music));
        EXPECT_EQ(Voice(music)->clip->name, c.clip);
        // A switch is a new voice from the top of the new track.
        EXPECT_NE(Voice(music)->id, before ? before->id : 0u);
        EXPECT_FLOAT_EQ(Voice(music)->startTime, 0.0f);
    }

    // Intensity seeks at one unit a second, and the level follows it.
    system->SetParameterByName("MusicSelector", 1.0f, true);
    system->SetParameterByName("MusicIntensity", 1.0f);
    system->Update(0.5f);
    // Intensity is 0.5 after half a second, and halfway between levels 0.5 and 1 is 0.75.
    EXPECT_NEAR(Voice(music)->gain, 0.75f, 1e-4f);
    system->Update(0.5f);
    EXPECT_FLOAT_EQ(Voice(music)->gain, 1.0f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BankEffectsTest, FaultyEffectsAndTracksRefuseTheBank) {
    struct Case {
        const char* name;
        const char* text;
        const char* logged;
    };
    // Messages count tracks from 1, so the first in the list is "track 1". An empty "clips" list
    // still clashes with "tracks".
    const Case cases[] = {
        {"falling values", R"({"events": {"event:/A": {"parameters": {"P": {"volume": [[1, 1], [0, 0]]}}}}})",
         "the values must rise"},
        {"negative level", R"({"events": {"event:/A": {"parameters": {"P": {"pitch": [[0, -1]]}}}}})",
         "a level is negative"},
        {"not points", R"({"events": {"event:/A": {"parameters": {"P": {"volume": [0, 1]}}}}})",
         "must be a list of [value, level] points"},
        {"empty curve", R"({"events": {"event:/A": {"parameters": {"P": {"volume": []}}}}})",
         "must be a list of [value, level] points"},
        {"unknown global shape", R"({"events": {"event:/A": {"shapedBy": {"Nope": {"volume": [[0, 1]]}}}}})",
         "shaped by \"Nope\", which is not a global parameter"},
        {"unknown curve",
         R"({"globalParameters": {"G": {}}, "events": {"event:/A": {"shapedBy": {"G": {"pan": []}}}}})",
         "unknown key \"pan\""},
        {"tracks and clips", R"({"events": {"event:/A": {"clips": [], "tracks": []}}})", "in place of \"clips\""},
        {"unknown global track", R"({"events": {"event:/A": {"tracks": [{"when": {"Nope": 1}}]}}})",
         "track 1 asks for \"Nope\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        testing::WriteText(folder.Path() / "broken.json", c.text);
        EXPECT_FALSE(system->LoadBank(folder.Path() / "broken.json"));
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Count(c.logged), 1);
        // A refused bank must leave the one loaded in SetUp in place.
        EXPECT_TRUE(system->GetEvent("event:/Music").IsValid());
    }
}

} // namespace
} // namespace platform
