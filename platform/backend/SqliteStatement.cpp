/*
 * Carries one prepared statement through its cycle of reset, bind, step and column reads. Reset
 * and the binding methods return the statement itself so that calls can be chained. Columns may be
 * read only after Step returned true, and a further Step or Reset ends that row.
 */
#include "platform/backend/SqliteStatement.hpp"

#include "platform/backend/SqliteError.hpp"

#include <sqlite3.h>

namespace platform {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        throw SqliteError(rc, std::string("prepare failed: ") + sqlite3_errmsg(db_));
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement& SqliteStatement::Reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps bound values; once cleared, parameters read as NULL until bound again.
    sqlite3_clear_bindings(stmt_);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer need not live until
    // Step.
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    sqlite3_bind_double(stmt_, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    sqlite3_bind_null(stmt_, index);
    return *this;
}

bool SqliteStatement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Copied before the reset, since later SQLite calls may replace the message.
    std::string message = sqlite3_errmsg(db_);
    sqlite3_reset(stmt_);
    throw SqliteError(rc, message);
}

int SqliteStatement::Run() {
    while (Step()) {
    }
    // Counts the connection's latest INSERT, UPDATE or DELETE, so it means nothing after other
    // statements.
    return sqlite3_changes(db_);
}

std::string SqliteStatement::ColumnText(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (!text) return {};
    // The length is asked for after the text, and keeps embedded zero bytes.
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::optional<std::string> SqliteStatement::ColumnOptionalText(int column) const {
    // Tells NULL from an empty string, which ColumnText cannot.
    if (sqlite3_column_type(stmt_, column) == SQLITE_NULL) return std::nullopt;
    return ColumnText(column);
}

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(stmt_, column); }

} // namespace platform
