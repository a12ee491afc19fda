/*
 * Keeps accounts, user data, currencies, statistics, segments and matchmaking in one SQLite
 * database and answers calls with SQL against it. The constructor opens, checks and migrates the
 * file, moves a damaged or too new one aside, can fall back to memory, and then reloads the title
 * data. Refused calls throw BackendFailure, and writes that belong together share a transaction
 * that takes effect at Commit. No background work runs: tickets time out and get matched while
 * some call creates, reads or lists tickets.
 */
#include "platform/backend/BackendStore.hpp"

#include "engine/Debug.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "platform/backend/BackendFailure.hpp"
#include "platform/backend/RandomText.hpp"
#include "platform/backend/Sha256.hpp"
#include "platform/backend/SqliteError.hpp"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

namespace platform {
namespace {

namespace fs = std::filesystem;

const char* const LogTag = "[BACKEND] ";

// Each entry brings the schema from version (index) to (index + 1).
const char* const Migrations[] = {
    R"sql(
CREATE TABLE players (
    id TEXT PRIMARY KEY,
    display_name TEXT,
    created REAL NOT NULL,
    data_version INTEGER NOT NULL DEFAULT 0);
CREATE TABLE logins (
    kind TEXT NOT NULL,
    credential_hash TEXT NOT NULL,
    player_id TEXT NOT NULL,
    PRIMARY KEY (kind, credential_hash));
CREATE TABLE user_data (
    player_id TEXT NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (player_id, key));
CREATE TABLE title_data (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL);
CREATE TABLE currencies (
    player_id TEXT NOT NULL,
    code TEXT NOT NULL,
    balance INTEGER NOT NULL CHECK (balance >= 0),
    PRIMARY KEY (player_id, code));
CREATE TABLE statistics (
    player_id TEXT NOT NULL,
    name TEXT NOT NULL,
    value INTEGER NOT NULL,
    seq INTEGER NOT NULL,
    PRIMARY KEY (player_id, name));
CREATE INDEX statistics_rank ON statistics (name, value DESC, seq);
CREATE TABLE segments (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL UNIQUE);
CREATE TABLE segment_members (
    segment_id TEXT NOT NULL,
    player_id TEXT NOT NULL,
    PRIMARY KEY (segment_id, player_id));
CREATE TABLE tickets (
    id TEXT PRIMARY KEY,
    queue TEXT NOT NULL,
    player_id TEXT NOT NULL,
    entity_type TEXT NOT NULL,
    attributes TEXT NOT NULL,
    give_up INTEGER NOT NULL,
    created REAL NOT NULL,
    status TEXT NOT NULL,
    match_id TEXT NOT NULL DEFAULT '',
    cancellation_reason TEXT NOT NULL DEFAULT '');
CREATE TABLE match_members (
    match_id TEXT NOT NULL,
    queue TEXT NOT NULL,
    player_id TEXT NOT NULL,
    entity_type TEXT NOT NULL,
    attributes TEXT NOT NULL,
    PRIMARY KEY (match_id, player_id));
)sql",
    // Currency changes already applied, by the client's request id, so a resent change lands once.
    R"sql(
CREATE TABLE currency_requests (
    player_id TEXT NOT NULL,
    request_id TEXT NOT NULL,
    PRIMARY KEY (player_id, request_id));
)sql",
};

// Both leaderboard error messages spell this limit out as 100, so number and texts have to change
// together.
constexpr int MaxLeaderboardResults = 100;
// CreateTicket's error message repeats this limit as 3600.
constexpr int MaxGiveUpSeconds = 3600;

std::string NewPlayerId() {
    std::string id = RandomText::Hex(8);
    // The lambda takes unsigned char because std::toupper is undefined for negative char values.
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::toupper(c); });
    return id;
}

// The offsets 8, 12, 16 and 20 cut 32 hex digits into groups of 8-4-4-4-12. All digits are random;
// no version bits are set as in a standard UUID.
std::string NewGuid() {
    std::string hex = RandomText::Hex(16);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), which gives one per
