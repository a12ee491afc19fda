/*
 * Carries a single boolean, one byte on the wire, to and from the byte stream.
 */
#include "net/messages/QuickPlayPollingResultData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

// The parameter hides the member only inside the parentheses, so this sets the member.
QuickPlayPollingResultData::QuickPlayPollingResultData(bool result)
    : result(result) {}

void QuickPlayPollingResultData::Serialize(MessageWriter& writer) const {
    writer.WriteBoolean(result);
}

void QuickPlayPollingResultData::Deserialize(MessageReader& reader) {
    result = reader.ReadBoolean();
}

} // namespace Tallowick::Wrenfall
