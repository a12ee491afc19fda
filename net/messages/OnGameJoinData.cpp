/*
 * Puts a client id in front of the room list; with Id 7 and no rooms the bytes are 00 07 00 00 00
 * 00, the 6-byte minimum.
 */
#include "net/messages/OnGameJoinData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

OnGameJoinData::OnGameJoinData(uint16_t id, ::Tallowick::Wrenfall::LobbyRoomsInfoData data)
    : Id(id),
      Data(std::move(data)) {}

void OnGameJoinData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
    Data.Serialize(writer);
}

void OnGameJoinData::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
    Data.Deserialize(reader);
}

} // namespace Tallowick::Wrenfall
