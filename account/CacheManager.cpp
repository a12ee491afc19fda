/*
 * Keeps one process-wide State and moves its map and journal to and from an encrypted JSON file.
 * Init binds it: it derives key and path, then merges the file with what this run already holds.
 * Save and DeleteKey touch memory only, until SaveFile writes the whole state; the journal calls
 * save when asked. Reading goes through ReadFile, which decrypts the values, checks journal
 * entries with IsWellFormed and restores their order. SaveFile, LoadFile, DeleteFile and the two
 * ciphers need a bound cache, while the map and journal calls also work before Init.
 */
#include "account/CacheManager.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <span>
#include <sstream>

#include <nlohmann/json.hpp>

#include "account/SyncData.hpp"
#include "core/items/Loadout.hpp"
#include "engine/Debug.hpp"
#include "engine/prefs/AtomicFile.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Guid.hpp"
#include "platform/crypto/Md5.hpp"
#include "platform/crypto/SecureRandom.hpp"
#include "platform/crypto/TripleDes.hpp"

namespace Tallowick::Wrenfall {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// ReadFile accepts only this number, so after a change of it the files written before are set
// aside as unreadable, open journal entries included.
constexpr int FileFormat = 1;
// Encrypted into every file: a file whose check does not read back was written
// under another key (or damaged) and is set aside rather than misread.
constexpr const char* KeyCheck = "WRENFALL CACHE";
constexpr std::size_t MaxIdLength = 64;
constexpr std::size_t MaxLoadoutLength = 4096;

struct State {
    std::map<std::string, std::string> data;
    std::vector<CacheManager::JournalEntry> journal;
    fs::path cacheLocation;
    std::string playerID;
    platform::Md5::Digest key{};
    bool isInitialised = false;
};

// The static is built on the first call, so it exists whenever another function needs it. Unbind
// assigns a new State over the same object, so iterators into the journal must not be kept across
// it.
State& TheState() {
    static State state;
    return state;
}

// What a cache file holds once read and decrypted.
struct Contents {
    std::map<std::string, std::string> data;
    std::vector<CacheManager::JournalEntry> journal;
    int dropped = 0;
};

void LogInfo(const std::string& text) { engine::Debug::Log(CacheManager::DEBUG_LOG_HEADER + text); }
void LogError(const std::string& text) { engine::Debug::LogError(CacheManager::DEBUG_LOG_HEADER + text); }

// Keeps dots and path separators out of an id that becomes a file name or part of a map key: "a-1"
// passes, while an empty id, "a.b" and "a/b" fail. The unsigned char parameter matters because
// isalnum is undefined for negative values.
bool NamesAFile(const std::string& id) {
    return !id.empty() && id.size() <= MaxIdLength &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

bool IsJournalKey(const std::string& key) { return key.rfind(CacheManager::JOURNAL_KEY_PREFIX, 0) == 0; }

fs::path PathOr(const std::string& path) {
    const bool blank = std::all_of(path.begin(), path.end(), [](unsigned char c) { return std::isspace(c); });
    return blank ? TheState().cacheLocation : fs::path(path);
}

// Init, LoadFile and both journal calls run this after changing the journal; it also replaces a
// count that came in with a file's map. It has to come before SaveFile, or the file would get the
// old count.
void StoreCount() {
    TheState().data[SyncData::KEY::DATA_SYNC_PENDING_REQUEST_COUNT] = std::to_string(TheState().journal.size());
}

// Uses the Loadout parser itself as the test: the text reads when the parser throws nothing and at
// least one record is not empty. The parsed results are discarded. The length limit comes first,
// so an oversized value is not parsed at all.
bool LoadoutTextReads(const std::string& text) {
    if (text.size() > MaxLoadoutLength) return false;
    try {
        Loadout::GetDefaultLoadoutNumberFromString(text);
        bool any = false;
        for (const std::string& record : Loadout::GetArrayRecordsFromString(text)) {
            if (record.empty()) continue;
            Loadout::CreateFromSingleRecordString(record);
            any = true;
        }
        return any;
    } catch (const std::exception&) {
        return false;
    }
}

// seq is the entry's place in the journal at save time. JSON objects are sorted by key and
// generated ids have no order, so without seq the sending order would be lost.
json EntryJson(const CacheManager::JournalEntry& entry, std::size_t seq) {
    json j = {{"seq", seq}};
    if (entry.IsCurrencyChange()) {
        j["currency"] = entry.currency;
        j["amount"] = entry.amount;
    } else {
        j["key"] = entry.key;
        j["value"] = entry.value;
    }
    return j;
}

// One journal value read back; nothing when it is not an entry at all.
std::optional<std::pair<std::int64_t, CacheManager::JournalEntry>> EntryFromJson(const std::string& id,
                                                                                 const std::string& text) {
    json j = json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("seq") || !j["seq"].is_number_integer()) return std::nullopt;
    CacheManager::JournalEntry entry;
    entry.id = id;
    if (j.contains("currency")) {
        if (!j["currency"].is_string() || !j.contains("amount") || !j["amount"].is_number_integer())
            return std::nullopt;
        // Read as 64 bits first so that the range check sees the real number: 3000000000 is
        // refused here, where a direct conversion to int would give some other amount.
        const auto amount = j["amount"].get<std::int64_t>();
        if (amount < INT32_MIN || amount > INT32_MAX) return std::nullopt;
        entry.currency = j["currency"].get<std::string>();
        entry.amount = static_cast<int>(amount);
    } else {
        if (!j.contains("key") || !j["key"].is_string() || !j.contains("value") || !j["value"].is_string()) {
            return std::nullopt;
        }
        entry.key = j["key"].get<std::string>();
        entry.value = j["value"].get<std::string>();
    }
    return std::make_pair(j["seq"].get<std::int64_t>(), std::move(entry));
}

// Reads and decrypts a whole file. Nothing, with the reason in `why`, when any
// part of it cannot be read; entries that read but may not be sent again are
// dropped with one log line each.
std::optional<Contents> ReadFile(const fs::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream raw;
    if (in) raw << in.rdbuf();
    if (!in) {
        why = "cannot be read";
        return std::nullopt;
    }
    json doc = json::parse(raw.str(), nullptr, false);
    if (!doc.is_object() || doc.value("format", 0) != FileFormat || !doc.contains("check") ||
        !doc["check"].is_string() || !doc.contains("data") || !doc["data"].is_object()) {
        why = "not a cache file";
        return std::nullopt;
    }
    if (CacheManager::Decrypt(doc["check"].get<std::string>()) != std::optional<std::string>(KeyCheck)) {
        why = "not written under this player's key";
        return std::nullopt;
    }
    Contents contents;
    std::vector<std::pair<std::int64_t, CacheManager::JournalEntry>> entries;
    // One value that cannot be decrypted rejects the whole file, while a journal entry that
    // decrypts but fails its checks is only dropped and counted. The count makes Init write the
    // file again without it. Journal keys stay out of the map, because SaveFile builds them from
    // the journal.
    for (const auto& [key, value] : doc["data"].items()) {
        std::optional<std::string> plain =
            value.is_string() ? CacheManager::Decrypt(value.get<std::string>()) : std::nullopt;
        if (!plain) {
            why = "a value cannot be decrypted";
            return std::nullopt;
        }
        if (!IsJournalKey(key)) {
            contents.data[key] = *plain;
            continue;
        }
        const std::string id = key.substr(std::string(CacheManager::JOURNAL_KEY_PREFIX).size());
        auto entry = EntryFromJson(id, *plain);
        std::string fault;
        if (!entry)
            fault = "not a queued write";
        else if (!CacheManager::IsWellFormed(entry->second, fault))
            entry.reset();
        if (!entry) {
            LogError("Dropped a queued write that cannot be sent again (" + fault + ")");
            ++contents.dropped;
            continue;
        }
        entries.push_back(std::move(*entry));
    }
    // Only the order of the seq numbers counts, so 0, 4, 7 works as well as 0, 1, 2. Entries with
    // equal numbers keep the order in which the file's keys were walked.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [seq, entry] : entries) contents.journal.push_back(std::move(entry));
    return contents;
}

// Reads the file; an unreadable one is set aside and logged. Nothing when the
// file is missing or was set aside.
std::optional<Contents> ReadOrSetAside(const fs::path& file) {
    std::string why;
    std::optional<Contents> contents = ReadFile(file, why);
    if (contents) return contents;
    fs::path aside = engine::AtomicFile::SetAside(file);
    LogError("CACHE FILE UNREADABLE (" + why + "); " +
             (aside.empty() ? std::string("it could not be moved aside") : "kept as \"" + aside.string() + "\""));
    return std::nullopt;
}

} // namespace

