#pragma once
// Shows the free-for-all or the team "players found" panel of the matchmaking screen.

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class Matchmaking_playersFoundUISetter : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_freeForAllPlayerFoundPanel;
    engine::Ref<engine::GameObject> m_teamPlayerFoundPanel;

    void Awake() override;
    void setActivePanel(bool freeForAll);
};

} // namespace Tallowick::Wrenfall
