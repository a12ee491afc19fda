#pragma once
// A realtime operation that cannot be done, such as sending while not connected.

#include <stdexcept>
#include <string>

namespace platform {

class RealtimeError : public std::runtime_error {
public:
    explicit RealtimeError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace platform
