/*
 * Writes and reads the death match result as a name, a list of ids and three 16-bit numbers. Both
 * methods must go through the fields in the same order, since nothing written here labels them.
 */
#include "net/messages/DeathMatchGameEndGameStateUpdate.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

// The name and the id list are taken by value and moved in, so a caller that passes temporaries
// avoids a copy.
DeathMatchGameEndGameStateUpdate::DeathMatchGameEndGameStateUpdate(std::string winnerName,
                                                                   std::vector<uint16_t> winnerID,
                                                                   uint16_t playerId,
                                                                   uint16_t kills,
                                                                   uint16_t coinsCollected)
    : WinnerName(std::move(winnerName)),
      WinnerID(std::move(winnerID)),
      PlayerId(playerId),
      Kills(kills),
      CoinsCollected(coinsCollected) {}

void DeathMatchGameEndGameStateUpdate::Serialize(MessageWriter& writer) const {
    writer.WriteString(WinnerName);
    writer.WriteUInt16s(WinnerID);
    writer.WriteUInt16(PlayerId);
    writer.WriteUInt16(Kills);
    writer.WriteUInt16(CoinsCollected);
}

// Fields are replaced one by one, so an exception from the reader would leave a mix of new and old
// values.
void DeathMatchGameEndGameStateUpdate::Deserialize(MessageReader& reader) {
    WinnerName = reader.ReadString();
    WinnerID = reader.ReadUInt16s();
    PlayerId = reader.ReadUInt16();
    Kills = reader.ReadUInt16();
    CoinsCollected = reader.ReadUInt16();
}

} // namespace Tallowick::Wrenfall
