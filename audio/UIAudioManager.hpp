#pragma once
// The mix of one menu or level scene: holds the bank's buses, pauses, stops
// and mutes them, turns the three volume sliders into bus volumes (written
// every frame), switches the single- and multiplayer mix, plays the sound
// on/off snapshots and the interface one-shots that buttons, toggles and
// sliders call by name. Mute, pause and volume live in the audio system and
// outlast the component; on creation it takes the stored slider positions.

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "platform/audio/Bus.hpp"

namespace Tallowick::Wrenfall {

class UIAudioManager : public engine::Behaviour {
public:
    struct OneShot {
        std::string operation;
        std::string path;
    };
    // The plain interface one-shots, by operation name (the quit and restart
    // buttons, which stop the level audio first, are not among them).
    static const std::vector<OneShot>& OneShots();

    float MXVolume = 1.0f;
    float SFXVolume = 1.0f;
    float AMBVolume = 1.0f;

    platform::Bus _ENMBus, _PCBus, _AMBBus, _DuckingBus, _NonDuckingBus, _SFXBus, _MXBus, _NPCBus, _HazardsBus;

    UIAudioManager();

    void Awake() override;
    void Update() override;

    void PauseAudio();
    void UnpauseAudio();
    // Fades out everything on the AMB, ENM, PC and NPC buses.
    void StopLevelAudio();
    // Cuts everything on the PC, ENM, NPC and Hazards buses.
    void StopSFXs();

    // Slider values 0..100, not clamped; exactly 0 mutes the bus.
    void SFXVolumeLevel(float value);
    void AMBVolumeLevel(float value);
    void MXVolumeLevel(float value);

    void SinglePlayerMix();
    void MultiPlayerMix();

    void SoundOff();
    void SoundOn();
    void StopMainMenuMusic();
    void PlayQuitButton();
    void PlayRestartButton();

    // A one-shot at the manager's position.
    void Play(const std::string& path);

private:
    static void SetLevel(float value, float& volume, platform::Bus& bus);
};

} // namespace Tallowick::Wrenfall
