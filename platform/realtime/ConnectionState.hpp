#pragma once
// Where the realtime client is, as the main thread sees it.

namespace platform {

enum class ConnectionState { Disconnected, Connecting, Connected };

} // namespace platform
