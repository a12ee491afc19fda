/*
 * Starts and stops the ambience loops, both by scene and on request. Update waits for a loading
 * screen to pass and then starts the loop for the current scene type, with _playOnce carrying that
 * request across frames. The play and stop operations, also registered by name, go through
 * StartLoop and StopLoop with one handle per loop. The slider pair acts on the whole AMB bus or on
 * the garden loop alone.
 */
#include "audio/AMBAudio.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "platform/audio/AudioSystem.hpp"

namespace Tallowick::Wrenfall {

using SceneType = Enumerators::SceneType;

namespace {
const auto registration = engine::Register<AMBAudio>("AMBAudio")
                              .Field("_playOnce", &AMBAudio::_playOnce)
                              .Field("_inGame", &AMBAudio::_inGame)
                              .Field("_levelLoader", &AMBAudio::_levelLoader);
}

AMBAudio::AMBAudio() {
    RegisterOperation("PlayAMBMainMenu", [this] { PlayAMBMainMenu(); });
    RegisterOperation("StopAMBMainMenu", [this] { StopAMBMainMenu(); });
    RegisterOperation("PlayAMBLevelGarden", [this] { PlayAMBLevelGarden(); });
    RegisterOperation("StopAMBLevelGarden", [this] { StopAMBLevelGarden(); });
    RegisterOperation("PlayAMBLevelForest", [this] { PlayAMBLevelForest(); });
    RegisterOperation("StopAMBLevelForest", [this] { StopAMBLevelForest(); });
    RegisterOperation("PlayAMBPets", [this] { PlayAMBPets(); });
    RegisterOperation("StopAMBPetScene", [this] { StopAMBPetScene(); });
    RegisterOperation("AMBSliderOn", [this] { AMBSliderOn(); });
    RegisterOperation("AMBSliderOff", [this] { AMBSliderOff(); });
}

void AMBAudio::Start() {
    _levelLoader = LevelLoader::Instance();
    _AMBBus = platform::AudioSystem::Instance().GetBus("bus:/AMB");
    // Starts at once, without the wait for the loading screen that Update keeps to.
    PlayAMBMainMenu();
}

void AMBAudio::Update() {
    // Each loading frame arms _playOnce, and the first frame after it plays and disarms. Without a
    // loader it stays armed and Update starts nothing.
    if (!_levelLoader || _levelLoader->IsLoadingScreenActive()) {
        _playOnce = true;
        return;
    }
    if (!_playOnce) return;
    switch (_levelLoader->GetCurrentSceneType()) {
        case SceneType::PET:
            PlayAMBPets();
            break;
        case SceneType::LEVEL:
            // A level gets the garden loop whatever its setting; the forest loop starts only
            // through its own operation.
            PlayAMBLevelGarden();
            break;
        case SceneType::MENU:
            PlayAMBMainMenu();
            break;
    }
    _playOnce = false;
}

void AMBAudio::StartLoop(platform::EventInstance& loop, const char* path) {
    // The handle of a loop started before is dropped; only a stop of the bus ends that one.
    loop = platform::AudioSystem::Instance().CreateInstance(path);
    loop.Start();
}

// The handle stays in its member after the release, until the next StartLoop replaces it.
void AMBAudio::StopLoop(platform::EventInstance& loop) {
    loop.Stop(platform::StopMode::ALLOW_FADEOUT);
    loop.Release();
}

void AMBAudio::PlayAMBMainMenu() { StartLoop(_AMBMainMenuInstance, "event:/AMB/AMB_Main_Menu"); }
void AMBAudio::StopAMBMainMenu() { StopLoop(_AMBMainMenuInstance); }
void AMBAudio::PlayAMBLevelGarden() { StartLoop(_AMBLevelGardenInstance, "event:/AMB/AMB_Japanese_Garden_Main"); }
void AMBAudio::StopAMBLevelGarden() { StopLoop(_AMBLevelGardenInstance); }
void AMBAudio::PlayAMBLevelForest() { StartLoop(_AMBLevelForestInstance, "event:/AMB/AMB_Forest_Main"); }
void AMBAudio::StopAMBLevelForest() { StopLoop(_AMBLevelForestInstance); }
void AMBAudio::PlayAMBPets() { StartLoop(_AMBPetSceneInstance, "event:/AMB/AMB_Pets_Scene"); }
void AMBAudio::StopAMBPetScene() { StopLoop(_AMBPetSceneInstance); }

// Decides by the bus, not by _inGame. Resuming a paused bus sets _inGame, so the next AMBSliderOff
// pauses the bus again; with the bus running, the garden loop is started instead.
void AMBAudio::AMBSliderOn() {
    if (_AMBBus.GetPaused()) {
        _AMBBus.SetPaused(false);
        _inGame = true;
    } else {
        PlayAMBLevelGarden();
    }
}

// Pausing clears _inGame, and AMBSliderOn sets it again when it finds the bus paused. With _inGame
// false the bus is left alone and only the garden loop fades out.
void AMBAudio::AMBSliderOff() {
    if (_inGame) {
        _AMBBus.SetPaused(true);
        _inGame = false;
    } else {
        StopAMBLevelGarden();
    }
}

} // namespace Tallowick::Wrenfall
