#pragma once
// A player leaving the world inside a game update.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct PlayerDespawnData {
    uint16_t Id = 0;

    // The fewest bytes one PlayerDespawnData takes on the wire.
    static constexpr size_t MinWireSize = 2;

    PlayerDespawnData() = default;
    explicit PlayerDespawnData(uint16_t id);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const PlayerDespawnData&) const = default;
};

} // namespace Tallowick::Wrenfall
