#pragma once
// Thrown inside the embedded store when a call is refused; the client turns
// it into the call's error callback.

#include "platform/backend/BackendError.hpp"

#include <stdexcept>

namespace platform {

class BackendFailure : public std::runtime_error {
public:
    BackendFailure(BackendErrorCode code, const std::string& message)
        : std::runtime_error(message), error(code, message) {}
    BackendError error;
};

} // namespace platform
