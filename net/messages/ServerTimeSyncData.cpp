/*
 * Carries a pair of clock values, 8 bytes each, to and from the byte stream.
 */
#include "net/messages/ServerTimeSyncData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

ServerTimeSyncData::ServerTimeSyncData(double clientTimeValue, double serverTimeValue)
    : ClientTimeValue(clientTimeValue),
      ServerTimeValue(serverTimeValue) {}

void ServerTimeSyncData::Serialize(MessageWriter& writer) const {
    writer.WriteDouble(ClientTimeValue);
    writer.WriteDouble(ServerTimeValue);
}

// Client time comes first; both are doubles, so a swapped order would go unnoticed here.
void ServerTimeSyncData::Deserialize(MessageReader& reader) {
    ClientTimeValue = reader.ReadDouble();
    ServerTimeValue = reader.ReadDouble();
}

} // namespace Tallowick::Wrenfall