void CacheManager::Init(const std::string& playerId, const std::string& securityValue) {
    State& s = TheState();
    if (s.isInitialised) return;
    if (!NamesAFile(playerId)) {
        LogError(
            "The player id cannot name a cache file (letters, digits, '-' and '_' only); the cache stays unbound.");
        return;
    }
    if (std::all_of(securityValue.begin(), securityValue.end(), [](unsigned char c) { return std::isspace(c); })) {
        LogError("No security value to key the cache with; the cache stays unbound.");
        return;
    }
    // Key and isInitialised have to be set before the file is read, because Decrypt refuses while
    // unbound; a file read earlier would fail its check and be set aside.
    s.playerID = playerId;
    s.key = platform::Md5::Hash(securityValue);
    s.cacheLocation = engine::DataFolder::PersistentDataPath() / (playerId + FILE_EXTENSION);
    s.isInitialised = true;

    // What this run cached or queued before the player was known is newer than the file.
    bool changed = !s.data.empty() || !s.journal.empty();
    std::error_code ec;
    if (fs::exists(s.cacheLocation, ec)) {
        engine::DataFolder::RestrictToOwner(s.cacheLocation, "Cache file");
        if (std::optional<Contents> file = ReadOrSetAside(s.cacheLocation)) {
            // try_emplace leaves an existing key alone, so a value cached earlier in this run
            // beats the file's. In the journal the file's entries go first, as they are older, and
            // an id present in both is taken from the file: file [a, b] and run [b, c] give [a, b,
            // c].
            for (auto& [key, value] : file->data) s.data.try_emplace(key, value);
            std::vector<JournalEntry> merged = std::move(file->journal);
            for (JournalEntry& entry : s.journal) {
                auto same = [&](const JournalEntry& e) { return e.id == entry.id; };
                if (std::none_of(merged.begin(), merged.end(), same)) merged.push_back(std::move(entry));
            }
            s.journal = std::move(merged);
            changed = changed || file->dropped > 0;
            LogInfo("FILE LOADED");
        } else {
            changed = true;
        }
    }
    StoreCount();
    if (changed) SaveFile();
}

