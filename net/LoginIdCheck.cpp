/*
 * Compares the two client ids and logs both when they differ, leaving it to the caller to act on
 * the result or ignore it.
 */
#include "net/LoginIdCheck.hpp"

#include "engine/Debug.hpp"

#include <string>

namespace Tallowick::Wrenfall {

bool LoginIdCheck::Agree(uint16_t connectionClientId, uint16_t loginId) {
    if (connectionClientId == loginId) {
        return true;
    }
    engine::Debug::LogWarning("LoginRequestAccepted id " + std::to_string(loginId) +
                              " differs from the connection's client id " + std::to_string(connectionClientId));
    return false;
}

} // namespace Tallowick::Wrenfall
