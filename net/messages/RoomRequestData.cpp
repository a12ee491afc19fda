/*
 * Builds a room request and moves it through the byte stream, with MatchType placed between the
 * two strings.
 */
#include "net/messages/RoomRequestData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

RoomRequestData::RoomRequestData(std::string roomName, uint16_t matchType, std::string loadoutStirng)
    : RoomName(std::move(roomName)),
      MatchType(matchType),
      LoadoutStirng(std::move(loadoutStirng)) {}

// With both strings empty this takes 4 + 2 + 4 = 10 bytes; MatchType's offset shifts with the
// length of RoomName.
void RoomRequestData::Serialize(MessageWriter& writer) const {
    writer.WriteString(RoomName);
    writer.WriteUInt16(MatchType);
    writer.WriteString(LoadoutStirng);
}

void RoomRequestData::Deserialize(MessageReader& reader) {
    RoomName = reader.ReadString();
    MatchType = reader.ReadUInt16();
    LoadoutStirng = reader.ReadString();
}

} // namespace Tallowick::Wrenfall
