#pragma once
// The music controller: starts the one long music event while the app runs
// and steers it with "MusicSelector": 0 while a loading screen shows, then the
// loaded scene's music on the first frame after it. It also sets
// "NeutralVariation" by level. The started music is process-wide: a
// controller made while it runs (the menu loaded again) makes no copy of its
// own, and a stop from any controller stops it.

#include <cstdint>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "platform/audio/EventInstance.hpp"

namespace Tallowick::Wrenfall {

class LevelLoader;

class MusicAudio : public engine::Behaviour {
public:
    static constexpr const char* MusicEvent = "event:/Music/MusicController";

    engine::Ref<LevelLoader> _levelLoader;
    platform::EventInstance _musicController;
    std::int32_t _musicValue = 0;
    bool _playOnce = false;

    // True while the music event has been started and not stopped.
    static bool MusicControllerState() { return _musicControllerState; }
    // Forgets the running music and its flag (a fresh audio system in tests).
    static void ResetProcessState();

    MusicAudio();

    void Start() override;
    void Update() override;

    // True starts the music unless it already plays; false stops it at once.
    void MusicControllerPlayer(bool shouldPlay);
    void ChangeMusic(std::int32_t value);
    void SetNeutral(float variationValue);
    // By the loader's current level, whatever the argument says.
    void NextLevelCheck(std::int32_t nextLevelNumber);
    // Runs the scene-type rule again on the next frame without a loading screen.
    void ChangePlayOnceBool();

private:
    static inline bool _musicControllerState = false;
    static inline platform::EventInstance runningMusic_;
};

} // namespace Tallowick::Wrenfall
