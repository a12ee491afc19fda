#pragma once
// The player record's shared key names, default values and separators, and
// the level progress strings: one character per story level, the character
// at index i belonging to the level with ID i + 1. Unlock string: '1'
// unlocked, anything else locked. Completion string: the rating digit '0' to
// '3'; a character that is not a digit reads as rating -1.

#include <optional>
#include <string>
#include <string_view>

namespace Tallowick::Wrenfall {

class SyncData {
public:
    // Each value is the key text of the backend record and of the cache map.
    struct KEY {
        static constexpr const char* PLAYER_LEVEL_PROGRESS_UNLOCK = "LEVEL_PROGRESS_UNLOCK";
        static constexpr const char* PLAYER_LEVEL_PROGRESS_COMPLETE = "LEVEL_PROGRESS_COMPLETE";
        static constexpr const char* PLAYER_LOADOUT = "LOADOUT";
        static constexpr const char* PLAYER_SECURITY_HASH = "SECURITY_HASH";
        static constexpr const char* PLAYER_SAVE_DATE_TIME = "SAVE_DATE_TIME";
        static constexpr const char* PLAYER_CURRENCY_COIN = "CN";
        static constexpr const char* PLAYER_CURRENCY_GEM = "GM";
        static constexpr const char* PLAYER_INVENTORY = "INVENTORY";
        static constexpr const char* APP_PRIVACY_POLICY_REVISION = "PRIVACY_POLICY_REVISION";
        static constexpr const char* APP_PRIVACY_POLICY_CONTENT = "PRIVACY_POLICY_CONTENT";
        static constexpr const char* APP_VERSION = "APP_VERSION";
        static constexpr const char* DATA_SYNC_PENDING_REQUEST_COUNT = "DATA_SYNC_PENDING_REQUEST_COUNT";
        static constexpr const char* SURVEY_RESULT = "SURVEY_RESULT";
    };

    struct VALUE {
        static constexpr int MAX_LEVEL_COUNT = 25;
        // '1' then 24 '0': level 1 unlocked.
        static inline const std::string DEFAULT_LEVEL_UNLOCK_STRING = "1" + std::string(MAX_LEVEL_COUNT - 1, '0');
        // 25 '0': nothing completed.
        static inline const std::string DEFAULT_LEVEL_COMPLETE_STRING = std::string(MAX_LEVEL_COUNT, '0');
        // Four loadouts of weapons 01 and 02, no gadgets, no costume pieces; loadout 1 in use.
        static inline const std::string DEFAULT_LOADOUT_STRING =
            "01,02:00,00:00,00,00,00,00,00,00,00,00,00,00;01,02:00,00:00,00,00,00,00,00,00,00,00,00,00;"
            "01,02:00,00:00,00,00,00,00,00,00,00,00,00,00;01,02:00,00:00,00,00,00,00,00,00,00,00,00,00>1";
        // The largest coin or gem change one write carries; a queued change beyond it
        // cannot have come from the game and is not sent again.
        static constexpr int MAX_CURRENCY_CHANGE = 1000000;
    };

    struct REGEX {
        static constexpr char SEPARATOR_REMARK = '>';
        static constexpr char SEPARATOR_RECORD = ';';
        static constexpr char SEPARATOR_TYPE = ':';
        static constexpr char SEPARATOR_ELEMENT = ',';
    };

    // Reading one character of a progress string.
    static bool IsUnlocked(char c) { return c == '1'; }
    static int Rating(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

    // The string with the character of level `levelId` replaced; nothing when
    // the ID lies outside the string (the string keeps its length).
    static std::optional<std::string> WithLevel(std::string_view progress, int levelId, char value);

    // Whether a text is a progress string the game writes: 1 to MAX_LEVEL_COUNT
    // characters, each '0' or '1' (unlock) or '0' to '3' (completion).
    static bool IsUnlockString(std::string_view text);
    static bool IsCompleteString(std::string_view text);
};

} // namespace Tallowick::Wrenfall
