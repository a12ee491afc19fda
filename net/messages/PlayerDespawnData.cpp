/*
 * Sends a single 16-bit id, so every entry takes exactly 2 bytes and its size equals MinWireSize.
 */
#include "net/messages/PlayerDespawnData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

PlayerDespawnData::PlayerDespawnData(uint16_t id)
    : Id(id) {}

void PlayerDespawnData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
}

void PlayerDespawnData::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
}

} // namespace Tallowick::Wrenfall
