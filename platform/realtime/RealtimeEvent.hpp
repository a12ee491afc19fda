#pragma once
// What the I/O thread hands to the main thread. The generation ties an event
// to one connect attempt, so late events of a dropped connection are ignored.

#include "platform/realtime/ReceivedMessage.hpp"

#include <cstdint>
#include <string>

namespace platform {

struct RealtimeEvent {
    enum class Kind { Connected, ConnectFailed, Message, Disconnected };

    Kind kind = Kind::Message;
    uint64_t generation = 0;
    uint16_t clientId = 0;
    std::string error;
    ReceivedMessage message;
};

} // namespace platform
