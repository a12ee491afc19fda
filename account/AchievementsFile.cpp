/*
 * Converts the achievement counters and unlocked paths to a byte string and back. Encode appends
 * the fields in a fixed order and Decode takes them in that same order through a Reader, so the
 * two must change together. Decode accepts only a complete, consistent file: the first failed
 * check gives up the whole result and leaves a reason for the caller's log.
 */
#include "account/AchievementsFile.hpp"

#include <set>

#include "core/common/Enumerators.hpp"

namespace Tallowick::Wrenfall {

namespace {

// Lowest byte first, whatever the machine's own order: 300 is written as 2C 01 00 00. The unsigned
// copy keeps the shifts well defined for negative values.
void WriteInt(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xff));
}

// A length of 200 gives C8 01: its low seven bits are 48 hex, the high bit marks that more
// follows, and the remaining 1 ends it. The loop tests at the end so that an empty text still
// writes one zero byte.
void WriteText(std::string& out, const std::string& text) {
    auto length = static_cast<std::uint32_t>(text.size());
    do {
        std::uint8_t group = length & 0x7f;
        length >>= 7;
        if (length != 0) group |= 0x80;
        out.push_back(static_cast<char>(group));
    } while (length != 0);
    out += text;
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::int32_t> Int() {
        // position_ never passes the size, so this subtraction cannot wrap. A failed read leaves
        // the position where it was.
        if (bytes_.size() - position_ < 4) return std::nullopt;
        std::uint32_t bits = 0;
        // The cast to an unsigned byte matters where char is signed: a byte of 80 hex or more
        // would otherwise extend its sign over the higher bits.
        for (int i = 0; i < 4; ++i) bits |= std::uint32_t(static_cast<std::uint8_t>(bytes_[position_ + i])) << (8 * i);
        position_ += 4;
        return static_cast<std::int32_t>(bits);
    }

    std::optional<std::string> Text() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five groups carry 32 bits.
            if (shift > 28 || position_ >= bytes_.size()) return std::nullopt;
            const auto group = static_cast<std::uint8_t>(bytes_[position_++]);
            length |= std::uint32_t(group & 0x7f) << shift;
            if (!(group & 0x80)) break;
        }
        // Compared with the bytes that remain, not by adding to position_, so a huge length cannot
        // overflow the test.
        if (bytes_.size() - position_ < length) return std::nullopt;
        std::string text(bytes_.substr(position_, length));
        position_ += length;
        return text;
    }

    bool AtEnd() const { return position_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

std::optional<AchievementsFile::Contents> Fail(std::string& why, const char* reason) {
    why = reason;
    return std::nullopt;
}

} // namespace

std::string AchievementsFile::Encode(const Contents& contents) {
    std::string out;
    WriteInt(out, contents.levelsCompleted);
    WriteInt(out, static_cast<std::int32_t>(contents.kills.size()));
    for (const auto& [kind, count] : contents.kills) {
        WriteInt(out, kind);
        WriteInt(out, count);
    }
    WriteInt(out, contents.playerDeathCount);
    WriteInt(out, static_cast<std::int32_t>(contents.unlockedPaths.size()));
    for (const std::string& path : contents.unlockedPaths) WriteText(out, path);
    return out;
}

// The shortest valid input is 16 bytes, four integers with both entry counts at zero; each kill
// entry adds 8.
std::optional<AchievementsFile::Contents> AchievementsFile::Decode(std::string_view bytes, std::string& why) {
    Reader reader(bytes);
    Contents contents;
    const auto levels = reader.Int();
    const auto killCount = reader.Int();
    if (!levels || !killCount) return Fail(why, "too short");
    if (*killCount < 0) return Fail(why, "a negative number of kill entries");
    contents.levelsCompleted = *levels;
    std::set<std::int32_t> kinds;
    // Nothing is reserved from the stated count. A count larger than the data runs out of bytes
    // and ends as too short.
    for (std::int32_t i = 0; i < *killCount; ++i) {
        const auto kind = reader.Int();
        const auto count = reader.Int();
        if (!kind || !count) return Fail(why, "too short");
        if (*kind < 0 || *kind > static_cast<std::int32_t>(Enumerators::EnemyIdentifier::DRAGON)) {
            return Fail(why, "an unknown enemy kind");
        }
        if (!kinds.insert(*kind).second) return Fail(why, "an enemy kind listed twice");
        contents.kills.emplace_back(*kind, *count);
    }
    const auto deaths = reader.Int();
    const auto unlockedCount = reader.Int();
    if (!deaths || !unlockedCount) return Fail(why, "too short");
    if (*unlockedCount < 0) return Fail(why, "a negative number of unlocked achievements");
    contents.playerDeathCount = *deaths;
    for (std::int32_t i = 0; i < *unlockedCount; ++i) {
        auto path = reader.Text();
        if (!path) return Fail(why, "too short");
        contents.unlockedPaths.push_back(std::move(*path));
    }
    // Leftover bytes mean the counts do not describe the data, so the values already read are
    // discarded too.
    if (!reader.AtEnd()) return Fail(why, "bytes after the last achievement");
    return contents;
}

} // namespace Tallowick::Wrenfall