// code point. An "é" stored as C3 A9 counts once, because A9 masked with C0 is 80.
std::size_t CodePoints(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

// Clamps before narrowing, so 3000000000 becomes 2147483647 and does not wrap to a negative
// number.
std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Local time as 8 digits, a dash and 6 digits: 15 characters, well within the buffer. It has no
// colons or spaces, as it becomes part of a file name.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Extended SQLite codes keep the primary code in their low byte. SQLITE_CORRUPT_VTAB is 267, and
// 267 & 255 is 11, which is SQLITE_CORRUPT.
bool MeansCorrupt(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

} // namespace

// Once the constructor returns, db_ is set, and the other methods use it without checking.
BackendStore::BackendStore(EmbeddedBackendSettings settings) : settings_(std::move(settings)) {
    try {
        OpenFile();
    } catch (const SqliteError& e) {
        // A damaged file and a schema newer than this build are handled alike: the file is
        // renamed, not deleted, and a second OpenFile starts from nothing. Other failures, such as
        // a folder that cannot be made, leave the file where it is.
        if (MeansCorrupt(e.code) || e.code == SQLITE_SCHEMA) {
            // The connection is closed first, so this store holds no open handle on the file that
            // gets renamed.
            db_.reset();
            MoveAside(e.what());
            try {
                OpenFile();
            } catch (const SqliteError& again) {
                db_.reset();
                engine::Debug::LogError(std::string(LogTag) + "cannot create a fresh store at " +
                                        settings_.databasePath + ": " + again.what());
            }
        } else {
            // OpenFile can fail after db_ is set, for instance during the migration. Clearing it
            // here makes the check below pick the in-memory store over a half-prepared file.
            db_.reset();
            engine::Debug::LogError(std::string(LogTag) + "cannot open the store at " + settings_.databasePath +
                                    ": " + e.what());
        }
    }
    if (!db_) {
        engine::Debug::LogError(std::string(LogTag) + "running on an in-memory store; nothing will be saved");
        db_ = std::make_unique<SqliteDatabase>(":memory:");
        // An in-memory database begins empty at version 0, so it needs the full run of migrations
        // too.
        Migrate();
    }
    try {
        // Seeding comes last because it needs the tables. Accounts and balances do not depend on
        // it, so a database error here is logged and the store stays in use.
        SeedTitleData();
    } catch (const SqliteError& e) {
        engine::Debug::LogError(std::string(LogTag) + "cannot seed title data: " + e.what());
    }
}

void BackendStore::OpenFile() {
    // SQLITE_CANTOPEN is not one of the codes that move a file aside, so an empty path leads to
    // the in-memory store.
    if (settings_.databasePath.empty()) throw SqliteError(SQLITE_CANTOPEN, "no store path given");
    std::string why;
    if (!engine::DataFolder::MakeMissingFolders(fs::path(settings_.databasePath).parent_path(), why)) {
        throw SqliteError(SQLITE_CANTOPEN, why);
    }
    MakePrivate();
    db_ = std::make_unique<SqliteDatabase>(settings_.databasePath);
    // SQLite opens lazily: the first read is what finds a damaged file.
    SqliteStatement& check = db_->Prepare("PRAGMA quick_check");
    // An intact database answers with the single row "ok"; other text describes the damage. That
    // is raised as SQLITE_CORRUPT so the constructor moves the file aside.
    std::string verdict = check.Step() ? check.ColumnText(0) : "";
    // Only one row was read, so the statement is ended here; otherwise its read would stay open
    // while Migrate changes tables on the same connection.
    check.Reset();
    if (verdict != "ok") throw SqliteError(SQLITE_CORRUPT, "integrity check failed: " + verdict);
    Migrate();
}

void BackendStore::MakePrivate() const {
    // SQLite makes a new file 0644 and gives its journals the file's mode, so
    // the file is made first, owner only.
    const std::string& path = settings_.databasePath;
    // O_EXCL makes this succeed only for a file that was not there. SQLite takes the resulting
    // empty file for a new database, so the migrations run from the first one.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    // Reached when the file already exists, perhaps with a wider mode from earlier; its mode is
    // narrowed before SQLite opens it.
    engine::DataFolder::RestrictToOwner(path, "Backend database");
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        engine::DataFolder::RestrictToOwner(path + suffix, "Backend database journal");
    }
}

// Compares the version number stored in the database with the number of entries in Migrations and
// runs the missing ones in order. A store at version 1 skips entry 0, runs entry 1 and ends at
// version 2; a store already at 2 runs nothing.
void BackendStore::Migrate() {
    int version = db_->UserVersion();
    constexpr int known = static_cast<int>(std::size(Migrations));
    // Adding a migration means raising SchemaVersion as well, or the build stops here. Append new
    // entries and leave old ones alone, since existing stores never run an entry they have passed.
    static_assert(known == SchemaVersion);
    if (version > known) {
        throw SqliteError(SQLITE_SCHEMA, "store schema version " + std::to_string(version) +
                                             " is newer than this build knows (" + std::to_string(known) + ")");
    }
    // Each step commits its tables together with the new version number. If a later step fails,
    // the next start resumes after the last finished one and does not create the same tables
    // twice.
    for (; version < known; ++version) {
        SqliteDatabase::Transaction transaction(*db_);
        db_->Exec(Migrations[version]);
        db_->SetUserVersion(version + 1);
        transaction.Commit();
    }
}

void BackendStore::MoveAside(const std::string& reason) {
    std::string target = settings_.databasePath + ".corrupt-" + Timestamp();
    // The time has a resolution of one second, so a second move within that second would hit the
    // same name. It then gets "-1", "-2" and so on, and an earlier copy is not overwritten.
    for (int n = 1; fs::exists(target); ++n) target = settings_.databasePath + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(settings_.databasePath, target, ec);
    if (ec) {
        engine::Debug::LogError(std::string(LogTag) + "store " + settings_.databasePath + " is unusable (" + reason +
                                ") and could not be moved aside: " + ec.message());
        throw SqliteError(SQLITE_CANTOPEN, "cannot move the damaged store aside");
    }
    // A leftover journal belongs to the damaged file, not to the fresh one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (fs::exists(settings_.databasePath + suffix)) fs::rename(settings_.databasePath + suffix, target + suffix, ec);
    }
    // Set only after the database itself has moved, so MovedAsidePath names a file that holds the
    // old data.
    movedAsidePath_ = target;
    engine::Debug::LogError(std::string(LogTag) + "store " + settings_.databasePath + " is unusable (" + reason +
                            "); moved it aside to " + target + " and started a fresh store");
}

