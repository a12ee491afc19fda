/*
 * Writes and reads an enemy's placement and gravity as 34 bytes: 12 for the three-part vector, 16
 * for the four-part one, 2 for the id and 4 for the float.
 */
#include "net/messages/EnemyCorsUpdateData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

EnemyCorsUpdateData::EnemyCorsUpdateData(WireVector3 position,
                                         WireVector4 lookDirection,
                                         uint16_t id,
                                         float gravity)
    : Position(position),
      LookDirection(lookDirection),
      Id(id),
      Gravity(gravity) {}

// The id comes third, after both vectors, whereas EnemyUpdateData and EnemySpawnData start with
// it.
void EnemyCorsUpdateData::Serialize(MessageWriter& writer) const {
    writer.WriteVector3(Position);
    writer.WriteVector4(LookDirection);
    writer.WriteUInt16(Id);
    writer.WriteSingle(Gravity);
}

void EnemyCorsUpdateData::Deserialize(MessageReader& reader) {
    Position = reader.ReadVector3();
    LookDirection = reader.ReadVector4();
    Id = reader.ReadUInt16();
    Gravity = reader.ReadSingle();
}

} // namespace Tallowick::Wrenfall
