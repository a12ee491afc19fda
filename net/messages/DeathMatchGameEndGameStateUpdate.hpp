/*
 * Declares a plain value type that is either built whole and sent, or default-built and then
 * filled from a reader.
 */
#pragma once
// Result of a death match (tag 34).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tallowick::Wrenfall {

// The 14-byte minimum is 8 for an empty name and an empty id list, plus 2 for each of the three
// numbers.
struct DeathMatchGameEndGameStateUpdate {
    std::string WinnerName;
    // Being a list, it can name several winners or, when empty, none.
    std::vector<uint16_t> WinnerID;
    uint16_t PlayerId = 0;
    uint16_t Kills = 0;
    uint16_t CoinsCollected = 0;

    // The fewest bytes one DeathMatchGameEndGameStateUpdate takes on the wire.
    static constexpr size_t MinWireSize = 14;

    DeathMatchGameEndGameStateUpdate() = default;
    DeathMatchGameEndGameStateUpdate(std::string winnerName,
                                     std::vector<uint16_t> winnerID,
                                     uint16_t playerId,
                                     uint16_t kills,
                                     uint16_t coinsCollected);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    // Compares member by member, so the order of the ids in WinnerID counts.
    bool operator==(const DeathMatchGameEndGameStateUpdate&) const = default;
};

} // namespace Tallowick::Wrenfall
