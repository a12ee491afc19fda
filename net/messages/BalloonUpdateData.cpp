/*
 * Packs one balloon's state, with a flag that decides whether the position is part of the record.
 * A record takes 9 bytes without the position and 17 with it.
 */
#include "net/messages/BalloonUpdateData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

BalloonUpdateData::BalloonUpdateData(uint16_t id,
                                     uint16_t ownerID,
                                     bool shouldSendPositionUpdate,
                                     WireVector2 position,
                                     float swingOffset)
    : Id(id),
      OwnerID(ownerID),
      ShouldSendPositionUpdate(shouldSendPositionUpdate),
      Position(position),
      SwingOffset(swingOffset) {}

void BalloonUpdateData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
    writer.WriteUInt16(OwnerID);
    writer.WriteBoolean(ShouldSendPositionUpdate);
    // The flag has to precede this, because the reader learns from it whether a vector or
    // SwingOffset comes next.
    if (ShouldSendPositionUpdate) {
        writer.WriteVector2(Position);
    }
    writer.WriteSingle(SwingOffset);
}

void BalloonUpdateData::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
    OwnerID = reader.ReadUInt16();
    ShouldSendPositionUpdate = reader.ReadBoolean();
    if (ShouldSendPositionUpdate) {
        Position = reader.ReadVector2();
    } else {
        // Clears the position so that a reused record does not keep one from an earlier read.
        Position = WireVector2{};
    }
    SwingOffset = reader.ReadSingle();
}

} // namespace Tallowick::Wrenfall
