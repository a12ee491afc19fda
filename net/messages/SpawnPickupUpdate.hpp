#pragma once
// A power-up appearing (tag 45).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct SpawnPickupUpdate {
    uint16_t PickupID = 0;
    uint16_t PickupType = 0;
    WireVector2 Position;

    // The fewest bytes one SpawnPickupUpdate takes on the wire.
    static constexpr size_t MinWireSize = 12;

    SpawnPickupUpdate() = default;
    SpawnPickupUpdate(uint16_t pickupID, uint16_t pickupType, WireVector2 position);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const SpawnPickupUpdate&) const = default;
};

} // namespace Tallowick::Wrenfall
