#pragma once
// An emblem appearing (tag 41).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct SpawnEmblemUpdate {
    uint16_t EmblemID = 0;
    uint16_t EmblemType = 0;
    WireVector2 Position;

    // The fewest bytes one SpawnEmblemUpdate takes on the wire.
    static constexpr size_t MinWireSize = 12;

    SpawnEmblemUpdate() = default;
    SpawnEmblemUpdate(uint16_t emblemID, uint16_t emblemType, WireVector2 position);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const SpawnEmblemUpdate&) const = default;
};

} // namespace Tallowick::Wrenfall
