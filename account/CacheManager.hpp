#pragma once
// The player's offline cache: a map of the last cached record values and the
// journal of counted backend writes, kept in "<entity id>.pswf" of the data
// folder. The file is the map as JSON, keys in plain text, every value Triple
// DES (two-key, CBC, zero fill) under the MD5 of the player's security value,
// written as Base64 of IV then cipher text. Each open journal entry is a map
// entry of its own, saved before its request goes and removed once the
// backend confirms, so a kill or an offline run loses no write: binding the
// cache to the player reads the file back and the open entries are pending
// again. The pending-write count is the number of open entries.
//
// Static; main thread only. Values and the security value are never logged
// except the map values Save names (record values, no secrets).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tallowick::Wrenfall {

class CacheManager {
public:
    // One counted write: a record write of `key` = `value` when `currency` is
    // empty, otherwise a change of that currency by the signed `amount`. `id`
    // is the write's unique request id (the backend applies a currency change
    // with a given id once).
    struct JournalEntry {
        std::string id;
        std::string key;
        std::string value;
        std::string currency;
        int amount = 0;

        bool IsCurrencyChange() const { return !currency.empty(); }
        friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
    };

    static constexpr const char* FILE_EXTENSION = ".pswf";
    static constexpr const char* DEBUG_LOG_HEADER = "<b><color=#ff66ff>[CACHE MANAGER]</color></b> ";
    // Map keys of journal entries: this prefix and the entry's id.
    static constexpr const char* JOURNAL_KEY_PREFIX = "DATA_SYNC_REQUEST_";

    // Binds the cache to the player on the first call after start or Unbind;
    // later calls change nothing. The file is "<playerId>.pswf" in the
    // persistent data folder; an id with anything but letters, digits, '-' and
    // '_' is logged and leaves the cache unbound. The file is read back: its
    // values fill keys not cached in this run yet, and its well-formed open
    // entries join the journal (others are dropped with one log line each). An
    // unreadable file is set aside as "<file>.corrupt-<time>".
    static void Init(const std::string& playerId, const std::string& securityValue);
    static bool IsInitialised();
    // Sign-out and fresh runs: map and journal emptied, count 0, no player, no key.
    static void Unbind();
    // "<data folder>/<playerId>.pswf"; empty while unbound.
    static const std::filesystem::path& CacheLocation();

    static void Save(const std::string& key, const std::string& value);
    static std::string Load(const std::string& key, const std::string& defaultValue = "");
    static bool ExistKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    // An empty or blank path means CacheLocation(). Each refuses with
    // "NOT INITIALISED." while unbound; false when nothing was written, read or deleted.
    static bool SaveFile(const std::string& path = "");
    // Replaces map and journal with the file's content.
    static bool LoadFile(const std::string& path = "");
    static bool DeleteFile(const std::string& path = "");

    // The value cipher under the bound player's key, with a fresh random IV.
    // Empty text while unbound.
    static std::string Encrypt(const std::string& plain);
    // Nothing while unbound or when the text is not a value this key wrote.
    static std::optional<std::string> Decrypt(const std::string& cipherText);

    // The journal. Adding fills a fresh id when the entry has none and returns
    // it; removing an unknown id does nothing (false). Removing a confirmed
    // record write also removes the older open writes of its key: each value of
    // a key is built on the ones before, so those must never be sent again
    // over it. Both keep "DATA_SYNC_PENDING_REQUEST_COUNT" at the count and
    // save when asked.
    static std::string AddJournalEntry(JournalEntry entry, bool save);
    static bool RemoveJournalEntry(const std::string& id, bool save);
    // Open entries, oldest first.
    static const std::vector<JournalEntry>& OpenEntries();

    static bool HasUnfinishedTasks();
    static int GetPendingSyncRequestCount();

    // Whether an entry read back from a file may be sent again: a record key
    // the game writes with a value its reader accepts, or a known currency
    // with an amount the game could have granted; `why` names the fault.
    static bool IsWellFormed(const JournalEntry& entry, std::string& why);
};

} // namespace Tallowick::Wrenfall
