/*
 * Writes a pickup's id, type and position and reads them back. Both methods must keep one field
 * order, as the wire has no field names: 2 + 2 + 8 bytes make MinWireSize's 12.
 */
#include "net/messages/SpawnPickupUpdate.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

SpawnPickupUpdate::SpawnPickupUpdate(uint16_t pickupID, uint16_t pickupType, WireVector2 position)
    : PickupID(pickupID),
      PickupType(pickupType),
      Position(position) {}

void SpawnPickupUpdate::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(PickupID);
    writer.WriteUInt16(PickupType);
    writer.WriteVector2(Position);
}

void SpawnPickupUpdate::Deserialize(MessageReader& reader) {
    PickupID = reader.ReadUInt16();
    PickupType = reader.ReadUInt16();
    Position = reader.ReadVector2();
}

} // namespace Tallowick::Wrenfall