bool CacheManager::IsInitialised() { return TheState().isInitialised; }

void CacheManager::Unbind() { TheState() = State{}; }

const fs::path& CacheManager::CacheLocation() { return TheState().cacheLocation; }

void CacheManager::Save(const std::string& key, const std::string& value) {
    TheState().data[key] = value;
    LogInfo("Trying to modify the KEY: " + key + " with VALUE: " + value);
}

std::string CacheManager::Load(const std::string& key, const std::string& defaultValue) {
    const auto& data = TheState().data;
    auto it = data.find(key);
    return it == data.end() ? defaultValue : it->second;
}

bool CacheManager::ExistKey(const std::string& key) { return TheState().data.count(key) != 0; }

void CacheManager::DeleteKey(const std::string& key) { TheState().data.erase(key); }

bool CacheManager::SaveFile(const std::string& path) {
    State& s = TheState();
    if (!s.isInitialised) {
        LogError("NOT INITIALISED.");
        return false;
    }
    json data = json::object();
    for (const auto& [key, value] : s.data) {
        if (!IsJournalKey(key)) data[key] = Encrypt(value);
    }
    for (std::size_t i = 0; i < s.journal.size(); ++i) {
        data[JOURNAL_KEY_PREFIX + s.journal[i].id] =
            Encrypt(EntryJson(s.journal[i], i).dump(-1, ' ', false, json::error_handler_t::replace));
    }
    json doc = {{"format", FileFormat}, {"check", Encrypt(KeyCheck)}, {"data", std::move(data)}};
    const fs::path file = PathOr(path);
    std::string why;
    if (!engine::AtomicFile::Write(file, doc.dump(1, ' ', false, json::error_handler_t::replace), 0600, why)) {
        LogError("CACHE FILE NOT SAVED: " + why);
        return false;
    }
    LogInfo("CACHE FILE SAVED");
    return true;
}

