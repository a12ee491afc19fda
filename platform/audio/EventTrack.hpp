#pragma once
// One alternative content of an event, chosen by global parameters: the
// first track whose conditions all hold sounds; with none, the event is silent.

#include <string>
#include <utility>
#include <vector>

#include "platform/audio/ClipList.hpp"

namespace platform {

struct EventTrack {
    // Global parameter name and the value it must round to.
    std::vector<std::pair<std::string, float>> when;
    ClipList clips;
};

} // namespace platform
