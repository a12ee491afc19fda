#pragma once
// The server's answer to a clock request (tag 53, packed in tag 54).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct ServerTimeSyncData {
    double ClientTimeValue = 0.0;
    double ServerTimeValue = 0.0;

    // The fewest bytes one ServerTimeSyncData takes on the wire.
    static constexpr size_t MinWireSize = 16;

    ServerTimeSyncData() = default;
    ServerTimeSyncData(double clientTimeValue, double serverTimeValue);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const ServerTimeSyncData&) const = default;
};

} // namespace Tallowick::Wrenfall
