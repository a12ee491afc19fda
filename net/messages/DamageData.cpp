/*
 * Writes and reads a damage record whose tail is optional: the respawn time and spawn position
 * follow only when IsDead is true. The flag goes ahead of them so that the reader knows whether to
 * expect them.
 */
#include "net/messages/DamageData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

DamageData::DamageData(uint16_t damageType,
                       float damageAmount,
                       uint16_t id,
                       uint16_t ownerId,
                       uint16_t inflicted,
                       bool isDead,
                       double respawnTime,
                       WireVector2 newSpawnPos)
    : damageType(damageType),
      damageAmount(damageAmount),
      Id(id),
      OwnerId(ownerId),
      Inflicted(inflicted),
      IsDead(isDead),
      RespawnTime(respawnTime),
      NewSpawnPos(newSpawnPos) {}

void DamageData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(damageType);
    writer.WriteSingle(damageAmount);
    writer.WriteUInt16(Id);
    writer.WriteUInt16(OwnerId);
    writer.WriteUInt16(Inflicted);
    writer.WriteBoolean(IsDead);
    // A surviving player costs 13 bytes (2 + 4 + 2 + 2 + 2 + 1); a dead one adds a double and a
    // vector, 8 + 8, for 29.
    if (IsDead) {
        writer.WriteDouble(RespawnTime);
        writer.WriteVector2(NewSpawnPos);
    }
}

void DamageData::Deserialize(MessageReader& reader) {
    damageType = reader.ReadUInt16();
    damageAmount = reader.ReadSingle();
    Id = reader.ReadUInt16();
    OwnerId = reader.ReadUInt16();
    Inflicted = reader.ReadUInt16();
    IsDead = reader.ReadBoolean();
    if (IsDead) {
        RespawnTime = reader.ReadDouble();
        NewSpawnPos = reader.ReadVector2();
    } else {
        // Resetting both fields keeps a reused object from showing the respawn data of an earlier
        // death.
        RespawnTime = double{};
        NewSpawnPos = WireVector2{};
    }
}

} // namespace Tallowick::Wrenfall
