#pragma once
// When the match starts and how long it runs (tag 75).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct StartGameTimeData {
    int32_t MaxMatchTimeInMs = 0;
    double GameStartTimeInMs = 0.0;

    // The fewest bytes one StartGameTimeData takes on the wire.
    static constexpr size_t MinWireSize = 12;

    StartGameTimeData() = default;
    StartGameTimeData(int32_t maxMatchTimeInMs, double gameStartTimeInMs);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const StartGameTimeData&) const = default;
};

} // namespace Tallowick::Wrenfall
