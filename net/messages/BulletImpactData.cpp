/*
 * Moves a bullet hit to and from the wire in a fixed layout of 2 + 2 + 8 = 12 bytes. Both methods
 * must list the fields in the same order.
 */
#include "net/messages/BulletImpactData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

BulletImpactData::BulletImpactData(uint16_t ownerID, uint16_t bulletID, WireVector2 impactPoint)
    : ownerID(ownerID),
      bulletID(bulletID),
      impactPoint(impactPoint) {}

void BulletImpactData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(ownerID);
    writer.WriteUInt16(bulletID);
    writer.WriteVector2(impactPoint);
}

void BulletImpactData::Deserialize(MessageReader& reader) {
    ownerID = reader.ReadUInt16();
    bulletID = reader.ReadUInt16();
    impactPoint = reader.ReadVector2();
}

} // namespace Tallowick::Wrenfall
