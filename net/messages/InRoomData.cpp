/*
 * Carries a room's name, slot count, owner and player names over the wire, with Serialize and
 * Deserialize as exact mirrors.
 */
#include "net/messages/InRoomData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

InRoomData::InRoomData(std::string roomName,
                       uint8_t maxSlots,
                       uint16_t ownerId,
                       std::vector<std::string> playerNames)
    : RoomName(std::move(roomName)),
      MaxSlots(maxSlots),
      OwnerId(ownerId),
      PlayerNames(std::move(playerNames)) {}

// With both texts empty this gives 4 + 1 + 2 + 4 = 11 bytes, which is MinWireSize.
void InRoomData::Serialize(MessageWriter& writer) const {
    writer.WriteString(RoomName);
    writer.WriteByte(MaxSlots);
    writer.WriteUInt16(OwnerId);
    writer.WriteStrings(PlayerNames);
}

void InRoomData::Deserialize(MessageReader& reader) {
    RoomName = reader.ReadString();
    MaxSlots = reader.ReadByte();
    OwnerId = reader.ReadUInt16();
    PlayerNames = reader.ReadStrings();
}

} // namespace Tallowick::Wrenfall
