#pragma once
// The emblem pickups' report to the server, sent reliably through the
// connection owner. Without a connection, or when the send fails, the report
// is logged and dropped.

#include <cstdint>

namespace Tallowick::Wrenfall {

namespace WorldObjectMessages {
// CollectEmblemData (42) with the server clock's latency.
void ReportEmblem(std::uint16_t emblemId, std::uint16_t playerId);
} // namespace WorldObjectMessages

} // namespace Tallowick::Wrenfall
