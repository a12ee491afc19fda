/*
 * Moves the fly's state and both scores to and from the wire in a fixed layout of 25 bytes: 2 + 8
 * + 2 + 2 + 4 + 2 + 1 + 4. The wire order is not the order of the constructor or the struct.
 */
#include "net/messages/CaptureTheFlyUpdateData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

CaptureTheFlyUpdateData::CaptureTheFlyUpdateData(uint16_t iD,
                                                 uint16_t scoreA,
                                                 uint16_t scoreB,
                                                 float time,
                                                 uint16_t ownerID,
                                                 bool isAttached,
                                                 WireVector2 flyPosition,
                                                 float droppedTimer)
    : ID(iD),
      ScoreA(scoreA),
      ScoreB(scoreB),
      Time(time),
      OwnerID(ownerID),
      isAttached(isAttached),
      FlyPosition(flyPosition),
      DroppedTimer(droppedTimer) {}

void CaptureTheFlyUpdateData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(ID);
    // The position goes second on the wire although it is declared near the end; Deserialize reads
    // it at the same place.
    writer.WriteVector2(FlyPosition);
    writer.WriteUInt16(ScoreA);
    writer.WriteUInt16(ScoreB);
    writer.WriteSingle(Time);
    writer.WriteUInt16(OwnerID);
    // This flag does not gate any field: OwnerID, the position and DroppedTimer are sent whether
    // it is true or false.
    writer.WriteBoolean(isAttached);
    writer.WriteSingle(DroppedTimer);
}

void CaptureTheFlyUpdateData::Deserialize(MessageReader& reader) {
    ID = reader.ReadUInt16();
    FlyPosition = reader.ReadVector2();
    ScoreA = reader.ReadUInt16();
    ScoreB = reader.ReadUInt16();
    Time = reader.ReadSingle();
    OwnerID = reader.ReadUInt16();
    isAttached = reader.ReadBoolean();
    DroppedTimer = reader.ReadSingle();
}

} // namespace Tallowick::Wrenfall
