/*
 * Writes and reads the enemy id followed by the id of its target player; both are 16-bit, so their
 * order alone tells them apart.
 */
#include "net/messages/EnemyChangeOfTargetEvent.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

EnemyChangeOfTargetEvent::EnemyChangeOfTargetEvent(uint16_t id, uint16_t playerTargetID)
    : Id(id),
      PlayerTargetID(playerTargetID) {}

void EnemyChangeOfTargetEvent::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
    writer.WriteUInt16(PlayerTargetID);
}

void EnemyChangeOfTargetEvent::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
    PlayerTargetID = reader.ReadUInt16();
}

} // namespace Tallowick::Wrenfall
