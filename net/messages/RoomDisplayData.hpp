#pragma once
// One listed room inside LobbyRoomsInfoData.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Tallowick::Wrenfall {

struct RoomDisplayData {
    std::string Name;
    uint8_t Slots = 0;
    uint8_t MaxSlots = 0;

    // The fewest bytes one RoomDisplayData takes on the wire.
    static constexpr size_t MinWireSize = 6;

    RoomDisplayData() = default;
    RoomDisplayData(std::string name, uint8_t slots, uint8_t maxSlots);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const RoomDisplayData&) const = default;
};

} // namespace Tallowick::Wrenfall
