#pragma once
// The fly put back to a position (tag 73).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct CaptureTheFlyPositionReset {
    WireVector2 Position;

    // The fewest bytes one CaptureTheFlyPositionReset takes on the wire.
    static constexpr size_t MinWireSize = 8;

    CaptureTheFlyPositionReset() = default;
    explicit CaptureTheFlyPositionReset(WireVector2 position);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const CaptureTheFlyPositionReset&) const = default;
};

} // namespace Tallowick::Wrenfall
