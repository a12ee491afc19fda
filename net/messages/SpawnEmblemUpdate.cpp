/*
 * Builds an emblem record and moves it through the byte stream in the order id, type, position.
 */
#include "net/messages/SpawnEmblemUpdate.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

SpawnEmblemUpdate::SpawnEmblemUpdate(uint16_t emblemID, uint16_t emblemType, WireVector2 position)
    : EmblemID(emblemID),
      EmblemType(emblemType),
      Position(position) {}

void SpawnEmblemUpdate::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(EmblemID);
    writer.WriteUInt16(EmblemType);
    writer.WriteVector2(Position);
}

// Overwrites the three fields, so an existing object can be reused for the next message.
void SpawnEmblemUpdate::Deserialize(MessageReader& reader) {
    EmblemID = reader.ReadUInt16();
    EmblemType = reader.ReadUInt16();
    Position = reader.ReadVector2();
}

} // namespace Tallowick::Wrenfall
