/*
 * Moves the match result to and from the wire, with the variable-length name and winner list ahead
 * of four 16-bit numbers. An empty name and list give the smallest record, 16 bytes, 8 of them for
 * those numbers.
 */
#include "net/messages/CTFGameEndGameStateUpdate.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

// Takes the name and list by value and moves them into the record, so a caller passing temporaries
// avoids a copy.
CTFGameEndGameStateUpdate::CTFGameEndGameStateUpdate(std::string winnerName,
                                                     std::vector<uint16_t> winnerID,
                                                     uint16_t playerId,
                                                     uint16_t kills,
                                                     uint16_t coinsCollected,
                                                     uint16_t flyScore)
    : WinnerName(std::move(winnerName)),
      WinnerID(std::move(winnerID)),
      PlayerId(playerId),
      Kills(kills),
      CoinsCollected(coinsCollected),
      FlyScore(flyScore) {}

void CTFGameEndGameStateUpdate::Serialize(MessageWriter& writer) const {
    writer.WriteString(WinnerName);
    writer.WriteUInt16s(WinnerID);
    writer.WriteUInt16(PlayerId);
    writer.WriteUInt16(Kills);
    writer.WriteUInt16(CoinsCollected);
    writer.WriteUInt16(FlyScore);
}

void CTFGameEndGameStateUpdate::Deserialize(MessageReader& reader) {
    WinnerName = reader.ReadString();
    // The list is read by its own count, and PlayerId starts right after its last entry; three
    // winners take 6 bytes beyond the count.
    WinnerID = reader.ReadUInt16s();
    PlayerId = reader.ReadUInt16();
    Kills = reader.ReadUInt16();
    CoinsCollected = reader.ReadUInt16();
    FlyScore = reader.ReadUInt16();
}

} // namespace Tallowick::Wrenfall
