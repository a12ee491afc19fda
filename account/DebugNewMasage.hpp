#pragma once
// The sign-in log line: "<b>LogIn Debug : </b>", a red "Failed: " mark when
// the step failed (written at error level), then the message. Sign-in never
// passes a token, ticket or auth code here.

#include <string_view>

namespace Tallowick::Wrenfall {

class DebugNewMasage {
public:
    static constexpr const char* Prefix = "<b>LogIn Debug : </b>";
    static constexpr const char* FailedMark = "<Color=red><b>Failed: </b></Color>";

    static void Write(std::string_view message, bool failed = false);
};

} // namespace Tallowick::Wrenfall
