/*
 * Carries one player's statistic as three 16-bit numbers, 6 bytes in total. The value comes before
 * the type on the wire; as the widths are equal, swapping them on one side would go unnoticed.
 */
#include "net/messages/TrackedStatsUpdateEvent.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

TrackedStatsUpdateEvent::TrackedStatsUpdateEvent(uint16_t playerID, uint16_t statValue, uint16_t statType)
    : PlayerID(playerID),
      StatValue(statValue),
      StatType(statType) {}

void TrackedStatsUpdateEvent::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(PlayerID);
    writer.WriteUInt16(StatValue);
    writer.WriteUInt16(StatType);
}

void TrackedStatsUpdateEvent::Deserialize(MessageReader& reader) {
    PlayerID = reader.ReadUInt16();
    StatValue = reader.ReadUInt16();
    StatType = reader.ReadUInt16();
}

} // namespace Tallowick::Wrenfall
