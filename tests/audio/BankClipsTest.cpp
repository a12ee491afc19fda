// Every sound the game plays has a clip that decodes: the shipped bank lists
// clips for each event outside the snapshot events, the music has a track for
// each selector and level variation, the progress parameters shape their
// sounds, and the clip player's folders hold the character's clips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/SoundTypeFolders.hpp"
#include "engine/Debug.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/RecordingAudioBackend.hpp"

namespace {

using platform::AudioClip;
using platform::AudioSystem;
using platform::EventInstance;
using SoundType = Tallowick::Wrenfall::Enumerators::SoundType;

constexpr std::string_view kSnapshotEvents = "event:/SFX/UI/Snapshot Events/";

// The largest jump between neighbouring samples of the left channel, and the jump from the end back to the start.
std::pair<float, float> Steps(const AudioClip& clip) {
    const auto& samples = clip.Samples();
    float largest = 0.0f;
    for (int i = 1; i < clip.Frames(); ++i) {
        largest = std::max(largest, std::fabs(samples[2 * i] - samples[2 * (i - 1)]));
    }
    return {largest, std::fabs(samples.front() - samples[2 * (clip.Frames() - 1)])};
}

class BankClipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        AudioClip::SetContentFolder({});
        ASSERT_TRUE(system->LoadBank(AudioSystem::DefaultBankFile()));
        recorder = system->Recorder();
    }
    void TearDown() override { engine::Debug::SetEchoToStderr(true); }

    std::optional<platform::AudioVoice> Voice(const EventInstance& instance) const {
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

    engine::LogCapture log;
    std::shared_ptr<AudioSystem> system = AudioSystem::Create();
    platform::RecordingAudioBackend* recorder = nullptr;
};

