#pragma once
// A hit-scan shot for the server to trace (tag 31).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct RaycastData {
    uint16_t ownerID = 0;
    WireVector2 start;
    WireVector2 end;
    float latencyMS = 0.0f;

    // The fewest bytes one RaycastData takes on the wire.
    static constexpr size_t MinWireSize = 22;

    RaycastData() = default;
    RaycastData(uint16_t ownerID, WireVector2 start, WireVector2 end, float latencyMS);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const RaycastData&) const = default;
};

} // namespace Tallowick::Wrenfall
