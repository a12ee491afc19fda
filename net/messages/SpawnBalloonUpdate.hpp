#pragma once
// A balloon appearing (tag 46).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct SpawnBalloonUpdate {
    uint16_t BalloonID = 0;
    uint16_t BalloonType = 0;
    WireVector2 Position;

    // The fewest bytes one SpawnBalloonUpdate takes on the wire.
    static constexpr size_t MinWireSize = 12;

    SpawnBalloonUpdate() = default;
    SpawnBalloonUpdate(uint16_t balloonID, uint16_t balloonType, WireVector2 position);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const SpawnBalloonUpdate&) const = default;
};

} // namespace Tallowick::Wrenfall
