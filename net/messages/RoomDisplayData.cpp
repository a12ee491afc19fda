/*
 * Builds a room listing entry and moves it through the byte stream, name first.
 */
#include "net/messages/RoomDisplayData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

RoomDisplayData::RoomDisplayData(std::string name, uint8_t slots, uint8_t maxSlots)
    : Name(std::move(name)),
      Slots(slots),
      MaxSlots(maxSlots) {}

// The two counts take one byte each, so neither can exceed 255; an empty name gives 4 + 1 + 1 = 6
// bytes.
void RoomDisplayData::Serialize(MessageWriter& writer) const {
    writer.WriteString(Name);
    writer.WriteByte(Slots);
    writer.WriteByte(MaxSlots);
}

void RoomDisplayData::Deserialize(MessageReader& reader) {
    Name = reader.ReadString();
    Slots = reader.ReadByte();
    MaxSlots = reader.ReadByte();
}

} // namespace Tallowick::Wrenfall
