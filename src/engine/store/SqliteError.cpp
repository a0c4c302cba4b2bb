#include "engine/store/SqliteError.h"

#include <sqlite3.h>

namespace wl {

SqliteError::SqliteError(int resultCode, const std::string& message)
    : std::runtime_error(message), code_(resultCode & 0xff) {}

bool SqliteError::meansUnreadableFile() const {
    return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT || code_ == SQLITE_FORMAT;
}

}  // namespace wl
