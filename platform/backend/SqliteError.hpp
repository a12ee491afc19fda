#pragma once
// A failure reported by SQLite itself (I/O, corruption, constraint).

#include <stdexcept>
#include <string>

namespace platform {

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    int code;
};

} // namespace platform
