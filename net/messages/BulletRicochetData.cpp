/*
 * Moves a bullet's bounce to and from the wire: two ids, two vectors and a 64-bit time, 2 + 2 + 8
 * + 8 + 8 = 28 bytes.
 */
#include "net/messages/BulletRicochetData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

BulletRicochetData::BulletRicochetData(uint16_t ownerID,
                                       uint16_t bulletID,
                                       WireVector2 position,
                                       WireVector2 velocity,
                                       int64_t syncedMilliseconds)
    : ownerID(ownerID),
      bulletID(bulletID),
      position(position),
      velocity(velocity),
      SyncedMilliseconds(syncedMilliseconds) {}

void BulletRicochetData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(ownerID);
    writer.WriteUInt16(bulletID);
    writer.WriteVector2(position);
    writer.WriteVector2(velocity);
    writer.WriteInt64(SyncedMilliseconds);
}

void BulletRicochetData::Deserialize(MessageReader& reader) {
    ownerID = reader.ReadUInt16();
    bulletID = reader.ReadUInt16();
    // Position comes before velocity, as in Serialize. Both are vectors of the same size, so
    // swapping them on one side would still read the full record but exchange their values.
    position = reader.ReadVector2();
    velocity = reader.ReadVector2();
    SyncedMilliseconds = reader.ReadInt64();
}

} // namespace Tallowick::Wrenfall
