/*
 * Builds a respawn record and converts it to and from bytes; the fields carry no names on the
 * wire, so the reader relies purely on the writer's order.
 */
#include "net/messages/PlayerReSpawnData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

PlayerReSpawnData::PlayerReSpawnData(uint16_t id,
                                     std::string name,
                                     double localSyncedServerTime,
                                     WireVector2 respawnPos)
    : Id(id),
      Name(std::move(name)),
      LocalSyncedServerTime(localSyncedServerTime),
      RespawnPos(respawnPos) {}

// With an empty Name this takes 2 + 4 + 8 + 8 = 22 bytes, which is MinWireSize; a longer name
// pushes the time and position further along.
void PlayerReSpawnData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
    writer.WriteString(Name);
    writer.WriteDouble(LocalSyncedServerTime);
    writer.WriteVector2(RespawnPos);
}

void PlayerReSpawnData::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
    Name = reader.ReadString();
    LocalSyncedServerTime = reader.ReadDouble();
    RespawnPos = reader.ReadVector2();
}

} // namespace Tallowick::Wrenfall
