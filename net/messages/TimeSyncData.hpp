#pragma once
// A clock request with the client's time (tag 52).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct TimeSyncData {
    double TimeValue = 0.0;

    // The fewest bytes one TimeSyncData takes on the wire.
    static constexpr size_t MinWireSize = 8;

    TimeSyncData() = default;
    explicit TimeSyncData(double timeValue);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const TimeSyncData&) const = default;
};

} // namespace Tallowick::Wrenfall
