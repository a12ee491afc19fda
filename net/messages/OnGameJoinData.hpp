#pragma once
// A joining client's id and the room list; no client tag carries it.

#include "net/messages/LobbyRoomsInfoData.hpp"
#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct OnGameJoinData {
    uint16_t Id = 0;
    ::Tallowick::Wrenfall::LobbyRoomsInfoData Data;

    // The fewest bytes one OnGameJoinData takes on the wire.
    static constexpr size_t MinWireSize = 6;

    OnGameJoinData() = default;
    OnGameJoinData(uint16_t id, ::Tallowick::Wrenfall::LobbyRoomsInfoData data);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const OnGameJoinData&) const = default;
};

} // namespace Tallowick::Wrenfall
