#pragma once
// A room the player is in and who is in it (tags 3, 14).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tallowick::Wrenfall {

struct InRoomData {
    std::string RoomName;
    uint8_t MaxSlots = 0;
    uint16_t OwnerId = 0;
    std::vector<std::string> PlayerNames;

    // The fewest bytes one InRoomData takes on the wire.
    static constexpr size_t MinWireSize = 11;

    InRoomData() = default;
    InRoomData(std::string roomName,
               uint8_t maxSlots,
               uint16_t ownerId,
               std::vector<std::string> playerNames);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const InRoomData&) const = default;
};

} // namespace Tallowick::Wrenfall
