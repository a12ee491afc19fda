/*
 * Checks and edits the level progress strings. The two validators share one test of length and
 * digit range, and an edit is made on a copy.
 */
#include "account/SyncData.hpp"

#include <algorithm>

namespace Tallowick::Wrenfall {

namespace {

bool IsProgressString(std::string_view text, char highest) {
    if (text.empty() || text.size() > static_cast<std::size_t>(SyncData::VALUE::MAX_LEVEL_COUNT)) return false;
    return std::all_of(text.begin(), text.end(), [highest](char c) { return c >= '0' && c <= highest; });
}

} // namespace

std::optional<std::string> SyncData::WithLevel(std::string_view progress, int levelId, char value) {
    // IDs count from 1: a 25-character string accepts 1 to 25. Testing for less than 1 first keeps
    // a negative ID from wrapping in the unsigned cast.
    if (levelId < 1 || static_cast<std::size_t>(levelId) > progress.size()) return std::nullopt;
    std::string changed(progress);
    changed[static_cast<std::size_t>(levelId - 1)] = value;
    return changed;
}

bool SyncData::IsUnlockString(std::string_view text) { return IsProgressString(text, '1'); }

bool SyncData::IsCompleteString(std::string_view text) { return IsProgressString(text, '3'); }

} // namespace Tallowick::Wrenfall
