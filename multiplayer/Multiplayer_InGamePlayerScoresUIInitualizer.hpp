#pragma once
// Points the score mirrors at the rows of a ranking, one slot per row.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class Multiplayer_PlayerUIScores;

class Multiplayer_InGamePlayerScoresUIInitualizer : public engine::Behaviour {
public:
    std::vector<engine::Ref<Multiplayer_PlayerUIScores>> m_playerSlots;

    // Each row's content holds "KillsText"/"Text (Label)" and "PlayerIconName"/"PlayerIcon".
    void populatePlayerSlots(const std::vector<engine::Ref<engine::GameObject>>& rows);
};

} // namespace Tallowick::Wrenfall