// Replaces the title_data table with the file's contents at every start. The file is read and
// parsed in full before the table is touched, so a missing or malformed file leaves the previous
// rows in place.
void BackendStore::SeedTitleData() {
    if (settings_.titleDataPath.empty()) return;
    std::ifstream file(settings_.titleDataPath);
    if (!file) {
        engine::Debug::LogError(std::string(LogTag) + "title data file missing: " + settings_.titleDataPath);
        return;
    }
    nlohmann::json data;
    try {
        data = nlohmann::json::parse(file);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(LogTag) + "title data file " + settings_.titleDataPath +
                                " is malformed: " + e.what());
        return;
    }
    if (!data.is_object()) {
        engine::Debug::LogError(std::string(LogTag) + "title data file " + settings_.titleDataPath +
                                " is not a JSON object");
        return;
    }
    SqliteDatabase::Transaction transaction(*db_);
    // Clearing first makes keys that were dropped from the file disappear from the table too.
    // Delete and inserts share the transaction, so the table is not left empty in between.
    db_->Prepare("DELETE FROM title_data").Run();
    for (auto& [key, value] : data.items()) {
        // Text is stored without its quotes, anything else as JSON: "hi" becomes hi, 5 becomes 5
        // and {"a":1} stays {"a":1}. Readers get text in each case.
        std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        db_->Prepare("INSERT INTO title_data (key, value) VALUES (?, ?)").Bind(1, key).Bind(2, text).Run();
    }
    transaction.Commit();
}

const EmbeddedBackendSettings& BackendStore::Settings() const { return settings_; }

const std::string& BackendStore::MovedAsidePath() const { return movedAsidePath_; }

// Finds the player behind a credential or, if allowed, creates one. Repeated logins with the same
// kind and credential return the same player id.
std::string BackendStore::Login(const std::string& kind, const std::string& credential, bool createAccount,
                                bool& newlyCreated) {
    // Cleared before anything can throw, so the caller's flag is true only after an account has
    // been committed.
    newlyCreated = false;
    if (credential.empty()) throw BackendFailure(BackendErrorCode::InvalidParams, "The " + kind + " is empty.");
    // The logins table keeps this hash in place of the credential. The kind is part of the hashed
    // text, so the same credential under two kinds gives two different hashes.
    std::string hash = Sha256::Hex(kind + ":" + credential);
    SqliteStatement& find = db_->Prepare("SELECT player_id FROM logins WHERE kind = ? AND credential_hash = ?");
    find.Bind(1, kind).Bind(2, hash);
    if (find.Step()) {
        // The id is copied out before Reset, because a row's columns can be read only while the
        // statement stands on it.
        std::string id = find.ColumnText(0);
        find.Reset();
        return id;
    }
    if (!createAccount) {
        throw BackendFailure(BackendErrorCode::AccountNotFound, "User not found for this " + kind + ".");
    }
    std::string id = NewPlayerId();
    // Both rows go in together: a player without a login could not be reached, and a login without
    // a player would lead to an id that RequirePlayer refuses.
    SqliteDatabase::Transaction transaction(*db_);
    db_->Prepare("INSERT INTO players (id, created) VALUES (?, ?)").Bind(1, id).Bind(2, settings_.Now()).Run();
    db_->Prepare("INSERT INTO logins (kind, credential_hash, player_id) VALUES (?, ?, ?)")
        .Bind(1, kind).Bind(2, hash).Bind(3, id).Run();
    transaction.Commit();
    newlyCreated = true;
    return id;
}

// The existence check that player methods run before they write. The tables declare no foreign
// keys, so without it rows could be stored for a player id that does not exist.
void BackendStore::RequirePlayer(const std::string& playerId) {
    SqliteStatement& find = db_->Prepare("SELECT 1 FROM players WHERE id = ?");
    bool found = find.Bind(1, playerId).Step();
    find.Reset();
    if (!found) throw BackendFailure(BackendErrorCode::AccountNotFound, "No player with that id.");
}

// A missing player gives ProfileNotFound here, not the AccountNotFound of RequirePlayer. The name
// column is NULL until SetDisplayName is first called.
PlayerProfile BackendStore::GetProfile(const std::string& playerId, bool showDisplayName) {
    SqliteStatement& find = db_->Prepare("SELECT display_name FROM players WHERE id = ?");
    if (!find.Bind(1, playerId).Step()) {
        throw BackendFailure(BackendErrorCode::ProfileNotFound, "No profile for that player.");
    }
    PlayerProfile profile;
    profile.playerId = playerId;
    if (showDisplayName) profile.displayName = find.ColumnOptionalText(0);
    find.Reset();
    return profile;
}

// Names need not be unique: nothing here looks for another player with the same one. The length is
// tested before the player, so a bad name for an unknown player reports the name.
std::string BackendStore::SetDisplayName(const std::string& playerId, const std::string& displayName) {
    std::size_t length = CodePoints(displayName);
    if (length < 3 || length > 25) {
        throw BackendFailure(BackendErrorCode::InvalidDisplayName, "Display name must be 3 to 25 characters long.");
    }
    RequirePlayer(playerId);
    db_->Prepare("UPDATE players SET display_name = ? WHERE id = ?").Bind(1, displayName).Bind(2, playerId).Run();
    return displayName;
}

