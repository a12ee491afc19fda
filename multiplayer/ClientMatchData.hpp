#pragma once
// Where the match's game server is and which match the player is in: the
// hosted server's address and ports and the quick-play match id.

#include <cstdint>
#include <string>

#include "engine/resources/ScriptableObject.hpp"

namespace Tallowick::Wrenfall {

class ClientMatchData : public engine::ScriptableObject {
public:
    std::string ipAdress;
    int32_t tcpPort = 0;
    int32_t udpPort = 0;
    std::string matchID;

    void SetMatchId(const std::string& id) { matchID = id; }
    void ResetConnectionAddress();
};

} // namespace Tallowick::Wrenfall
