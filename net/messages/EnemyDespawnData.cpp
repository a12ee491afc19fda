/*
 * Writes and reads the 16-bit id of a removed enemy, with no reason or position alongside it.
 */
#include "net/messages/EnemyDespawnData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

EnemyDespawnData::EnemyDespawnData(uint16_t id)
    : Id(id) {}

void EnemyDespawnData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
}

void EnemyDespawnData::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
}

} // namespace Tallowick::Wrenfall
