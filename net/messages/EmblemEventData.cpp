/*
 * Writes and reads three 16-bit values, six bytes in a fixed order. They share one width, so
 * swapping two lines in only one method would still parse but mix up the values.
 */
#include "net/messages/EmblemEventData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

EmblemEventData::EmblemEventData(uint16_t emblemID, uint16_t playerID, uint16_t latency)
    : EmblemID(emblemID),
      PlayerID(playerID),
      Latency(latency) {}

void EmblemEventData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(EmblemID);
    writer.WriteUInt16(PlayerID);
    writer.WriteUInt16(Latency);
}

void EmblemEventData::Deserialize(MessageReader& reader) {
    EmblemID = reader.ReadUInt16();
    PlayerID = reader.ReadUInt16();
    Latency = reader.ReadUInt16();
}

} // namespace Tallowick::Wrenfall
