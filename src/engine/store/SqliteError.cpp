/*
 * Builds exceptions from SQLite results and sorts them by primary code. Extended codes are masked
 * to their low byte first, so the classifiers compare plain constants.
 */
#include "engine/store/SqliteError.h"

#include <sqlite3.h>

#include <cstring>

namespace wl {

// For example, SQLITE_IOERR_WRITE is 778, or 10 + 3 * 256, and is kept as 10, SQLITE_IOERR.
SqliteError::SqliteError(int resultCode, const std::string& message)
    : std::runtime_error(message), code_(resultCode & 0xff) {}

SqliteError SqliteError::last(sqlite3* connection, int resultCode) {
    std::string message = sqlite3_errmsg(connection);
    const int primary = resultCode & 0xff;
    const int system = sqlite3_system_errno(connection);
    if (system != 0 &&
        (primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN))
        message += std::string(" (") + std::strerror(system) + ")";
    return SqliteError(resultCode, message);
}

// SQLITE_CORRUPT belongs to both groups: opening a store asks meansUnreadableFile(), while a
// failed write asks this.
bool SqliteError::meansStorageFailure() const {
    switch (code_) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOLFS:
        case SQLITE_CORRUPT:
            return true;
        default:
            return false;
    }
}

bool SqliteError::meansUnreadableFile() const {
    return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT || code_ == SQLITE_FORMAT;
}

}  // namespace wl
