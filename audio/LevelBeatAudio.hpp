#pragma once
// A beat zone or end screen inside a level: sets "MusicIntensity" when the
// player enters (0.3) or leaves (0) its trigger, and from `EndScreenAudio`
// when the object is enabled.

#include <cstdint>

#include "engine/Behaviour.hpp"
#include "platform/audio/EventInstance.hpp"

namespace Tallowick::Wrenfall {

class LevelBeatAudio : public engine::Behaviour {
public:
    std::int32_t EndScreenAudio = 0;
    // Nothing creates it, so starting or stopping it does nothing.
    platform::EventInstance _musicController;

    LevelBeatAudio();

    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // 0, 1, 2, 3 give 0, 0.3, 0.5, 0.7 (seeking); any other switch changes nothing.
    void ChangeLevelMusic(std::int32_t musicSwitch);
    void LevelMusicControllerPlayer(bool shouldPlay);
};

} // namespace Tallowick::Wrenfall
