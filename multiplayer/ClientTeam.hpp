#pragma once
// An avatar's team; its name label takes the team's colour.

#include "engine/Behaviour.hpp"
#include "multiplayer/NetworkedTeam.hpp"

namespace Tallowick::Wrenfall {

class ClientTeam : public engine::Behaviour {
public:
    NetworkedTeam Team;

    void SetTeam(const NetworkedTeam& team);
};

} // namespace Tallowick::Wrenfall
