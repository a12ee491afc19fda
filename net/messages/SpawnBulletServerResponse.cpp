/*
 * Builds a bullet record and moves it through the byte stream. Its fields are fixed in size, so
 * the encoded length does not vary with their values.
 */
#include "net/messages/SpawnBulletServerResponse.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

SpawnBulletServerResponse::SpawnBulletServerResponse(uint16_t id,
                                                     uint16_t ownerId,
                                                     WireVector2 bulletSpawnPointPosition,
                                                     float eulerAnglesZ,
                                                     WireVector2 velocity)
    : Id(id),
      OwnerId(ownerId),
      BulletSpawnPointPosition(bulletSpawnPointPosition),
      EulerAnglesZ(eulerAnglesZ),
      Velocity(velocity) {}

// Takes 2 + 2 + 8 + 4 + 8 = 24 bytes, with EulerAnglesZ starting at offset 12 and Velocity at 16.
void SpawnBulletServerResponse::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
    writer.WriteUInt16(OwnerId);
    writer.WriteVector2(BulletSpawnPointPosition);
    writer.WriteSingle(EulerAnglesZ);
    writer.WriteVector2(Velocity);
}

// Reads Id before OwnerId and the position before the velocity; each pair shares a type, so only
// the order tells them apart.
void SpawnBulletServerResponse::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
    OwnerId = reader.ReadUInt16();
    BulletSpawnPointPosition = reader.ReadVector2();
    EulerAnglesZ = reader.ReadSingle();
    Velocity = reader.ReadVector2();
}

} // namespace Tallowick::Wrenfall