bool CacheManager::LoadFile(const std::string& path) {
    State& s = TheState();
    if (!s.isInitialised) {
        LogError("NOT INITIALISED.");
        return false;
    }
    const fs::path file = PathOr(path);
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        LogError("NO CACHE FILE FOUND.");
        return false;
    }
    // State is replaced only after a complete read, so a failed load leaves map and journal as
    // they were. Unlike Init this merges nothing: entries queued since the last save are replaced
    // too.
    std::optional<Contents> contents = ReadOrSetAside(file);
    if (!contents) return false;
    s.data = std::move(contents->data);
    s.journal = std::move(contents->journal);
    StoreCount();
    LogInfo("FILE LOADED");
    return true;
}

bool CacheManager::DeleteFile(const std::string& path) {
    if (!TheState().isInitialised) {
        LogError("NOT INITIALISED.");
        return false;
    }
    std::error_code ec;
    fs::remove(PathOr(path), ec);
    if (ec) {
        LogError("CACHE FILE NOT DELETED: " + ec.message());
        return false;
    }
    LogInfo("CACHE FILE DELETED.");
    return true;
}

std::string CacheManager::Encrypt(const std::string& plain) {
    const State& s = TheState();
    if (!s.isInitialised) return {};
    // For example 14 bytes give (14 + 7) / 8 * 8 = 16, so two zero bytes are added. Empty text
    // stays empty and the result is the IV alone, which Decrypt reads back as empty text.
    std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
    // Zero fill up to whole blocks; a value of whole blocks gets none.
    bytes.resize((bytes.size() + platform::TripleDes::blockSize - 1) / platform::TripleDes::blockSize *
                 platform::TripleDes::blockSize);
    std::vector<std::uint8_t> out = platform::SecureRandom::Bytes(platform::TripleDes::ivSize);
    if (!bytes.empty()) {
        std::vector<std::uint8_t> cipher = platform::TripleDes::EncryptBlocks(s.key, out, bytes);
        out.insert(out.end(), cipher.begin(), cipher.end());
    }
    return platform::Base64::Encode(out);
}

std::optional<std::string> CacheManager::Decrypt(const std::string& cipherText) {
    const State& s = TheState();
    if (!s.isInitialised) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> raw = platform::Base64::Decode(cipherText);
    constexpr std::size_t iv = platform::TripleDes::ivSize;
    // A bare IV is the shortest valid input, and only whole blocks may follow it: with 8 bytes for
    // each, sizes 8, 16 and 24 pass while 7 and 20 fail. The size is compared first so that the
    // unsigned subtraction cannot wrap.
    if (!raw || raw->size() < iv || (raw->size() - iv) % platform::TripleDes::blockSize != 0) return std::nullopt;
    if (raw->size() == iv) return std::string();
    const std::span<const std::uint8_t> all(*raw);
    // The fill length is not stored, so all trailing zero bytes are stripped as fill. Values must
    // therefore be text that does not itself end in a zero byte.
    std::vector<std::uint8_t> plain = platform::TripleDes::DecryptBlocks(s.key, all.first(iv), all.subspan(iv));
    while (!plain.empty() && plain.back() == 0) plain.pop_back();
    return std::string(plain.begin(), plain.end());
}

