#pragma once
// An entry of the match event feed (tag 56).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tallowick::Wrenfall {

struct EventFeedData {
    uint16_t EventType = 0;
    std::vector<std::string> EventArgs;

    // The fewest bytes one EventFeedData takes on the wire.
    static constexpr size_t MinWireSize = 6;

    EventFeedData() = default;
    EventFeedData(uint16_t eventType, std::vector<std::string> eventArgs);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const EventFeedData&) const = default;
};

} // namespace Tallowick::Wrenfall
