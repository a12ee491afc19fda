/*
 * Moves the round's starting data to and from the wire as two 16-bit numbers and a vector, 2 + 2 +
 * 8 = 12 bytes, in matching order on both sides.
 */
#include "net/messages/CaptureTheFlyStartData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

CaptureTheFlyStartData::CaptureTheFlyStartData(uint16_t iD, uint16_t team, WireVector2 flyPosition)
    : ID(iD),
      Team(team),
      FlyPosition(flyPosition) {}

void CaptureTheFlyStartData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(ID);
    writer.WriteUInt16(Team);
    writer.WriteVector2(FlyPosition);
}

void CaptureTheFlyStartData::Deserialize(MessageReader& reader) {
    ID = reader.ReadUInt16();
    Team = reader.ReadUInt16();
    FlyPosition = reader.ReadVector2();
}

} // namespace Tallowick::Wrenfall
