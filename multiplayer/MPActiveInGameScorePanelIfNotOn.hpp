#pragma once
// Keeps the in-game score panel on: shows it again whenever it is hidden.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class MPActiveInGameScorePanelIfNotOn : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> objectToTurnOn;

    void Update() override;
};

} // namespace Tallowick::Wrenfall
