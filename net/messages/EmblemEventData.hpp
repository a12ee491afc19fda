#pragma once
// An emblem collected or expired (tags 42, 43 and 44).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct EmblemEventData {
    uint16_t EmblemID = 0;
    uint16_t PlayerID = 0;
    uint16_t Latency = 0;

    // The fewest bytes one EmblemEventData takes on the wire.
    static constexpr size_t MinWireSize = 6;

    EmblemEventData() = default;
    EmblemEventData(uint16_t emblemID, uint16_t playerID, uint16_t latency);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const EmblemEventData&) const = default;
};

} // namespace Tallowick::Wrenfall
