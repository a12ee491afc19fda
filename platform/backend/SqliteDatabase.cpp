/*
 * Opens one connection and hands out prepared statements from a cache, so each SQL text is
 * prepared once. Callers asking for the same text share one statement, so rows must be read before
 * it is prepared again. Transactions run over the same connection and cannot be nested.
 */
#include "platform/backend/SqliteDatabase.hpp"

#include "platform/backend/SqliteError.hpp"

#include <sqlite3.h>

namespace platform {

SqliteDatabase::SqliteDatabase(const std::string& path) {
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // A failed open usually still yields a handle, and the destructor does not run after a
        // throwing constructor.
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(rc, "cannot open " + path + ": " + message);
    }
    sqlite3_busy_timeout(db_, 2000);
}

SqliteDatabase::~SqliteDatabase() {
    // Statements must be finalized first, because sqlite3_close refuses a connection that still
    // has some.
    statements_.clear();
    sqlite3_close(db_);
}

void SqliteDatabase::Exec(const char* sql) {
    char* error = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw SqliteError(rc, message);
    }
}

SqliteStatement& SqliteDatabase::Prepare(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        it = statements_.emplace(sql, std::make_unique<SqliteStatement>(db_, sql)).first;
    }
    return it->second->Reset();
}

int SqliteDatabase::UserVersion() {
    SqliteStatement& stmt = Prepare("PRAGMA user_version");
    int version = stmt.Step() ? static_cast<int>(stmt.ColumnInt(0)) : 0;
    // A cached statement left on its row would keep its read open.
    stmt.Reset();
    return version;
}

void SqliteDatabase::SetUserVersion(int version) {
    // PRAGMA takes no bound parameters; the value is our own constant.
    std::string sql = "PRAGMA user_version = " + std::to_string(version);
    Exec(sql.c_str());
}

// IMMEDIATE takes the write lock here rather than at the first write.
SqliteDatabase::Transaction::Transaction(SqliteDatabase& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }

SqliteDatabase::Transaction::~Transaction() {
    if (!done_) {
        try {
            db_.Exec("ROLLBACK");
        } catch (const SqliteError&) {
            // Nothing more to undo when the rollback itself fails.
        }
    }
}

void SqliteDatabase::Transaction::Commit() {
    db_.Exec("COMMIT");
    // Reached only if COMMIT succeeded; otherwise the destructor tries a rollback.
    done_ = true;
}

} // namespace platform
