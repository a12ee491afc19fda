#pragma once
// Start of a capture-the-fly round (tag 71).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct CaptureTheFlyStartData {
    uint16_t ID = 0;
    uint16_t Team = 0;
    WireVector2 FlyPosition;

    // The fewest bytes one CaptureTheFlyStartData takes on the wire.
    static constexpr size_t MinWireSize = 12;

    CaptureTheFlyStartData() = default;
    CaptureTheFlyStartData(uint16_t iD, uint16_t team, WireVector2 flyPosition);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const CaptureTheFlyStartData&) const = default;
};

} // namespace Tallowick::Wrenfall
