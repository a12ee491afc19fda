/*
 * Builds a knock-back record and moves it through the byte stream in one fixed field order, Id,
 * Direction, Force, which Serialize and Deserialize must share.
 */
#include "net/messages/PlayerKnockBackData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

PlayerKnockBackData::PlayerKnockBackData(uint16_t id, WireVector2 direction, float force)
    : Id(id),
      Direction(direction),
      Force(force) {}

// Takes 2 + 8 + 4 = 14 bytes, matching MinWireSize.
void PlayerKnockBackData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
    writer.WriteVector2(Direction);
    writer.WriteSingle(Force);
}

void PlayerKnockBackData::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
    Direction = reader.ReadVector2();
    Force = reader.ReadSingle();
}

} // namespace Tallowick::Wrenfall
