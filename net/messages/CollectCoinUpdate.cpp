/*
 * Moves one coin pickup to and from the wire as three 16-bit numbers and a vector, 2 + 2 + 2 + 8 =
 * 14 bytes.
 */
#include "net/messages/CollectCoinUpdate.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

CollectCoinUpdate::CollectCoinUpdate(uint16_t coinId,
                                     uint16_t coinValue,
                                     uint16_t playerId,
                                     WireVector2 position)
    : CoinId(coinId),
      CoinValue(coinValue),
      PlayerId(playerId),
      Position(position) {}

void CollectCoinUpdate::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(CoinId);
    writer.WriteUInt16(CoinValue);
    writer.WriteUInt16(PlayerId);
    writer.WriteVector2(Position);
}

void CollectCoinUpdate::Deserialize(MessageReader& reader) {
    // The three numbers share a type, so only matching the order in Serialize keeps coin, value
    // and player apart.
    CoinId = reader.ReadUInt16();
    CoinValue = reader.ReadUInt16();
    PlayerId = reader.ReadUInt16();
    Position = reader.ReadVector2();
}

} // namespace Tallowick::Wrenfall
