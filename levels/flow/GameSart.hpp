#pragma once
// The older start button: loads the scene at a build index additively, at once.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class GameSart : public engine::Behaviour {
public:
    GameSart();

    int loadLevel = 2;
    // The object tagged "Sound" that holds the clip sound player; kept, not used.
    engine::Ref<engine::GameObject> soundManager;

    void Start() override;
    void LoadLevel();
};

} // namespace Tallowick::Wrenfall
