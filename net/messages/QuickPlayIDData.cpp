/*
 * Carries one string to and from the byte stream.
 */
#include "net/messages/QuickPlayIDData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

// In the initializer the outer ticketID is the member and the inner one the parameter.
QuickPlayIDData::QuickPlayIDData(std::string ticketID)
    : ticketID(std::move(ticketID)) {}

void QuickPlayIDData::Serialize(MessageWriter& writer) const {
    writer.WriteString(ticketID);
}

void QuickPlayIDData::Deserialize(MessageReader& reader) {
    ticketID = reader.ReadString();
}

} // namespace Tallowick::Wrenfall
