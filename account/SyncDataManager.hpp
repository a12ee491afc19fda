#pragma once
// Moves data between the player record of ClientUserDataManager and the
// running game: fills the level list and the currency manager from the
// record, builds loadout, level progress and currency uploads from the game,
// caches every value it moves, and journals the counted writes in the cache
// so the start-up gate can send again what an earlier run left open.
//
// Static; every routine runs on the ClientUserDataManager component and waits
// until the record is loaded (ServerReady), so it ends with that object.
// Each data operation first checks its collaborators and logs its error text
// (at error level) when one is missing; otherwise it logs its start text.

#include <optional>
#include <string>
#include <vector>

#include "account/CacheManager.hpp"

namespace Tallowick::Wrenfall {

class SyncDataManager {
public:
    static constexpr const char* DEBUG_LOG_HEADER = "<b><color=#006e6e>[SYNC DATA MANAGER]</color></b> ";

    // ClientUserDataManager exists and its four start-up requests have answered.
    static bool ServerReady();
    // No counted write is open.
    static bool ClientReady();

    // Binds the cache once the security value is known (CacheManager::Init).
    static void InitialiseClient(const std::string& playerId, const std::string& securityValue);

    // Journals one counted write before its request goes: fills a fresh id
    // when the entry has none, saves the cache file when asked, returns the id.
    static std::string QueueSyncRequest(CacheManager::JournalEntry entry, bool save);
    // Closes the entry once the backend confirmed it; an unknown id does nothing.
    static void CompleteSyncRequest(const std::string& id, bool save);
    static std::vector<CacheManager::JournalEntry> OpenEntries();
    // The newest open record-write value of the key: a change of a progress
    // string starts from the confirmed string with the open writes applied.
    static std::optional<std::string> LatestOpenValue(const std::string& key);

    // Once ServerReady, sends the open entries again, oldest first, through
    // ClientUserDataManager::SendRecordWrite / SendCurrencyChange (which do not
    // journal again): every currency change, and of each record key only its
    // newest value, which holds the older ones. Called by the start-up gate
    // when writes are open.
    static void SyncAll();

    // Record -> in-level inventory, and back; "LOADOUT".
    static void CacheLoadout();
    static void UploadLoadout();
    // Record -> level list and level map; level list -> both progress strings.
    static void CacheLevelProgress();
    static void UploadLevelProgress();
    // One level's character of a progress string: its rating (completion) or
    // '1' (unlock), from the confirmed string with the open writes applied.
    static void UploadLevelCompleteProgress(int levelID);
    static void UploadeLevelUnlockProgress(int levelID);
    // Record balances -> the running game's currency manager; cached.
    static void CacheCurrency();
    // The level's gained coins and gems -> the backend balances; gains zeroed.
    static void UploadCurrency();
    static void SubmitSurvey(const std::string& text);

    // At quit: keeps the cache file while writes are open, deletes it otherwise.
    static void SafelyEraseCache();
};

} // namespace Tallowick::Wrenfall
