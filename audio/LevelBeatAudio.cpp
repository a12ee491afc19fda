/*
 * Drives the music's intensity from a place or screen in a level. The enable, enter and exit
 * callbacks all go through ChangeLevelMusic, which maps a small switch number to a level of
 * intensity.
 */
#include "audio/LevelBeatAudio.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "platform/audio/AudioSystem.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<LevelBeatAudio>("LevelBeatAudio").Field("EndScreenAudio", &LevelBeatAudio::EndScreenAudio);

constexpr float Intensities[] = {0.0f, 0.3f, 0.5f, 0.7f};
} // namespace

LevelBeatAudio::LevelBeatAudio() {
    RegisterOperation("ChangeLevelMusic", [this](int musicSwitch) { ChangeLevelMusic(musicSwitch); });
    RegisterOperation("LevelMusicControllerPlayer",
                      [this](bool shouldPlay) { LevelMusicControllerPlayer(shouldPlay); });
}

// With the default of 0 a plain beat zone starts at intensity 0; an end screen set to 3 raises it
// to 0.7.
void LevelBeatAudio::OnEnable() { ChangeLevelMusic(EndScreenAudio); }

void LevelBeatAudio::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("Player")) ChangeLevelMusic(1);
}

void LevelBeatAudio::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.CompareTag("Player")) ChangeLevelMusic(0);
}

void LevelBeatAudio::ChangeLevelMusic(std::int32_t musicSwitch) {
    // Keeps the index inside the four-entry table; the bounds must change along with it.
    if (musicSwitch < 0 || musicSwitch > 3) return;
    platform::AudioSystem::Instance().SetParameterByName("MusicIntensity", Intensities[musicSwitch]);
}

void LevelBeatAudio::LevelMusicControllerPlayer(bool shouldPlay) {
    if (shouldPlay)
        _musicController.Start();
    else
        _musicController.Stop(platform::StopMode::ALLOW_FADEOUT);
}

} // namespace Tallowick::Wrenfall
