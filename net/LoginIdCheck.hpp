#pragma once
// The server hands out a client id twice: with the connect exchange and in
// LoginRequestAccepted. The two should agree; when they do not, the login's
// id is the one the game uses, and the difference is logged so it is seen.

#include <cstdint>

namespace Tallowick::Wrenfall {

class LoginIdCheck {
public:
    // Returns whether the ids agree; logs one warning when they differ.
    static bool Agree(uint16_t connectionClientId, uint16_t loginId);
};

} // namespace Tallowick::Wrenfall
