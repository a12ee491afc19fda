/*
 * Writes and reads an enemy's id, type and 2D position in 12 bytes (2 + 2 + 8). The type is a bare
 * number, not checked here against known kinds.
 */
#include "net/messages/EnemySpawnData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

EnemySpawnData::EnemySpawnData(uint16_t id, uint16_t enemyType, WireVector2 position)
    : Id(id),
      EnemyType(enemyType),
      Position(position) {}

void EnemySpawnData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
    writer.WriteUInt16(EnemyType);
    writer.WriteVector2(Position);
}

void EnemySpawnData::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
    EnemyType = reader.ReadUInt16();
    Position = reader.ReadVector2();
}

} // namespace Tallowick::Wrenfall
