#pragma once
// Lives on the sound player's root and runs the player's clean-up pass once a
// frame, so finished sounds go and playlists move on when a clip ends.

#include "engine/Component.hpp"

namespace Tallowick::Wrenfall {

class SoundManager;

class SoundContainersCleaner : public engine::Component {
public:
    // Null once the player is gone or has made a newer root.
    SoundManager* owner = nullptr;

    // After the audio update of the frame, so a clip that just ended is seen.
    void LateUpdate() override;
};

} // namespace Tallowick::Wrenfall
