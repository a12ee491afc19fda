/*
 * Writes and reads an event type and its text arguments; nothing here ties the number of arguments
 * to the type, so an empty list is accepted.
 */
#include "net/messages/EventFeedData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

EventFeedData::EventFeedData(uint16_t eventType, std::vector<std::string> eventArgs)
    : EventType(eventType),
      EventArgs(std::move(eventArgs)) {}

void EventFeedData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(EventType);
    writer.WriteStrings(EventArgs);
}

void EventFeedData::Deserialize(MessageReader& reader) {
    EventType = reader.ReadUInt16();
    EventArgs = reader.ReadStrings();
}

} // namespace Tallowick::Wrenfall
