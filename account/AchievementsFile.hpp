#pragma once
// The bytes of "Achievements.dat": levels completed; the number of kill
// entries and each entry's enemy kind and count; player deaths; the number of
// unlocked achievements and each one's resource path. Integers are signed
// 32-bit little-endian; a path is its UTF-8 byte count in 7-bit groups (least
// significant first, high bit on all but the last) and then its bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tallowick::Wrenfall {

class AchievementsFile {
public:
    struct Contents {
        std::int32_t levelsCompleted = 0;
        // Enemy kind number and kills, in the counters' order.
        std::vector<std::pair<std::int32_t, std::int32_t>> kills;
        std::int32_t playerDeathCount = 0;
        std::vector<std::string> unlockedPaths;
    };

    static std::string Encode(const Contents& contents);
    // Empty, with the reason in `why`, for a file that is too short, has bytes
    // left over, a negative count, an unknown enemy kind or a kind listed twice.
    static std::optional<Contents> Decode(std::string_view bytes, std::string& why);
};

} // namespace Tallowick::Wrenfall
