#pragma once
// The ambience controller: one loop per scene type, started on the first
// frame after each loading screen (no loader counts as a loading screen), and
// the ambience switch, which in a game pauses and resumes the AMB bus and in
// the menus stops and restarts the garden loop. A start does not stop the
// previous scene's loop; the stop operations and the level-audio stop do.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "platform/audio/Bus.hpp"
#include "platform/audio/EventInstance.hpp"

namespace Tallowick::Wrenfall {

class LevelLoader;

class AMBAudio : public engine::Behaviour {
public:
    bool _playOnce = false;
    bool _inGame = false;
    platform::Bus _AMBBus;
    engine::Ref<LevelLoader> _levelLoader;
    platform::EventInstance _AMBMainMenuInstance;
    platform::EventInstance _AMBLevelGardenInstance;
    platform::EventInstance _AMBLevelForestInstance;
    platform::EventInstance _AMBPetSceneInstance;

    AMBAudio();

    void Start() override;
    void Update() override;

    void PlayAMBMainMenu();
    void StopAMBMainMenu();
    void PlayAMBLevelGarden();
    void StopAMBLevelGarden();
    void PlayAMBLevelForest();
    void StopAMBLevelForest();
    void PlayAMBPets();
    void StopAMBPetScene();

    void AMBSliderOn();
    void AMBSliderOff();

private:
    static void StartLoop(platform::EventInstance& loop, const char* path);
    static void StopLoop(platform::EventInstance& loop);
};

} // namespace Tallowick::Wrenfall
