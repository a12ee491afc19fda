#pragma once
// The list of open rooms (tags 2, 4).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"
#include "net/messages/RoomDisplayData.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tallowick::Wrenfall {

struct LobbyRoomsInfoData {
    std::vector<::Tallowick::Wrenfall::RoomDisplayData> Rooms;

    // The fewest bytes one LobbyRoomsInfoData takes on the wire.
    static constexpr size_t MinWireSize = 4;

    LobbyRoomsInfoData() = default;
    explicit LobbyRoomsInfoData(std::vector<::Tallowick::Wrenfall::RoomDisplayData> rooms);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const LobbyRoomsInfoData&) const = default;
};

} // namespace Tallowick::Wrenfall