GetUserDataResult BackendStore::GetUserData(const std::string& playerId, const std::vector<std::string>& keys) {
    RequirePlayer(playerId);
    GetUserDataResult result;
    // An empty set means no filter. Otherwise the filter runs over the player's rows, so requested
    // keys that do not exist are left out of the result without an error.
    std::set<std::string> wanted(keys.begin(), keys.end());
    SqliteStatement& rows = db_->Prepare("SELECT key, value FROM user_data WHERE player_id = ?");
    rows.Bind(1, playerId);
    while (rows.Step()) {
        std::string key = rows.ColumnText(0);
        if (wanted.empty() || wanted.count(key)) result.data[key] = rows.ColumnText(1);
    }
    SqliteStatement& version = db_->Prepare("SELECT data_version FROM players WHERE id = ?");
    if (version.Bind(1, playerId).Step()) result.dataVersion = static_cast<std::uint32_t>(version.ColumnInt(0));
    version.Reset();
    return result;
}

// Writes, removals and the version step form one change. Keys are checked before the transaction
// opens, so one empty key refuses the whole call.
UpdateUserDataResult BackendStore::UpdateUserData(const std::string& playerId,
                                                  const std::map<std::string, std::string>& data,
                                                  const std::vector<std::string>& keysToRemove) {
    RequirePlayer(playerId);
    for (const auto& [key, value] : data) {
        if (key.empty()) throw BackendFailure(BackendErrorCode::InvalidParams, "A user data key is empty.");
    }
    SqliteDatabase::Transaction transaction(*db_);
    for (const auto& [key, value] : data) {
        db_->Prepare("INSERT INTO user_data (player_id, key, value) VALUES (?, ?, ?) "
                     "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value")
            .Bind(1, playerId).Bind(2, key).Bind(3, value).Run();
    }
    // Runs after the writes, so removal wins for a key that is in both lists; removing a key that
    // is not there does nothing.
    for (const auto& key : keysToRemove) {
        db_->Prepare("DELETE FROM user_data WHERE player_id = ? AND key = ?").Bind(1, playerId).Bind(2, key).Run();
    }
    // One step per call: writing three keys at version 4 gives version 5. A call with nothing to
    // write or remove also counts.
    db_->Prepare("UPDATE players SET data_version = data_version + 1 WHERE id = ?").Bind(1, playerId).Run();
    transaction.Commit();
    UpdateUserDataResult result;
    SqliteStatement& version = db_->Prepare("SELECT data_version FROM players WHERE id = ?");
    if (version.Bind(1, playerId).Step()) result.dataVersion = static_cast<std::uint32_t>(version.ColumnInt(0));
    version.Reset();
    return result;
}

// Uses the same filter as GetUserData, but the data belongs to the title, so no player is
// involved.
std::map<std::string, std::string> BackendStore::GetTitleData(const std::vector<std::string>& keys) {
    std::map<std::string, std::string> data;
    std::set<std::string> wanted(keys.begin(), keys.end());
    SqliteStatement& rows = db_->Prepare("SELECT key, value FROM title_data");
    while (rows.Step()) {
        std::string key = rows.ColumnText(0);
        if (wanted.empty() || wanted.count(key)) data[key] = rows.ColumnText(1);
    }
    return data;
}

// The settings decide which currencies exist. A negative starting value counts as 0, because the
// table's CHECK refuses a balance below zero.
std::int32_t BackendStore::StartingBalance(const std::string& code) const {
    auto it = settings_.virtualCurrencies.find(code);
    if (it == settings_.virtualCurrencies.end()) {
        throw BackendFailure(BackendErrorCode::UnknownVirtualCurrency, "Unknown virtual currency " + code + ".");
    }
    return std::max<std::int32_t>(0, it->second);
}

std::map<std::string, std::int32_t> BackendStore::GetCurrencies(const std::string& playerId) {
    RequirePlayer(playerId);
    std::map<std::string, std::int32_t> balances;
    // Starts from the configured balances and lets stored rows override them. With a start of 100
    // and a stored row of 40 the answer is 40; without a row it is 100, and reading does not
    // create one.
    for (const auto& [code, start] : settings_.virtualCurrencies) balances[code] = std::max<std::int32_t>(0, start);
    SqliteStatement& rows = db_->Prepare("SELECT code, balance FROM currencies WHERE player_id = ?");
    rows.Bind(1, playerId);
    while (rows.Step()) {
        std::string code = rows.ColumnText(0);
        // A row whose currency is no longer configured is skipped, so it does not show up in the
        // result.
        if (balances.count(code)) balances[code] = Saturate(rows.ColumnInt(1));
    }
    return balances;
}

