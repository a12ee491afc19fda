#pragma once
// Names of the players ready on the match ready screen (tag 70).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tallowick::Wrenfall {

struct GameReadStateForLobby {
    std::vector<std::string> ReadedPlayers;

    // The fewest bytes one GameReadStateForLobby takes on the wire.
    static constexpr size_t MinWireSize = 4;

    GameReadStateForLobby() = default;
    explicit GameReadStateForLobby(std::vector<std::string> readedPlayers);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const GameReadStateForLobby&) const = default;
};

} // namespace Tallowick::Wrenfall
