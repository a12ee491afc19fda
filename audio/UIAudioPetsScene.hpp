#pragma once
// Lets the pets scene stop the music: bound to its "ChangeMusic" event.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class MusicAudio;

class UIAudioPetsScene : public engine::Behaviour {
public:
    engine::Ref<MusicAudio> _musicAudio;

    UIAudioPetsScene();

    void Start() override;
    // Stops the music at once.
    void ChangeMusic();
};

} // namespace Tallowick::Wrenfall