TEST_F(BankClipsTest, EveryEventOutsideTheSnapshotEventsHasClipsThatLoadShortOneShotsAndCleanLoops) {
    std::ifstream file(AudioSystem::DefaultBankFile());
    const auto manifest = nlohmann::json::parse(file);
    int checked = 0;
    for (const auto& [path, listed] : manifest.at("events").items()) {
        if (path.rfind(kSnapshotEvents, 0) == 0) {
            continue;
        }
        SCOPED_TRACE(path);
        auto event = system->Bank().FindEvent(path);
        ASSERT_TRUE(event);
        // Decoding them now: a listed clip that is missing or does not decode logs a line and is left out.
        std::vector<std::shared_ptr<const AudioClip>> clips = event->clips.Clips();
        EXPECT_EQ(clips.size(), event->clips.Paths().size());
        for (const auto& track : event->tracks) {
            EXPECT_FALSE(track.clips.Paths().empty());
            EXPECT_EQ(track.clips.Clips().size(), track.clips.Paths().size());
            clips.insert(clips.end(), track.clips.Clips().begin(), track.clips.Clips().end());
        }
        ASSERT_FALSE(clips.empty());
        for (const auto& clip : clips) {
            ASSERT_GT(clip->Frames(), 0) << clip->name;
            if (!event->loop) {
                EXPECT_LT(clip->Length(), 1.0f) << clip->name;
                continue;
            }
            // Played round and round, the seam must be about as smooth as the loop inside. Clips are
            // resampled on loading, which makes the seam up to about two inner steps; a cut tone is many more.
            const auto [largest, seam] = Steps(*clip);
            EXPECT_LE(seam, 3.0f * largest) << clip->name;
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(BankClipsTest, EachClipPlayerFolderOfTheCharacterHasAClipThatLoads) {
    for (SoundType type : {SoundType::JUMPING_VOICE, SoundType::KICKING_PUNCHING_MOVEMENT, SoundType::GUN}) {
        const std::string folder = Tallowick::Wrenfall::SoundTypeFolders::ResourceFolder(type);
        SCOPED_TRACE(folder);
        const auto clips = AudioClip::LoadAll(folder);
        ASSERT_FALSE(clips.empty());
        for (const auto& clip : clips) {
            EXPECT_GT(clip->Frames(), 0) << clip->name;
            EXPECT_LT(clip->Length(), 1.0f) << clip->name;
        }
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BankClipsTest, MusicSelectorAndNeutralVariationPickOneTrackEachAndNoneOnTheLoadingScreen) {
    EventInstance music = Play("event:/Music/MusicController");
    EXPECT_FALSE(Voice(music)) << "the loading screen's selector 0 is silent";

    struct Case {
        float selector;
        float variation;
    };
    std::set<std::string> tracks;
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{2, 2}, Case{2, 3}, Case{3, 1}, Case{4, 1}}) {
        system->SetParameterByName("MusicSelector", c.selector, true);
        system->SetParameterByName("NeutralVariation", c.variation, true);
        system->Update(0.0f);
        const auto voice = Voice(music);
        ASSERT_TRUE(voice) << c.selector << " " << c.variation;
        EXPECT_TRUE(voice->loop);
        tracks.insert(voice->clip->name);
    }
    EXPECT_EQ(tracks.size(), 6u);

    // Outside the level, the variation changes nothing.
    system->SetParameterByName("MusicSelector", 1.0f, true);
    system->Update(0.0f);
    const std::string menu = Voice(music)->clip->name;
    system->SetParameterByName("NeutralVariation", 2.0f, true);
    system->Update(0.0f);
    EXPECT_EQ(Voice(music)->clip->name, menu);

    system->SetParameterByName("MusicSelector", 0.0f, true);
    system->Update(0.0f);
    EXPECT_FALSE(Voice(music));
}

TEST_F(BankClipsTest, ProgressParametersShapeTheGunLoopTheEmblemsAndTheMusicLevel) {
    // Released fire: "GunProgress" 1 silences the body loop within a fraction of a second; held again, it sounds.
    EventInstance gun = Play("event:/SFX/PC/Guns/SFX_PC_Basic_Gun");
    const float held = Voice(gun)->gain;
    EXPECT_GT(held, 0.0f);
    gun.SetParameterByName("GunProgress", 1.0f);
    system->Update(0.25f);
    ASSERT_TRUE(Voice(gun));
    EXPECT_FLOAT_EQ(Voice(gun)->gain, 0.0f);
    gun.SetParameterByName("GunProgress", 0.0f);
    system->Update(0.25f);
    EXPECT_FLOAT_EQ(Voice(gun)->gain, held);

    // A running-out emblem timer thins its sound and raises it.
    struct Emblem {
        const char* path;
        const char* parameter;
        float full;
    };
    for (const Emblem& e :
         {Emblem{"event:/SFX/PC/Emblems/SFX_PC_Emblems_Jetpack", "EmblemProgress", 1.0f},
          Emblem{"event:/SFX/PC/Emblems/SFX_PC_Emblems_Jetpack", "MPEmblemProgress", 12.5f},
          Emblem{"event:/SFX/PC/Emblems/SFX_MP_PC_Emblems_Energy_Shield", "MPEmblemProgress", 12.5f}}) {
        SCOPED_TRACE(std::string(e.path) + " " + e.parameter);
        EventInstance emblem = Play(e.path);
        emblem.SetParameterByName(e.parameter, e.full);
        system->Update(0.0f);
        const auto fresh = *Voice(emblem);
        emblem.SetParameterByName(e.parameter, 0.0f);
        system->Update(0.0f);
        EXPECT_LT(Voice(emblem)->gain, fresh.gain);
        EXPECT_GT(Voice(emblem)->gain, 0.0f);
        EXPECT_GT(Voice(emblem)->pitch, fresh.pitch);
        emblem.Stop(platform::StopMode::IMMEDIATE);
    }

    // "MusicIntensity" raises the music's level as it seeks from the lowest to the highest value.
    system->SetParameterByName("MusicSelector", 2.0f, true);
    EventInstance music = Play("event:/Music/MusicController");
    const float calm = Voice(music)->gain;
    system->SetParameterByName("MusicIntensity", 0.7f);
    system->Update(0.5f);
    const float rising = Voice(music)->gain;
    system->Update(2.0f);
    EXPECT_GT(rising, calm);
    EXPECT_GT(Voice(music)->gain, rising);
    EXPECT_NEAR(calm / Voice(music)->gain, 0.6f, 1e-4f);
}

} // namespace
