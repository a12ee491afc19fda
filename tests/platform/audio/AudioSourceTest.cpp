/*
 * Tests AudioSource components inside a stepped game world, with the shared AudioSystem recording
 * instead of sounding. A test creates a source, plays clips made in memory, advances the world in
 * 0.02 s steps and then reads either the source's state, the recorded calls or the voices last
 * given to the back end. The last test loads clips from files in a temporary resource folder
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AudioTestFiles.hpp"
#include "engine/GameObject.hpp"
#include "platform/audio/AudioListener.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/RecordingAudioBackend.hpp"
#include "support/WorldFixture.hpp"

namespace platform {
namespace {

std::shared_ptr<const AudioClip> Tone(const char* name, float seconds) {
    const auto frames = static_cast<std::size_t>(seconds * AudioClip::kFrequency);
    return AudioClip::FromSamples(name, std::vector<float>(frames * AudioClip::kChannels, 0.25f));
}

class AudioSourceTest : public support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The system owns the recorder, and this pointer is borrowed from the fresh instance, so a
        // further reset during a test would call for fetching it again.
        recorder = AudioSystem::ResetInstance().Recorder();
        ASSERT_NE(recorder, nullptr);
    }
    void TearDown() override {
        WorldFixture::TearDown();
        AudioSystem::ResetInstance();
    }

    // Returns -1 when nothing sounds, so that the caller's comparison fails instead of front()
    // being called on an empty vector. EXPECT is used because a fatal ASSERT cannot return from a
    // function with a result.
    float GainOfOnlyVoice() const {
        EXPECT_EQ(recorder->LastVoices().size(), 1u);
        return recorder->LastVoices().empty() ? -1.0f : recorder->LastVoices().front().gain;
    }

    RecordingAudioBackend* recorder = nullptr;
};

TEST_F(AudioSourceTest, PlaysStopsAndLoopsItsClip) {
    AudioSource* source = Create("Speaker")->AddComponent<AudioSource>();
    EXPECT_FALSE(source->IsPlaying());  // play on awake without a clip plays nothing
    source->clip = Tone("jump", 0.1f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Step(3, 0.02f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 0.06f, 1e-4f);
    // Six steps make 0.12 s, past the 0.1 s clip, so it has ended by itself.
    Step(3, 0.02f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->volume = 2.0f;
    source->Play();
    Step(10, 0.02f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(GainOfOnlyVoice(), 1.0f);
    source->volume = 0.5f;  // reaches the playing clip within a frame
    Step(2, 0.02f);
    EXPECT_FLOAT_EQ(GainOfOnlyVoice(), 0.5f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    const auto texts = recorder->Texts();
    // The second play asked for volume 2, which plays clamped to 1.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "ClipPlay jump 1"), 2);
    // One stop for two plays: the first play ran out, and running out is not recorded as a
    // ClipStop.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "ClipStop jump"), 1);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndStopWithTheSource) {
    AudioSource* source = Create("Speaker")->AddComponent<AudioSource>();
    source->PlayOneShot(Tone("punch", 0.05f), 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    Step(4, 0.02f);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(Tone("punch", 1.0f));
    // A null clip is accepted and must leave the long punch above playing until the source is
    // disabled.
    source->PlayOneShot(nullptr);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());

    // Enabling a source with a clip plays it when it plays on awake.
    source->clip = Tone("idle", 1.0f);
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ClipAtPointPlaysWithoutASourceAndPansFromTheListener) {
    Create("Ears")->AddComponent<AudioListener>();
    AudioSource::PlayClipAtPoint(Tone("coin", 0.1f), engine::Vector3(5, 0, 0), 0.5f);
    const AudioCall play = recorder->Calls().back();
    EXPECT_EQ(play.Text(), "ClipPlay coin 0.5");
    EXPECT_EQ(play.position, (AudioVector3{5, 0, 0}));
    Step(1, 0.02f);
    ASSERT_EQ(recorder->LastVoices().size(), 1u);
    EXPECT_GT(recorder->LastVoices().front().pan, 0.0f);
    // With the step above this is 0.12 s, so the 0.1 s clip is over and its voice gone.
    Step(5, 0.02f);
    EXPECT_TRUE(recorder->LastVoices().empty());
}

TEST_F(AudioSourceTest, ClipsLoadByResourcePathAndRefuseUnsafePaths) {
    testing::AudioFolder folder;
    testing::WriteWav(folder.Path() / "Sounds/Gun/b_shot.wav", 0.5f);
    testing::WriteWav(folder.Path() / "Sounds/Gun/a_shot.wav", 0.25f);
    testing::WriteText(folder.Path() / "Sounds/Gun/notes.txt", "not a clip");

    auto clip = AudioClip::Load("Sounds/Gun/a_shot");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "a_shot");
    EXPECT_NEAR(clip->Length(), 0.25f, 1e-3f);
    // Equal pointers: the path with its extension leads to the same clip object, not to a second
    // copy.
    EXPECT_EQ(AudioClip::Load("Sounds/Gun/a_shot.wav"), clip);

    auto all = AudioClip::LoadAll("Sounds/Gun/");
    // The text file is left out, and the clips come in name order although b_shot was written
    // first.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name, "a_shot");
    EXPECT_EQ(all[1]->name, "b_shot");
    EXPECT_TRUE(AudioClip::LoadAll("Sounds/Empty/").empty());

    Log().Clear();
    EXPECT_EQ(AudioClip::Load("../../etc/passwd"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sounds/Gun/missing"), nullptr);
    // One line for the path that climbs out of the folder and one for the missing clip.
    EXPECT_EQ(Log().Lines().size(), 2u);

    testing::WriteText(folder.Path() / "Sounds/Bad/broken.wav", "RIFF nonsense");
    Log().Clear();
    EXPECT_EQ(AudioClip::Load("Sounds/Bad/broken"), nullptr);
    EXPECT_TRUE(Log().Contains("cannot load clip"));
}

} // namespace
} // namespace platform
