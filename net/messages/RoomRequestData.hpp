#pragma once
// A room to join, create or start, with the loadout text (tags 1, 5, 6, 8 and 16).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Tallowick::Wrenfall {

struct RoomRequestData {
    std::string RoomName;
    uint16_t MatchType = 0;
    std::string LoadoutStirng;

    // The fewest bytes one RoomRequestData takes on the wire.
    static constexpr size_t MinWireSize = 10;

    RoomRequestData() = default;
    RoomRequestData(std::string roomName, uint16_t matchType, std::string loadoutStirng);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const RoomRequestData&) const = default;
};

} // namespace Tallowick::Wrenfall