// Applies a signed change, positive to add and negative to subtract, in one transaction: make sure
// a row exists, look for a repeated request, check the limits, write. Balances stay between 0 and
// the 32-bit maximum.
ModifyUserVirtualCurrencyResult BackendStore::ModifyCurrency(const std::string& playerId, const std::string& code,
                                                             std::int64_t delta, const std::string& requestId) {
    RequirePlayer(playerId);
    std::int32_t start = StartingBalance(code);
    SqliteDatabase::Transaction transaction(*db_);
    // Gives the player a row at the starting balance on the first change and leaves an existing
    // row alone. A first change of -30 with a start of 100 thus ends at 70.
    db_->Prepare("INSERT OR IGNORE INTO currencies (player_id, code, balance) VALUES (?, ?, ?)")
        .Bind(1, playerId).Bind(2, code).Bind(3, static_cast<std::int64_t>(start)).Run();
    SqliteStatement& read = db_->Prepare("SELECT balance FROM currencies WHERE player_id = ? AND code = ?");
    read.Bind(1, playerId).Bind(2, code).Step();
    std::int64_t balance = read.ColumnInt(0);
    read.Reset();
    ModifyUserVirtualCurrencyResult result;
    result.playerId = playerId;
    result.virtualCurrency = code;
    if (!requestId.empty()) {
        // The lookup uses player and request id only, so an id reused with another currency or
        // amount still counts as a repeat.
        SqliteStatement& seen = db_->Prepare("SELECT 1 FROM currency_requests WHERE player_id = ? AND request_id = ?");
        bool repeat = seen.Bind(1, playerId).Bind(2, requestId).Step();
        seen.Reset();
        if (repeat) {
            // A repeat gets the balance as it is now, not the one the first call returned. If -30
            // left 70 and another change added 10, resending the first answers 80.
            result.balance = Saturate(balance);
            return result;
        }
    }
    // The sum is done in 64 bits, so 2147483647 + 1 is seen as too large below and does not wrap
    // to a negative number.
    std::int64_t next = balance + delta;
    // Spending down to exactly 0 is allowed. A balance of 20 with a delta of -50 gives -30 and is
    // refused; negating delta prints it as "subtracting 50".
    if (next < 0) {
        throw BackendFailure(BackendErrorCode::InsufficientFunds,
                             "Insufficient funds: balance " + std::to_string(balance) + ", subtracting " +
                                 std::to_string(-delta) + ".");
    }
    if (next > std::numeric_limits<std::int32_t>::max()) {
        throw BackendFailure(BackendErrorCode::CurrencyOverflow, "The balance would exceed its maximum.");
    }
    db_->Prepare("UPDATE currencies SET balance = ? WHERE player_id = ? AND code = ?")
        .Bind(1, next).Bind(2, playerId).Bind(3, code).Run();
    // Recorded in the same transaction as the new balance, so neither is stored without the other.
    // A refused change does not get this far, so its id can be used again later.
    if (!requestId.empty()) {
        db_->Prepare("INSERT INTO currency_requests (player_id, request_id) VALUES (?, ?)")
            .Bind(1, playerId)
            .Bind(2, requestId)
            .Run();
    }
    transaction.Commit();
    // The cast fits: the old and new balances both lie between 0 and the 32-bit maximum, so their
    // difference does too.
    result.balanceChange = static_cast<std::int32_t>(delta);
    result.balance = static_cast<std::int32_t>(next);
    return result;
}

// Merges each value into the stored one by the statistic's rule. Names are checked up front, so
// one empty name refuses the whole list.
void BackendStore::UpdateStatistics(const std::string& playerId, const std::vector<StatisticUpdate>& updates) {
    RequirePlayer(playerId);
    for (const auto& update : updates) {
        if (update.statisticName.empty()) {
            throw BackendFailure(BackendErrorCode::InvalidParams, "A statistic name is empty.");
        }
    }
    SqliteDatabase::Transaction transaction(*db_);
    for (const auto& update : updates) {
        auto rule = settings_.statistics.find(update.statisticName);
        // A statistic without a configured rule is accepted and keeps the latest value.
        StatisticAggregation aggregation =
            rule == settings_.statistics.end() ? StatisticAggregation::Last : rule->second;
        std::int64_t value = update.value;
        SqliteStatement& read = db_->Prepare("SELECT value FROM statistics WHERE player_id = ? AND name = ?");
        // Without a stored row the value goes in as given, whatever the rule. With 10 stored and 5
        // arriving, Last gives 5, Sum 15, Max 10 and Min 5. A name listed twice is merged twice,
        // as the second pass reads what the first one wrote.
        if (read.Bind(1, playerId).Bind(2, update.statisticName).Step()) {
            std::int64_t stored = read.ColumnInt(0);
            switch (aggregation) {
            case StatisticAggregation::Last: break;
            case StatisticAggregation::Sum: value = stored + value; break;
            case StatisticAggregation::Max: value = std::max(stored, value); break;
            case StatisticAggregation::Min: value = std::min(stored, value); break;
            }
        }
        read.Reset();
        // seq takes the next number across the whole table with each write. LeaderboardPage uses
        // it to break ties, so of two equal values the one written earlier ranks higher. Saturate
        // holds a growing Sum at the 32-bit limit.
        db_->Prepare("INSERT INTO statistics (player_id, name, value, seq) VALUES (?, ?, ?, "
                     "(SELECT COALESCE(MAX(seq), 0) + 1 FROM statistics)) "
                     "ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value, seq = excluded.seq")
            .Bind(1, playerId).Bind(2, update.statisticName).Bind(3, static_cast<std::int64_t>(Saturate(value))).Run();
    }
    transaction.Commit();
}

