#pragma once
// A bullet bouncing off a surface (tag 29).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct BulletRicochetData {
    uint16_t ownerID = 0;
    uint16_t bulletID = 0;
    WireVector2 position;
    WireVector2 velocity;
    int64_t SyncedMilliseconds = 0;

    // The fewest bytes one BulletRicochetData takes on the wire.
    static constexpr size_t MinWireSize = 28;

    BulletRicochetData() = default;
    BulletRicochetData(uint16_t ownerID,
                       uint16_t bulletID,
                       WireVector2 position,
                       WireVector2 velocity,
                       int64_t syncedMilliseconds);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const BulletRicochetData&) const = default;
};

} // namespace Tallowick::Wrenfall
