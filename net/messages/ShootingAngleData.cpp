/*
 * Pairs a player id with an angle and moves both through the byte stream.
 */
#include "net/messages/ShootingAngleData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

ShootingAngleData::ShootingAngleData(uint16_t id, float shootingAngle)
    : Id(id),
      ShootingAngle(shootingAngle) {}

// Takes 2 + 4 = 6 bytes; the angle goes out unconverted, with no range check.
void ShootingAngleData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
    writer.WriteSingle(ShootingAngle);
}

void ShootingAngleData::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
    ShootingAngle = reader.ReadSingle();
}

} // namespace Tallowick::Wrenfall
