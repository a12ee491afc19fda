// The master listener volume scales every voice, events and clips alike,
// and is kept within 0..1.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AudioTestFiles.hpp"
#include "engine/Debug.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/RecordingAudioBackend.hpp"

namespace platform {
namespace {

// Plays one looping event and one looping clip, so a single volume has to reach voices started in
// two different ways. Both would otherwise have gain 1, so 0.25 shows unchanged in each.
TEST(ListenerVolumeTest, ScalesEveryVoiceAndIsClamped) {
    testing::AudioFolder folder;
    testing::WriteWav(folder.Path() / "loop.wav", 1.0f);
    testing::WriteText(folder.Path() / "bank.json",
                       R"({"events": {"event:/Loop": {"loop": true, "clips": ["loop.wav"]}}})");
    std::shared_ptr<AudioSystem> system = AudioSystem::Create();
    ASSERT_TRUE(system->LoadBank(folder.Path() / "bank.json"));
    EventInstance loop = system->CreateInstance("event:/Loop");
    loop.Start();
    auto clip = AudioClip::FromSamples("tone", std::vector<float>(2 * 4800, 0.5f));
    ClipPlayback playback;
    playback.loop = true;
    system->PlayClip(clip, playback);

    EXPECT_FLOAT_EQ(system->GetListenerVolume(), 1.0f);
    system->SetListenerVolume(0.25f);
    system->Update(0.02f);
    const auto& voices = system->Recorder()->LastVoices();
    // Without the size check, the loop below would pass on an empty list.
    ASSERT_EQ(voices.size(), 2u);
    for (const AudioVoice& voice : voices) EXPECT_FLOAT_EQ(voice.gain, 0.25f);

    // Values outside the range go to the nearer end, and the getter shows this without an update.
    system->SetListenerVolume(3.0f);
    EXPECT_FLOAT_EQ(system->GetListenerVolume(), 1.0f);
    system->SetListenerVolume(-1.0f);
    EXPECT_FLOAT_EQ(system->GetListenerVolume(), 0.0f);
    // NaN fails every ordered comparison, so a plain range check can let it through; the volume
    // must still read 0.
    system->SetListenerVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(system->GetListenerVolume(), 0.0f);
}

} // namespace
} // namespace platform