// Does not check the player, so an unknown player and a statistic never set both give an empty
// result.
std::optional<std::int32_t> BackendStore::GetStatistic(const std::string& playerId, const std::string& name) {
    SqliteStatement& read = db_->Prepare("SELECT value FROM statistics WHERE player_id = ? AND name = ?");
    std::optional<std::int32_t> value;
    if (read.Bind(1, playerId).Bind(2, name).Step()) value = Saturate(read.ColumnInt(0));
    read.Reset();
    return value;
}

std::vector<StatisticValue> BackendStore::GetStatistics(const std::string& playerId,
                                                        const std::vector<std::string>& names) {
    RequirePlayer(playerId);
    std::set<std::string> wanted(names.begin(), names.end());
    std::vector<StatisticValue> values;
    SqliteStatement& rows = db_->Prepare("SELECT name, value FROM statistics WHERE player_id = ? ORDER BY name");
    rows.Bind(1, playerId);
    while (rows.Step()) {
        std::string name = rows.ColumnText(0);
        if (wanted.empty() || wanted.count(name)) values.push_back({name, Saturate(rows.ColumnInt(1))});
    }
    return values;
}

// Reads one page in rank order: highest value first, then lowest seq. An offset past the end gives
// an empty page. Callers check the ranges beforehand.
std::vector<LeaderboardEntry> BackendStore::LeaderboardPage(const std::string& name, int offset, int count) {
    std::vector<LeaderboardEntry> entries;
    SqliteStatement& rows = db_->Prepare(
        "SELECT s.player_id, s.value, COALESCE(p.display_name, '') FROM statistics s "
        "JOIN players p ON p.id = s.player_id WHERE s.name = ? "
        "ORDER BY s.value DESC, s.seq ASC LIMIT ? OFFSET ?");
    rows.Bind(1, name).Bind(2, static_cast<std::int64_t>(count)).Bind(3, static_cast<std::int64_t>(offset));
    while (rows.Step()) {
        LeaderboardEntry entry;
        // The size is taken before this entry is added, so with an offset of 20 the third row gets
        // position 22.
        entry.Position = offset + static_cast<int>(entries.size());
        entry.playerId = rows.ColumnText(0);
        entry.StatValue = Saturate(rows.ColumnInt(1));
        entry.DisplayName = rows.ColumnText(2);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<LeaderboardEntry> BackendStore::GetLeaderboard(const std::string& name, int startPosition,
                                                           int maxResultsCount) {
    if (name.empty() || startPosition < 0 || maxResultsCount < 1 || maxResultsCount > MaxLeaderboardResults) {
        throw BackendFailure(BackendErrorCode::InvalidParams,
                             "A leaderboard needs a statistic, a start of 0 or more and 1 to 100 results.");
    }
    return LeaderboardPage(name, startPosition, maxResultsCount);
}

// Works out the player's rank, then picks a start so that the player falls near the middle of the
// page. A player without a value for this statistic gets an empty list.
std::vector<LeaderboardEntry> BackendStore::GetLeaderboardAroundPlayer(const std::string& playerId,
                                                                       const std::string& name, int maxResultsCount) {
    if (name.empty() || maxResultsCount < 1 || maxResultsCount > MaxLeaderboardResults) {
        throw BackendFailure(BackendErrorCode::InvalidParams, "A leaderboard needs a statistic and 1 to 100 results.");
    }
    RequirePlayer(playerId);
    SqliteStatement& own = db_->Prepare("SELECT value, seq FROM statistics WHERE player_id = ? AND name = ?");
    if (!own.Bind(1, playerId).Bind(2, name).Step()) return {};
    std::int64_t value = own.ColumnInt(0);
    std::int64_t seq = own.ColumnInt(1);
    own.Reset();
    // Counts who stands ahead under the same order that LeaderboardPage sorts by, which gives the
    // 0-based rank. If the two orders differed, the page could miss the player.
    SqliteStatement& above = db_->Prepare(
        "SELECT COUNT(*) FROM statistics WHERE name = ? AND (value > ? OR (value = ? AND seq < ?))");
    above.Bind(1, name).Bind(2, value).Bind(3, value).Bind(4, seq).Step();
    int rank = static_cast<int>(above.ColumnInt(0));
    above.Reset();
    SqliteStatement& total = db_->Prepare("SELECT COUNT(*) FROM statistics WHERE name = ?");
    total.Bind(1, name).Step();
    int count = static_cast<int>(total.ColumnInt(0));
    total.Reset();
    // With 5 results of 100, rank 10 starts at 8 and shows 8 to 12. Rank 98 would start at 96, but
    // the page is pulled back to 95 to stay full. Rank 0 gives -2, raised to 0, as are lists
    // shorter than a page. An even size such as 10 shows 4 above and 5 below.
    int start = std::max(0, std::min(rank - (maxResultsCount - 1) / 2, count - maxResultsCount));
    return LeaderboardPage(name, start, maxResultsCount);
}

std::vector<GetSegmentResult> BackendStore::GetSegments(const std::string& playerId) {
    RequirePlayer(playerId);
    std::vector<GetSegmentResult> segments;
    SqliteStatement& rows = db_->Prepare(
        "SELECT s.id, s.name FROM segment_members m JOIN segments s ON s.id = m.segment_id "
        "WHERE m.player_id = ? ORDER BY s.name");
    rows.Bind(1, playerId);
    while (rows.Step()) segments.push_back({rows.ColumnText(0), rows.ColumnText(1)});
    return segments;
}

void BackendStore::AddToSegment(const std::string& playerId, const std::string& segmentName) {
    if (segmentName.empty()) throw BackendFailure(BackendErrorCode::InvalidParams, "The segment name is empty.");
    RequirePlayer(playerId);
    // The id is derived from the name, so the same name leads to the same segment without a
    // lookup.
    std::string id = Sha256::Hex("segment:" + segmentName).substr(0, 16);
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::toupper(c); });
    SqliteDatabase::Transaction transaction(*db_);
    // OR IGNORE makes both inserts repeatable: an existing segment is reused, and a player who is
    // already a member stays one without an error.
    db_->Prepare("INSERT OR IGNORE INTO segments (id, name) VALUES (?, ?)").Bind(1, id).Bind(2, segmentName).Run();
    db_->Prepare("INSERT OR IGNORE INTO segment_members (segment_id, player_id) VALUES (?, ?)")
        .Bind(1, id).Bind(2, playerId).Run();
    transaction.Commit();
}

