/*
 * Carries a team's id, member ids and colour in one fixed order. An empty member list still takes
 * 4 of MinWireSize's 22 bytes, beside 2 for the id and 16 for the colour.
 */
#include "net/messages/TeamData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

TeamData::TeamData(uint16_t teamID, std::vector<uint16_t> teamMemberIDs, WireVector4 teamColour)
    : TeamID(teamID),
      TeamMemberIDs(std::move(teamMemberIDs)),
      TeamColour(teamColour) {}

void TeamData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(TeamID);
    writer.WriteUInt16s(TeamMemberIDs);
    writer.WriteVector4(TeamColour);
}

void TeamData::Deserialize(MessageReader& reader) {
    TeamID = reader.ReadUInt16();
    TeamMemberIDs = reader.ReadUInt16s();
    TeamColour = reader.ReadVector4();
}

} // namespace Tallowick::Wrenfall
