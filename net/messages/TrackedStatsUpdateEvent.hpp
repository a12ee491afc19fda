#pragma once
// A player's statistic changing (tag 49).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct TrackedStatsUpdateEvent {
    uint16_t PlayerID = 0;
    uint16_t StatValue = 0;
    uint16_t StatType = 0;

    // The fewest bytes one TrackedStatsUpdateEvent takes on the wire.
    static constexpr size_t MinWireSize = 6;

    TrackedStatsUpdateEvent() = default;
    TrackedStatsUpdateEvent(uint16_t playerID, uint16_t statValue, uint16_t statType);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const TrackedStatsUpdateEvent&) const = default;
};

} // namespace Tallowick::Wrenfall