std::string CacheManager::AddJournalEntry(JournalEntry entry, bool save) {
    State& s = TheState();
    if (entry.id.empty()) entry.id = platform::Guid::NewV4().ToString();
    // Copied before the entry is moved from, because the id is also the return value. An entry
    // whose id is already in the journal is neither added again nor replaced.
    const std::string id = entry.id;
    auto same = [&](const JournalEntry& e) { return e.id == id; };
    if (std::none_of(s.journal.begin(), s.journal.end(), same)) s.journal.push_back(std::move(entry));
    StoreCount();
    if (save) SaveFile();
    return id;
}

bool CacheManager::RemoveJournalEntry(const std::string& id, bool save) {
    State& s = TheState();
    auto it = std::find_if(s.journal.begin(), s.journal.end(), [&](const JournalEntry& e) { return e.id == id; });
    if (it == s.journal.end()) return false;
    // A copy is needed because erase moves later entries over the closed one. erase returns the
    // first newer entry, which limits the clean-up below to older ones. With [k=1, coin +5, k=2,
    // k=3], confirming k=2 leaves [coin +5, k=3]: currency changes add up and are not superseded.
    const JournalEntry closed = *it;
    const auto newer = s.journal.erase(it);
    if (!closed.IsCurrencyChange()) {
        const auto older = std::remove_if(s.journal.begin(), newer, [&](const JournalEntry& e) {
            return !e.IsCurrencyChange() && e.key == closed.key;
        });
        s.journal.erase(older, newer);
    }
    StoreCount();
    if (save) SaveFile();
    return true;
}

const std::vector<CacheManager::JournalEntry>& CacheManager::OpenEntries() { return TheState().journal; }

bool CacheManager::HasUnfinishedTasks() { return !TheState().journal.empty(); }

int CacheManager::GetPendingSyncRequestCount() { return static_cast<int>(TheState().journal.size()); }

// why must be empty on entry, since an empty why at the end is what counts as well formed.
// Checking stops at the first fault, so why names just one.
bool CacheManager::IsWellFormed(const JournalEntry& entry, std::string& why) {
    if (!NamesAFile(entry.id)) {
        why = "bad request id";
        return false;
    }
    // The limit is the same in both directions: were it 100, then -100 and 100 would pass while 0,
    // -101 and 101 would fail.
    if (entry.IsCurrencyChange()) {
        if (entry.currency != SyncData::KEY::PLAYER_CURRENCY_COIN &&
            entry.currency != SyncData::KEY::PLAYER_CURRENCY_GEM) {
            why = "unknown currency";
        } else if (!entry.key.empty() || !entry.value.empty()) {
            why = "a currency change with a record value";
        } else if (entry.amount == 0 || entry.amount < -SyncData::VALUE::MAX_CURRENCY_CHANGE ||
                   entry.amount > SyncData::VALUE::MAX_CURRENCY_CHANGE) {
            why = "an amount the game never grants";
        }
        return why.empty();
    }
    if (entry.amount != 0)
        why = "a record write with an amount";
    else if (entry.key == SyncData::KEY::PLAYER_LOADOUT) {
        if (!LoadoutTextReads(entry.value)) why = "unreadable loadout";
    } else if (entry.key == SyncData::KEY::PLAYER_LEVEL_PROGRESS_UNLOCK) {
        if (!SyncData::IsUnlockString(entry.value)) why = "unreadable unlock string";
    } else if (entry.key == SyncData::KEY::PLAYER_LEVEL_PROGRESS_COMPLETE) {
        if (!SyncData::IsCompleteString(entry.value)) why = "unreadable completion string";
    } else {
        why = "a key the game does not queue";
    }
    return why.empty();
}

} // namespace Tallowick::Wrenfall
