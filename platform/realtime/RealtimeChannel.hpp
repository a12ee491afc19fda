#pragma once
// The transport a message came over; the server may use either.

namespace platform {

enum class RealtimeChannel { Tcp, Udp };

} // namespace platform
