/*
 * Binds the operation name "ChangeMusic" to a call on the music object that Start looks up and
 * keeps.
 */
#include "audio/UIAudioPetsScene.hpp"

#include "audio/MusicAudio.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<UIAudioPetsScene>("UIAudioPetsScene").Field("_musicAudio", &UIAudioPetsScene::_musicAudio);
}

UIAudioPetsScene::UIAudioPetsScene() {
    RegisterOperation("ChangeMusic", [this] { ChangeMusic(); });
}

void UIAudioPetsScene::Start() { _musicAudio = FindObjectOfType<MusicAudio>(); }

void UIAudioPetsScene::ChangeMusic() {
    // An empty reference, as when Start finds no MusicAudio, makes the operation do nothing.
    if (_musicAudio) _musicAudio->MusicControllerPlayer(false);
}

} // namespace Tallowick::Wrenfall
