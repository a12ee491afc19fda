#pragma once
// What a background connect ended in; handed to the completion callback.

#include <cstdint>
#include <string>

namespace platform {

struct ConnectResult {
    bool connected = false;
    uint16_t clientId = 0;
    // Why the connect failed; empty on success.
    std::string error;
};

} // namespace platform
