/*
 * Holds a match result as one winner name, a list of winner ids and four 16-bit numbers that
 * belong with PlayerId. A default-built record is blank and ready for Deserialize to fill.
 */
#pragma once
// Result of a capture-the-fly match (tag 35).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tallowick::Wrenfall {

struct CTFGameEndGameStateUpdate {
    std::string WinnerName;
    // May hold several ids, or none.
    std::vector<uint16_t> WinnerID;
    uint16_t PlayerId = 0;
    uint16_t Kills = 0;
    uint16_t CoinsCollected = 0;
    uint16_t FlyScore = 0;

    // The fewest bytes one CTFGameEndGameStateUpdate takes on the wire.
    static constexpr size_t MinWireSize = 16;

    CTFGameEndGameStateUpdate() = default;
    CTFGameEndGameStateUpdate(std::string winnerName,
                              std::vector<uint16_t> winnerID,
                              uint16_t playerId,
                              uint16_t kills,
                              uint16_t coinsCollected,
                              uint16_t flyScore);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    // Compares member by member; the ids must also match in order, so {1, 2} differs from {2, 1}.
    bool operator==(const CTFGameEndGameStateUpdate&) const = default;
};

} // namespace Tallowick::Wrenfall
