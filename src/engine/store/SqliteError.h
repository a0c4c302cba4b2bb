#pragma once

#include <stdexcept>
#include <string>

struct sqlite3;

namespace wl {

// A failure reported by SQLite. It keeps the primary result code so that the store can tell a
// damaged file (which it moves aside) from a busy or failing disk (which it must not touch).
class SqliteError : public std::runtime_error {
public:
    SqliteError(int resultCode, const std::string& message);
    // The connection's last error; a failing disk's message gains the system's reason
    // ("disk I/O error (File too large)").
    static SqliteError last(sqlite3* connection, int resultCode);

    // The primary result code (SQLITE_CORRUPT, SQLITE_BUSY, ...), extended bits removed.
    int code() const { return code_; }
    // True when the file's content is not a readable database.
    bool meansUnreadableFile() const;
    // True when the disk failed the write (full, read-only, I/O error, gone), not SQLite refusing
    // the statement itself.
    bool meansStorageFailure() const;

private:
    int code_;
};

}  // namespace wl
