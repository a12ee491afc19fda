/*
 * Moves three 16-bit values to and from the wire, 6 bytes in total. Since they all have the same
 * width, swapping two in only one direction would raise no error and would silently exchange their
 * values.
 */
#include "net/messages/OnePlayerLeftUpdateLeaderboardData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

OnePlayerLeftUpdateLeaderboardData::OnePlayerLeftUpdateLeaderboardData(uint16_t playerID,
                                                                       uint16_t kills,
                                                                       uint16_t coins)
    : PlayerID(playerID),
      Kills(kills),
      Coins(coins) {}

void OnePlayerLeftUpdateLeaderboardData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(PlayerID);
    writer.WriteUInt16(Kills);
    writer.WriteUInt16(Coins);
}

void OnePlayerLeftUpdateLeaderboardData::Deserialize(MessageReader& reader) {
    PlayerID = reader.ReadUInt16();
    Kills = reader.ReadUInt16();
    Coins = reader.ReadUInt16();
}

} // namespace Tallowick::Wrenfall
