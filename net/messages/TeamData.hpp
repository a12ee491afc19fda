#pragma once
// A team's members and colour (tag 63).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tallowick::Wrenfall {

struct TeamData {
    uint16_t TeamID = 0;
    std::vector<uint16_t> TeamMemberIDs;
    WireVector4 TeamColour;

    // The fewest bytes one TeamData takes on the wire.
    static constexpr size_t MinWireSize = 22;

    TeamData() = default;
    TeamData(uint16_t teamID, std::vector<uint16_t> teamMemberIDs, WireVector4 teamColour);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const TeamData&) const = default;
};

} // namespace Tallowick::Wrenfall