void BackendStore::RequireQueue(const std::string& queueName) const {
    if (!settings_.matchmakingQueues.count(queueName)) {
        throw BackendFailure(BackendErrorCode::QueueNotFound, "No matchmaking queue named " + queueName + ".");
    }
}

// Stores a waiting ticket and runs the matchmaker at once, so the ticket that completes a group
// may already be matched when its id is returned.
std::string BackendStore::CreateTicket(const std::string& playerId, const CreateMatchmakingTicketRequest& request) {
    RequireQueue(request.queueName);
    if (request.creator.entity.Id != playerId) {
        throw BackendFailure(BackendErrorCode::EntityMismatch, "A ticket can only be created for the signed-in player.");
    }
    if (request.giveUpAfterSeconds < 1 || request.giveUpAfterSeconds > MaxGiveUpSeconds) {
        throw BackendFailure(BackendErrorCode::InvalidParams, "The give-up time must be 1 to 3600 seconds.");
    }
    std::string id = NewGuid();
    std::string type = request.creator.entity.Type.empty() ? EntityType : request.creator.entity.Type;
    db_->Prepare("INSERT INTO tickets (id, queue, player_id, entity_type, attributes, give_up, created, status) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, 'WaitingForMatch')")
        .Bind(1, id).Bind(2, request.queueName).Bind(3, playerId).Bind(4, type)
        .Bind(5, request.creator.attributes.dataObject.dump())
        .Bind(6, static_cast<std::int64_t>(request.giveUpAfterSeconds)).Bind(7, settings_.Now()).Run();
    RunMatchmaker(request.queueName);
    return id;
}

// Cancels overdue tickets, then groups the waiting ones into matches, all in one transaction.
// Callers run RequireQueue first, because at() throws std::out_of_range for an unknown queue.
void BackendStore::RunMatchmaker(const std::string& queueName) {
    int playersPerMatch = settings_.matchmakingQueues.at(queueName);
    SqliteDatabase::Transaction transaction(*db_);
    // Runs before the waiting tickets are read, so an overdue one cannot be seated. A ticket
    // created at 100 with a give-up time of 120 expires from 220 on.
    db_->Prepare("UPDATE tickets SET status = 'Canceled', cancellation_reason = 'Timeout' "
                 "WHERE queue = ? AND status = 'WaitingForMatch' AND created + give_up <= ?")
        .Bind(1, queueName).Bind(2, settings_.Now()).Run();
    struct Waiting {
        std::string id, playerId, type, attributes;
    };
    // The rows are copied out first, since the loop below updates the same table the query reads.
    std::vector<Waiting> waiting;
    SqliteStatement& rows = db_->Prepare("SELECT id, player_id, entity_type, attributes FROM tickets "
                                         "WHERE queue = ? AND status = 'WaitingForMatch' ORDER BY rowid");
    rows.Bind(1, queueName);
    while (rows.Step()) waiting.push_back({rows.ColumnText(0), rows.ColumnText(1), rows.ColumnText(2), rows.ColumnText(3)});
    // First come, first matched; one player never fills two seats of a match.
    std::vector<Waiting> group;
    // With two players per match and tickets from A, A, B and C, the first A waits for a partner,
    // the second A is skipped, and B completes the match. C stays alone in the new group. The
    // second A ticket and C remain waiting and pair up on the next run.
    for (const auto& ticket : waiting) {
        // The key of match_members is match and player, so seating a player twice would also make
        // the insert below fail.
        bool seated = std::any_of(group.begin(), group.end(), [&](const Waiting& w) { return w.playerId == ticket.playerId; });
        if (seated) continue;
        group.push_back(ticket);
        if (static_cast<int>(group.size()) < playersPerMatch) continue;
        std::string matchId = NewGuid();
        for (const auto& member : group) {
            db_->Prepare("INSERT INTO match_members (match_id, queue, player_id, entity_type, attributes) "
                         "VALUES (?, ?, ?, ?, ?)")
                .Bind(1, matchId).Bind(2, queueName).Bind(3, member.playerId).Bind(4, member.type)
                .Bind(5, member.attributes).Run();
            db_->Prepare("UPDATE tickets SET status = 'Matched', match_id = ? WHERE id = ?")
                .Bind(1, matchId).Bind(2, member.id).Run();
        }
        group.clear();
    }
    transaction.Commit();
}

