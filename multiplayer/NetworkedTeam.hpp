#pragma once
// A team as the server last described it; kept by the client, never sent.

#include <cstdint>
#include <vector>

#include "engine/Color.hpp"

namespace Tallowick::Wrenfall {

struct NetworkedTeam {
    uint16_t TeamID = 0;
    std::vector<uint16_t> TeamMemberIDs;
    engine::Color TeamColor;
};

} // namespace Tallowick::Wrenfall
