#pragma once
// Time-outs of the connect exchange. Settable so tests need not wait seconds.

#include <chrono>

namespace platform {

struct RealtimeTimeouts {
    // The server's 9 bytes on TCP after connecting.
    std::chrono::milliseconds connectBytes{5000};
    // The 1-byte answer on UDP to the echoed bytes.
    std::chrono::milliseconds udpReply{5000};
    // The command that assigns the client id.
    std::chrono::milliseconds clientId{10000};
};

} // namespace platform
