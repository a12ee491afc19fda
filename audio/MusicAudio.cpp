/*
 * Keeps one piece of background music running across scenes and picks its track from the kind of
 * scene. The running instance and the playing flag outlast a single controller, so a later one
 * adopts them in Start. Update watches the level loader: loading silences the selector, and the
 * first frame after it chooses the new track. The _playOnce latch limits both steps to one run per
 * load.
 */
#include "audio/MusicAudio.hpp"

#include "audio/MusicVariables.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "platform/audio/AudioSystem.hpp"

namespace Tallowick::Wrenfall {

using platform::AudioSystem;
using platform::PlaybackState;
using SceneType = Enumerators::SceneType;

namespace {
const auto registration = engine::Register<MusicAudio>("MusicAudio")
                              .Field("_levelLoader", &MusicAudio::_levelLoader)
                              .Field("_musicValue", &MusicAudio::_musicValue)
                              .Field("_playOnce", &MusicAudio::_playOnce);

bool Sounding(const platform::EventInstance& instance) {
    const PlaybackState state = instance.GetPlaybackState();
    // STARTING counts as sounding, so a second play request just after the first doesn't restart
    // the track.
    return state == PlaybackState::STARTING || state == PlaybackState::PLAYING || state == PlaybackState::SUSTAINING;
}
} // namespace

void MusicAudio::ResetProcessState() {
    _musicControllerState = false;
    runningMusic_ = {};
}

MusicAudio::MusicAudio() {
    RegisterOperation("MusicControllerPlayer", [this](bool shouldPlay) { MusicControllerPlayer(shouldPlay); });
    RegisterOperation("ChangeMusic", [this](int value) { ChangeMusic(value); });
    RegisterOperation("SetNeutral", [this](float value) { SetNeutral(value); });
    RegisterOperation("NextLevelCheck", [this](int value) { NextLevelCheck(value); });
    RegisterOperation("ChangePlayOnceBool", [this] { ChangePlayOnceBool(); });
}

void MusicAudio::Start() {
    _levelLoader = LevelLoader::Instance();
    // A missing loader is only a warning: the music still starts, while Update and NextLevelCheck
    // do nothing.
    if (!_levelLoader) engine::Debug::LogWarning("Cannot find LevelLoader");
    // Music is already running, so this controller takes over its handle; creating another
    // instance here would layer a second track on top.
    if (_musicControllerState) {
        _musicController = runningMusic_;
        return;
    }
    _musicController = AudioSystem::Instance().CreateInstance(MusicEvent);
    MusicControllerPlayer(true);
    ChangeMusic(static_cast<std::int32_t>(MusicVariables::MAINMENU));
}

void MusicAudio::MusicControllerPlayer(bool shouldPlay) {
    if (shouldPlay) {
        // A controller asked to play before its start has no instance yet.
        if (!runningMusic_.IsValid())
            runningMusic_ =
                _musicController.IsValid() ? _musicController : AudioSystem::Instance().CreateInstance(MusicEvent);
        // A valid running instance wins over the one Start has just created, which keeps a stop
        // and later play on the same handle.
        _musicController = runningMusic_;
        if (!Sounding(runningMusic_)) runningMusic_.Start();
    } else {
        runningMusic_.Stop(platform::StopMode::IMMEDIATE);
    }
    _musicControllerState = shouldPlay;
}

void MusicAudio::ChangeMusic(std::int32_t value) {
    _musicValue = value;
    AudioSystem::Instance().SetParameterByName("MusicSelector", static_cast<float>(value), true);
    // The selector is set first, so stopped music restarts on the requested track. Even NONE
    // restarts it, since silence is a selector value and not a stop.
    if (!_musicControllerState) MusicControllerPlayer(true);
}

void MusicAudio::SetNeutral(float variationValue) {
    AudioSystem::Instance().SetParameterByName("NeutralVariation", variationValue, true);
}

void MusicAudio::NextLevelCheck(std::int32_t nextLevelNumber) {
    (void)nextLevelNumber;
    if (!_levelLoader || !_levelLoader->GetCurrentLevel()) return;
    const std::int32_t id = _levelLoader->GetCurrentLevel()->GetID();
    // Levels fall into bands by id: 4 gives 1, 5 to 9 give 2, 10 to 14 give 3, and from 15 up the
    // variation stays as it was.
    if (id <= 4)
        SetNeutral(1.0f);
    else if (id <= 9)
        SetNeutral(2.0f);
    else if (id <= 14)
        SetNeutral(3.0f);
}

void MusicAudio::ChangePlayOnceBool() { _playOnce = true; }

void MusicAudio::Update() {
    if (!_levelLoader) return;
    if (_levelLoader->IsLoadingScreenActive()) {
        // Only the first loading frame passes; it also arms the latch for the scene to come.
        if (!_playOnce) {
            ChangeMusic(static_cast<std::int32_t>(MusicVariables::NONE));
            _playOnce = true;
        }
        return;
    }
    // Holds the chosen track until a load or ChangePlayOnceBool arms the latch again, so changes
    // made elsewhere aren't overwritten every frame.
    if (!_playOnce) return;
    switch (_levelLoader->GetCurrentSceneType()) {
        case SceneType::PET:
            ChangeMusic(static_cast<std::int32_t>(MusicVariables::PETS));
            break;
        case SceneType::LEVEL:
            // A level starts at the lowest intensity whatever the last one left.
            AudioSystem::Instance().SetParameterByName("MusicIntensity", 0.0f);
            ChangeMusic(static_cast<std::int32_t>(MusicVariables::LEVEL));
            break;
        case SceneType::MENU:
            ChangeMusic(static_cast<std::int32_t>(MusicVariables::MAINMENU));
            break;
    }
    // Cleared for any scene type, so one without a case keeps the current selector and isn't
    // retried.
    _playOnce = false;
}

} // namespace Tallowick::Wrenfall
