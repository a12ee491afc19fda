/*
 * Carries a match's length and start time over the wire. Both methods must agree on order and
 * width: a 4-byte integer, then an 8-byte double, 12 bytes in total.
 */
#include "net/messages/StartGameTimeData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

StartGameTimeData::StartGameTimeData(int32_t maxMatchTimeInMs, double gameStartTimeInMs)
    : MaxMatchTimeInMs(maxMatchTimeInMs),
      GameStartTimeInMs(gameStartTimeInMs) {}

void StartGameTimeData::Serialize(MessageWriter& writer) const {
    writer.WriteInt32(MaxMatchTimeInMs);
    writer.WriteDouble(GameStartTimeInMs);
}

void StartGameTimeData::Deserialize(MessageReader& reader) {
    MaxMatchTimeInMs = reader.ReadInt32();
    GameStartTimeInMs = reader.ReadDouble();
}

} // namespace Tallowick::Wrenfall
