/*
 * Carries one clock value as an 8-byte double, which is the whole payload, so MinWireSize is also
 * its exact size.
 */
#include "net/messages/TimeSyncData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

TimeSyncData::TimeSyncData(double timeValue)
    : TimeValue(timeValue) {}

void TimeSyncData::Serialize(MessageWriter& writer) const {
    writer.WriteDouble(TimeValue);
}

void TimeSyncData::Deserialize(MessageReader& reader) {
    TimeValue = reader.ReadDouble();
}

} // namespace Tallowick::Wrenfall
