#pragma once

#include <stdexcept>
#include <string>

namespace wl {

// A failure reported by SQLite. It keeps the primary result code so that the store can tell a
// damaged file (which it moves aside) from a busy or failing disk (which it must not touch).
class SqliteError : public std::runtime_error {
public:
    SqliteError(int resultCode, const std::string& message);

    // The primary result code (SQLITE_CORRUPT, SQLITE_BUSY, ...), extended bits removed.
    int code() const { return code_; }
    // True when the file's content is not a readable database.
    bool meansUnreadableFile() const;

private:
    int code_;
};

}  // namespace wl
