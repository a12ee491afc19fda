/*
 * Carries a single ready flag across the wire as one boolean; Deserialize overwrites the flag held
 * before, so a record can be reused.
 */
#include "net/messages/AllPlayerReadyForQuickPlayResponseData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

AllPlayerReadyForQuickPlayResponseData::AllPlayerReadyForQuickPlayResponseData(bool allReady)
    : allReady(allReady) {}

void AllPlayerReadyForQuickPlayResponseData::Serialize(MessageWriter& writer) const {
    writer.WriteBoolean(allReady);
}

void AllPlayerReadyForQuickPlayResponseData::Deserialize(MessageReader& reader) {
    allReady = reader.ReadBoolean();
}

} // namespace Tallowick::Wrenfall
