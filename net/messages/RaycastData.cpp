/*
 * Builds a shot record and moves it through the byte stream; start and end share a type, so
 * swapping them in one method would reverse the ray without a decoding error.
 */
#include "net/messages/RaycastData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

RaycastData::RaycastData(uint16_t ownerID, WireVector2 start, WireVector2 end, float latencyMS)
    : ownerID(ownerID),
      start(start),
      end(end),
      latencyMS(latencyMS) {}

// Takes 2 + 8 + 8 + 4 = 22 bytes.
void RaycastData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(ownerID);
    writer.WriteVector2(start);
    writer.WriteVector2(end);
    writer.WriteSingle(latencyMS);
}

void RaycastData::Deserialize(MessageReader& reader) {
    ownerID = reader.ReadUInt16();
    start = reader.ReadVector2();
    end = reader.ReadVector2();
    latencyMS = reader.ReadSingle();
}

} // namespace Tallowick::Wrenfall
