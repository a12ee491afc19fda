/*
 * Sends the room list as one counted array, so an empty list still costs 4 bytes, and reading
 * replaces whatever Rooms held before.
 */
#include "net/messages/LobbyRoomsInfoData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

LobbyRoomsInfoData::LobbyRoomsInfoData(std::vector<::Tallowick::Wrenfall::RoomDisplayData> rooms)
    : Rooms(std::move(rooms)) {}

void LobbyRoomsInfoData::Serialize(MessageWriter& writer) const {
    writer.WriteRecords(Rooms);
}

void LobbyRoomsInfoData::Deserialize(MessageReader& reader) {
    Rooms = reader.ReadRecords<::Tallowick::Wrenfall::RoomDisplayData>();
}

} // namespace Tallowick::Wrenfall
