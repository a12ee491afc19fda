/*
 * Tests SoundManager against real WAV files written to a temporary content folder, so that
 * loading, playing and finishing clips all run on known lengths. The fixture writes the files,
 * points AudioClip at them, renews the audio system and only then calls Init, which loads the
 * clips by type. The tests then look straight into the manager's list of sound containers, where
 * playing adds an entry and the clean-up pass moves playlists on and removes finished sounds. That
 * pass is called by hand in some tests and run by stepping frames in others.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>

#include "audio/SoundManager.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "support/TempFolder.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::SoundManager;
using SoundType = Tallowick::Wrenfall::Enumerators::SoundType;

// Writes a short 16-bit stereo WAV of `frames` frames at 48 kHz.
void WriteWav(const std::filesystem::path& file, int frames) {
    // An output stream does not create missing folders, so the type's folder has to exist before
    // the file is opened.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Writes the bytes in the machine's own order. WAV fields are little-endian, so the files are
    // valid only when the tests run on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Each frame takes 4 bytes, two channels of 2 bytes, so 4800 frames give 19200 bytes.
    const std::uint32_t data = static_cast<std::uint32_t>(frames) * 4;
    // The size field leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the fmt chunk
    // and 8 for the data header make 36, plus the samples.
    out.write("RIFF", 4); u32(36 + data); out.write("WAVE", 4);
    // In order: chunk length 16, plain PCM, 2 channels, 48000 frames per second, 192000 bytes per
    // second, 4 bytes per frame, 16 bits per sample.
    out.write("fmt ", 4); u32(16); u16(1); u16(2); u32(48000); u32(48000 * 4); u16(4); u16(16);
    out.write("data", 4); u32(data);
    for (int i = 0; i < frames * 2; ++i) u16(static_cast<std::uint16_t>(1000));
}

class SoundManagerTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        clips_ = std::make_unique<support::TempFolder>("wrenfall-sounds");
        // 4800 frames at 48 kHz last 0.1 s, the length on which the frame-stepping tests base
        // their timing; the music file below lasts 1 s.
        WriteWav(clips_->Path() / "Sounds/JumpingVoice/jump_a.wav", 4800);
        WriteWav(clips_->Path() / "Sounds/Gun/gun_a.wav", 4800);
        WriteWav(clips_->Path() / "Sounds/Gun/gun_b.wav", 4800);
        WriteWav(clips_->Path() / "Sounds/Backgrounds/music.wav", 48000);
        // Has to come before Init, which would otherwise not find the files written above.
        platform::AudioClip::SetContentFolder(clips_->Path());
        platform::AudioSystem::ResetInstance();
        manager_.Init();
    }
    void TearDown() override {
        // The content folder setting is cleared and the world torn down before the temporary
        // folder is released, so neither is left using files that are gone.
        platform::AudioClip::SetContentFolder({});
        support::WorldFixture::TearDown();
        clips_.reset();
    }
    int Play(SoundType type, bool dropSame = false, bool playlist = false, bool random = true) {
        return manager_.PlaySound(type, 128, -1.0f, nullptr, false, playlist, false, dropSame, false, random);
    }
    int Playing(SoundType type) {
        int n = 0;
        for (auto& c : manager_._soundContainers) {
            // The whole && chain is the condition of the ?:, so a container adds 1 only if the
            // type matches, it has a source and that source is playing.
            n += c.soundType == type && c.audioSource && c.audioSource->IsPlaying() ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<support::TempFolder> clips_;
    SoundManager manager_;
};

TEST_F(SoundManagerTest, InitMakesTheRootWithAListenerAndLoadsEveryTypeInOrder) {
    engine::GameObject* root = engine::GameObject::Find("SoundContainers");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(manager_._gameSounds.size(), 34u);
    EXPECT_EQ(manager_._gameSounds[5].soundType, SoundType::JUMPING_VOICE);
    EXPECT_EQ(manager_.GetAudioClipsByType(SoundType::GUN).size(), 2u);
    EXPECT_EQ(manager_.GetAudioClipsByType(SoundType::JUMPING_VOICE).size(), 1u);
    // SetUp writes no file for this type, so its clip list is empty.
    EXPECT_TRUE(manager_.GetAudioClipsByType(SoundType::COIN_PICK).empty());
}

TEST_F(SoundManagerTest, JumpVoiceDropsThePreviousOneAndPlaysItsOnlyClip) {
    const int first = Play(SoundType::JUMPING_VOICE, true);
    EXPECT_NE(first, -1);
    EXPECT_EQ(Playing(SoundType::JUMPING_VOICE), 1);
    ASSERT_NE(engine::GameObject::Find("AudioClip JUMPING_VOICE"), nullptr);
    const int second = Play(SoundType::JUMPING_VOICE, true);
    EXPECT_NE(first, second);
    EXPECT_EQ(Playing(SoundType::JUMPING_VOICE), 1) << "the old voice was stopped";
    for (auto& c : manager_._soundContainers) {
        // Skips any container whose source has stopped, so only the second voice is examined.
        if (c.audioSource && c.audioSource->IsPlaying()) {
            EXPECT_EQ(c.audioSource->clip->name, manager_.GetAudioClipsByType(SoundType::JUMPING_VOICE)[0]->name);
            EXPECT_FLOAT_EQ(c.audioSource->spatialBlend, 1.0f);
        }
    }
}

TEST_F(SoundManagerTest, StopPlayingWithIdZeroStopsOnlyTheFirstOfTheType) {
    Play(SoundType::GUN);
    Play(SoundType::GUN);
    manager_.StopPlaying(SoundType::GUN, 0);
    EXPECT_EQ(Playing(SoundType::GUN), 1);
    // The stopped container is still first in the list, only marked for closing; no clean-up has
    // run yet.
    EXPECT_TRUE(manager_._soundContainers.front().forceClose);
}

TEST_F(SoundManagerTest, VolumesSplitBackgroundFromOtherSounds) {
    Play(SoundType::BACKGROUNDS);
    Play(SoundType::GUN);
    manager_.SetSoundVolume(0.25f);
    // Containers keep the order in which they were played, so front is the background and back is
    // the gun. Each setter must change its own side and leave the other as it was.
    EXPECT_FLOAT_EQ(manager_._soundContainers.front().audioSource->volume, 1.0f);
    EXPECT_FLOAT_EQ(manager_._soundContainers.back().audioSource->volume, 0.25f);
    manager_.SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(manager_._soundContainers.front().audioSource->volume, 0.5f);
    EXPECT_FLOAT_EQ(manager_._soundContainers.back().audioSource->volume, 0.25f);
    manager_.SetSoundVolume(-1.0f);
    EXPECT_FLOAT_EQ(manager_._soundContainers.back().audioSource->volume, 1.0f) << "below 0 plays at full volume";
}

// The GUN type has two clips, so the first clean-up after a stop moves to the other clip and the
// second one removes the container.
TEST_F(SoundManagerTest, PlaylistAdvancesAndIsDisposedAfterItsLastClip) {
    Play(SoundType::GUN, false, true, false);
    auto& container = manager_._soundContainers.front();
    // Copied, because the source's clip is replaced when the playlist moves on.
    const std::string firstClip = container.audioSource->clip->name;
    container.audioSource->Stop();
    manager_.CleanUp();
    ASSERT_EQ(manager_._soundContainers.size(), 1u);
    EXPECT_NE(manager_._soundContainers.front().audioSource->clip->name, firstClip);
    manager_._soundContainers.front().audioSource->Stop();
    manager_.CleanUp();
    EXPECT_TRUE(manager_._soundContainers.empty());
}

TEST_F(SoundManagerTest, TheRootRunsTheCleanUpPassEveryFrame) {
    Play(SoundType::GUN, false, true, false);
    Play(SoundType::JUMPING_VOICE);
    const std::string firstClip = manager_._soundContainers.front().audioSource->clip->name;
    // At 0.05 s a frame, the clips of 0.1 s are half played after this step.
    Step(1, 0.05f);
    ASSERT_EQ(manager_._soundContainers.size(), 2u) << "both 0.1 s clips still play";
    // Now 0.15 s have passed, which is beyond the end of both first clips.
    Step(2, 0.05f);
    ASSERT_EQ(manager_._soundContainers.size(), 1u) << "the finished voice is gone";
    EXPECT_NE(manager_._soundContainers.front().audioSource->clip->name, firstClip) << "the playlist moved on";
    // At 0.35 s in total the second gun clip has run out too, so its container and its object must
    // be gone.
    Step(4, 0.05f);
    EXPECT_TRUE(manager_._soundContainers.empty());
    EXPECT_EQ(engine::GameObject::Find("AudioClip GUN"), nullptr);
}

TEST_F(SoundManagerTest, ARootOutlivingItsPlayerStopsCleaningUp) {
    auto player = std::make_unique<SoundManager>();
    player->Init();
    // Calls PlaySound directly because the Play helper uses the fixture's manager and passes false
    // for looping, the fifth argument.
    player->PlaySound(SoundType::GUN, 128, -1.0f, nullptr, true, false, false, false, false, false);
    player.reset();
    // The manager is already destroyed, and the root it made still gets these ten frames, 0.5 s in
    // all, without a manager to clean up for.
    Step(10, 0.05f);
    EXPECT_NE(engine::GameObject::Find("AudioClip GUN"), nullptr) << "the looped sound stays with its root";
}

TEST_F(SoundManagerTest, DelayedPlayAndEmptyTypesPlayNothing) {
    manager_.PlaySoundDelayed(SoundType::GUN, 0.1f, 128, 1.0f, nullptr, false, false, false, false, true);
    // Read before any frame is stepped, so the 0.1 s delay has not run and no container may exist
    // yet.
    EXPECT_TRUE(manager_._soundContainers.empty());
    Play(SoundType::COIN_PICK);
    EXPECT_EQ(Playing(SoundType::COIN_PICK), 0) << "no clips in the folder: a silent container";
}

} // namespace
