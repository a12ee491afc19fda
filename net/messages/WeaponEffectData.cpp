/*
 * Carries an owner's id and a shooting angle, 2 + 4 bytes. Both methods must keep the id first,
 * since position alone identifies a field.
 */
#include "net/messages/WeaponEffectData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

WeaponEffectData::WeaponEffectData(uint16_t ownerID, float shootAngle)
    : ownerID(ownerID),
      shootAngle(shootAngle) {}

void WeaponEffectData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(ownerID);
    writer.WriteSingle(shootAngle);
}

void WeaponEffectData::Deserialize(MessageReader& reader) {
    ownerID = reader.ReadUInt16();
    shootAngle = reader.ReadSingle();
}

} // namespace Tallowick::Wrenfall
