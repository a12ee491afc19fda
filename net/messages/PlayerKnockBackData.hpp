#pragma once
// A player pushed by an enemy; no client tag carries it.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct PlayerKnockBackData {
    uint16_t Id = 0;
    WireVector2 Direction;
    float Force = 0.0f;

    // The fewest bytes one PlayerKnockBackData takes on the wire.
    static constexpr size_t MinWireSize = 14;

    PlayerKnockBackData() = default;
    PlayerKnockBackData(uint16_t id, WireVector2 direction, float force);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const PlayerKnockBackData&) const = default;
};

} // namespace Tallowick::Wrenfall
