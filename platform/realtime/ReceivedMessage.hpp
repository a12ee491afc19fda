#pragma once
// One message from the server: header and payload, without TCP framing.

#include "platform/realtime/RealtimeChannel.hpp"

#include <cstdint>
#include <vector>

namespace platform {

struct ReceivedMessage {
    std::vector<uint8_t> bytes;
    RealtimeChannel channel = RealtimeChannel::Tcp;
};

} // namespace platform
