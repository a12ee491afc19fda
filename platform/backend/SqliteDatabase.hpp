#pragma once
// An open SQLite file with a cache of prepared statements keyed by their
// (constant) SQL text.

#include "platform/backend/SqliteStatement.hpp"

#include <map>
#include <memory>
#include <string>

struct sqlite3;

namespace platform {

class SqliteDatabase {
public:
    // Throws SqliteError when the file cannot be opened.
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // For fixed schema text only; nothing from outside goes through here.
    void Exec(const char* sql);
    SqliteStatement& Prepare(const std::string& sql);

    int UserVersion();
    void SetUserVersion(int version);

    // Scoped transaction: rolled back unless committed.
    class Transaction {
    public:
        explicit Transaction(SqliteDatabase& db);
        ~Transaction();
        void Commit();

    private:
        SqliteDatabase& db_;
        bool done_ = false;
    };

private:
    sqlite3* db_ = nullptr;
    std::map<std::string, std::unique_ptr<SqliteStatement>> statements_;
};

} // namespace platform
