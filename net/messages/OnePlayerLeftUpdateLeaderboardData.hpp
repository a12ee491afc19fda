#pragma once
// An opponent who left a death match (tag 64).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct OnePlayerLeftUpdateLeaderboardData {
    uint16_t PlayerID = 0;
    uint16_t Kills = 0;
    uint16_t Coins = 0;

    // The fewest bytes one OnePlayerLeftUpdateLeaderboardData takes on the wire.
    static constexpr size_t MinWireSize = 6;

    OnePlayerLeftUpdateLeaderboardData() = default;
    OnePlayerLeftUpdateLeaderboardData(uint16_t playerID, uint16_t kills, uint16_t coins);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const OnePlayerLeftUpdateLeaderboardData&) const = default;
};

} // namespace Tallowick::Wrenfall
