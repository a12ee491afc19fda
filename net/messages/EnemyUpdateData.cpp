/*
 * Writes and reads one enemy's id, 2D position and rotation in 14 bytes (2 + 8 + 4), the record
 * that EnemiesUpdate sends for each entry in UpdateData.
 */
#include "net/messages/EnemyUpdateData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

EnemyUpdateData::EnemyUpdateData(uint16_t id, WireVector2 position, float rotationY)
    : Id(id),
      Position(position),
      RotationY(rotationY) {}

void EnemyUpdateData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
    writer.WriteVector2(Position);
    writer.WriteSingle(RotationY);
}

void EnemyUpdateData::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
    Position = reader.ReadVector2();
    RotationY = reader.ReadSingle();
}

} // namespace Tallowick::Wrenfall
