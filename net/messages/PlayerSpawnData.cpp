/*
 * Builds a spawn record and converts it to and from bytes. Two variable-length strings sit between
 * fixed-size fields, so a field's offset depends on the text before it.
 */
#include "net/messages/PlayerSpawnData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

PlayerSpawnData::PlayerSpawnData(uint16_t id,
                                 std::string name,
                                 WireVector2 position,
                                 std::string loadoutCode,
                                 uint16_t spawnDirection)
    : Id(id),
      Name(std::move(name)),
      Position(position),
      LoadoutCode(std::move(loadoutCode)),
      SpawnDirection(spawnDirection) {}

// With both strings empty the size is 2 + 4 + 8 + 4 + 2 = 20 bytes, the value of MinWireSize.
void PlayerSpawnData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
    writer.WriteString(Name);
    writer.WriteVector2(Position);
    writer.WriteString(LoadoutCode);
    writer.WriteUInt16(SpawnDirection);
}

// Must read in Serialize's order.
void PlayerSpawnData::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
    Name = reader.ReadString();
    Position = reader.ReadVector2();
    LoadoutCode = reader.ReadString();
    SpawnDirection = reader.ReadUInt16();
}

} // namespace Tallowick::Wrenfall