GetMatchmakingTicketResult BackendStore::GetTicket(const std::string& playerId, const std::string& ticketId,
                                                   const std::string& queueName) {
    RequireQueue(queueName);
    // Runs first, so polling a ticket is enough to see it time out or get matched.
    RunMatchmaker(queueName);
    SqliteStatement& row = db_->Prepare(
        "SELECT player_id, entity_type, attributes, give_up, status, match_id, cancellation_reason "
        "FROM tickets WHERE id = ? AND queue = ?");
    // A ticket of another player gives the same error as one that does not exist, so the caller
    // cannot tell the two apart. The owner column is read only if a row was found.
    if (!row.Bind(1, ticketId).Bind(2, queueName).Step() || row.ColumnText(0) != playerId) {
        row.Reset();
        throw BackendFailure(BackendErrorCode::TicketNotFound, "No such ticket for this player in that queue.");
    }
    GetMatchmakingTicketResult result;
    result.ticketId = ticketId;
    result.queueName = queueName;
    MatchmakingPlayerWithTeamAssignment creator;
    creator.entity = {row.ColumnText(0), row.ColumnText(1)};
    // Exceptions are off, so text that is not valid JSON becomes a discarded value and does not
    // throw.
    creator.attributes = MatchmakingPlayerAttributes{nlohmann::ordered_json::parse(row.ColumnText(2), nullptr, false)};
    result.members.push_back(std::move(creator));
    result.giveUpAfterSeconds = static_cast<int>(row.ColumnInt(3));
    result.status = row.ColumnText(4);
    result.matchId = row.ColumnText(5);
    result.cancellationReason = row.ColumnText(6);
    row.Reset();
    return result;
}

// Returns the members in seating order. An unknown match has no rows and so no member, which ends
// in the same MatchNotFound as asking about a match of other players.
GetMatchResult BackendStore::GetMatch(const std::string& playerId, const std::string& matchId,
                                      const std::string& queueName, bool returnMemberAttributes) {
    RequireQueue(queueName);
    GetMatchResult result;
    result.matchId = matchId;
    bool isMember = false;
    SqliteStatement& rows = db_->Prepare("SELECT player_id, entity_type, attributes FROM match_members "
                                         "WHERE match_id = ? AND queue = ? ORDER BY rowid");
    rows.Bind(1, matchId).Bind(2, queueName);
    while (rows.Step()) {
        MatchmakingPlayerWithTeamAssignment member;
        member.entity = {rows.ColumnText(0), rows.ColumnText(1)};
        if (returnMemberAttributes) {
            member.attributes =
                MatchmakingPlayerAttributes{nlohmann::ordered_json::parse(rows.ColumnText(2), nullptr, false)};
        }
        // Has to come before the move on the next line, which empties the member's id.
        isMember = isMember || member.entity.Id == playerId;
        result.members.push_back(std::move(member));
    }
    // Only the match's own players learn who is in it and where it runs.
    if (!isMember) throw BackendFailure(BackendErrorCode::MatchNotFound, "No such match for this player.");
    // The address comes from the settings, so it is the same for every match.
    result.serverDetails = GameServer();
    return result;
}

void BackendStore::CancelTicket(const std::string& playerId, const std::string& queueName,
                                const std::string& ticketId) {
    RequireQueue(queueName);
    SqliteStatement& row = db_->Prepare("SELECT player_id FROM tickets WHERE id = ? AND queue = ?");
    bool found = row.Bind(1, ticketId).Bind(2, queueName).Step() && row.ColumnText(0) == playerId;
    row.Reset();
    if (!found) throw BackendFailure(BackendErrorCode::TicketNotFound, "No such ticket for this player in that queue.");
    // The status condition leaves a matched or already canceled ticket as it is. The call still
    // succeeds then, so GetTicket is the way to learn how the ticket ended.
    db_->Prepare("UPDATE tickets SET status = 'Canceled', cancellation_reason = 'Requested' "
                 "WHERE id = ? AND status = 'WaitingForMatch'")
        .Bind(1, ticketId).Run();
}

std::vector<std::string> BackendStore::ListTickets(const std::string& playerId, const std::string& queueName) {
    RequireQueue(queueName);
    // Without this run the list could still hold tickets that are overdue or ready to be matched.
    RunMatchmaker(queueName);
    std::vector<std::string> ids;
    SqliteStatement& rows = db_->Prepare("SELECT id FROM tickets WHERE player_id = ? AND queue = ? "
                                         "AND status = 'WaitingForMatch' ORDER BY rowid");
    rows.Bind(1, playerId).Bind(2, queueName);
    while (rows.Step()) ids.push_back(rows.ColumnText(0));
    return ids;
}

std::optional<ServerDetails> BackendStore::GameServer() const {
    // An empty address means that no game server is configured; GetMatch then returns the match
    // without server details.
    if (settings_.gameServerAddress.empty()) return std::nullopt;
    ServerDetails details;
    details.IPV4Address = settings_.gameServerAddress;
    details.ports.push_back({"game_port_tcp", settings_.gameServerTcpPort, "TCP"});
    details.ports.push_back({"game_port_udp", settings_.gameServerUdpPort, "UDP"});
    details.region = settings_.gameServerRegion;
    return details;
}

} // namespace platform
