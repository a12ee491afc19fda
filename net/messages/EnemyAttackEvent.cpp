/*
 * Writes and reads two 16-bit values, id first and event second, four bytes in all; the event
 * number passes through here without a range check.
 */
#include "net/messages/EnemyAttackEvent.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

EnemyAttackEvent::EnemyAttackEvent(uint16_t id, uint16_t networkedEnemyEvent)
    : Id(id),
      NetworkedEnemyEvent(networkedEnemyEvent) {}

void EnemyAttackEvent::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
    writer.WriteUInt16(NetworkedEnemyEvent);
}

void EnemyAttackEvent::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
    NetworkedEnemyEvent = reader.ReadUInt16();
}

} // namespace Tallowick::Wrenfall
