#pragma once
// The kinds of event the server puts into the match's event feed (the EventType of a feed entry).

#include <cstdint>

namespace Tallowick::Wrenfall {

enum class EventFeedTypes : uint16_t {
    PlayerDeath = 0,
    CoinSpawnEvent = 1,
    EmblemSpawnEvent = 2,
};

} // namespace Tallowick::Wrenfall
