#pragma once
// SHA-256 digests, used so that sign-in credentials are stored and compared
// only as hashes.

#include <string>
#include <string_view>

namespace platform {

class Sha256 {
public:
    // Lower-case hexadecimal digest of the text.
    static std::string Hex(std::string_view text);
};

} // namespace platform
