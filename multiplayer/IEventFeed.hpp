#pragma once
// The match's event feed.
// Seam until `EventFeedHandler` (the match HUD) exists; the coordinator then calls it and this goes.

#include <cstdint>
#include <string>
#include <vector>

namespace Tallowick::Wrenfall {

class IEventFeed {
public:
    virtual ~IEventFeed() = default;
    virtual void SetText(uint16_t eventType, const std::vector<std::string>& eventArgs) = 0;
};

} // namespace Tallowick::Wrenfall
