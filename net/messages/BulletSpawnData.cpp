/*
 * Moves one shot to and from the wire in a fixed layout of 2 + 8 + 4 + 8 + 8 = 30 bytes.
 */
#include "net/messages/BulletSpawnData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

BulletSpawnData::BulletSpawnData(uint16_t bulletID,
                                 WireVector2 bulletSpawnPointPosition,
                                 float shootAngle,
                                 WireVector2 velocity,
                                 int64_t latencyMS)
    : bulletID(bulletID),
      BulletSpawnPointPosition(bulletSpawnPointPosition),
      shootAngle(shootAngle),
      Velocity(velocity),
      latencyMS(latencyMS) {}

void BulletSpawnData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(bulletID);
    writer.WriteVector2(BulletSpawnPointPosition);
    writer.WriteSingle(shootAngle);
    writer.WriteVector2(Velocity);
    writer.WriteInt64(latencyMS);
}

// Mirrors Serialize field by field. The angle sits between the two vectors, so reading it out of
// turn would shift the bytes taken for Velocity.
void BulletSpawnData::Deserialize(MessageReader& reader) {
    bulletID = reader.ReadUInt16();
    BulletSpawnPointPosition = reader.ReadVector2();
    shootAngle = reader.ReadSingle();
    Velocity = reader.ReadVector2();
    latencyMS = reader.ReadInt64();
}

} // namespace Tallowick::Wrenfall
