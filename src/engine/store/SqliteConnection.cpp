/*
 * Owns one sqlite3 handle and turns failed result codes into SqliteError. Moving hands the handle
 * over and leaves null behind, which closing accepts as a no-op. Statements made here borrow the
 * handle.
 */
#include "engine/store/SqliteConnection.h"

#include <sqlite3.h>

#include <string>
#include <utility>

#include "engine/store/SqliteError.h"

namespace wl {

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
    // NOMUTEX drops SQLite's per-connection lock, so callers must not use one connection from two
    // threads at once.
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(file.c_str(), &connection_, flags, nullptr);
    if (result != SQLITE_OK) {
        // The handle exists even when opening failed; it holds the message and must be closed.
        SqliteError error = connection_ ? SqliteError::last(connection_, result)
                                        : SqliteError(result, sqlite3_errstr(result));
        // The error has already copied its message, which closing would free. The destructor does
        // not run when a constructor throws, so the handle is closed here.
        sqlite3_close_v2(connection_);
        throw error;
    }
    sqlite3_extended_result_codes(connection_, 1);
}

// With statements still unfinalized, close_v2 defers the real close until the last of them is
// finalized.
SqliteConnection::~SqliteConnection() {
    sqlite3_close_v2(connection_);
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    if (this != &other) {
        sqlite3_close_v2(connection_);
        connection_ = std::exchange(other.connection_, nullptr);
    }
    return *this;
}

// The copy supplies the terminating zero that sqlite3_exec needs and a string_view may lack.
void SqliteConnection::execute(std::string_view sql) {
    const int result =
        sqlite3_exec(connection_, std::string(sql).c_str(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) fail(result);
}

// Compiles the statement for this call alone. A NULL in the first column becomes an empty string.
std::vector<std::string> SqliteConnection::queryTexts(std::string_view sql) {
    SqliteStatement statement(connection_, sql);
    std::vector<std::string> texts;
    while (statement.step()) texts.push_back(statement.columnText(0));
    return texts;
}

SqliteStatement SqliteConnection::prepare(std::string_view sql) {
    return SqliteStatement(connection_, sql);
}

// Zero or less turns waiting off, so a held lock fails at once.
void SqliteConnection::setBusyTimeout(std::chrono::milliseconds timeout) {
    const int result = sqlite3_busy_timeout(connection_, static_cast<int>(timeout.count()));
    if (result != SQLITE_OK) fail(result);
}

// SQLite's switch is negative, hence the inversion: true passes 0, which leaves the checkpoint on.
void SqliteConnection::setCheckpointOnClose(bool checkpoint) {
    const int result = sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE,
                                         checkpoint ? 0 : 1, nullptr);
    if (result != SQLITE_OK) fail(result);
}

void SqliteConnection::checkpointAndTruncateLog() {
    // With synchronous=NORMAL the checkpoint syncs the log before copying it and the database
    // file after, so on return everything written so far is on the disk.
    const int result = sqlite3_wal_checkpoint_v2(connection_, nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                                 nullptr, nullptr);
    if (result != SQLITE_OK) fail(result);
}

bool SqliteConnection::inAutocommit() const {
    return sqlite3_get_autocommit(connection_) != 0;
}

// Must directly follow the failed call, because another call on the connection can replace the
// message.
void SqliteConnection::fail(int resultCode) const {
    throw SqliteError::last(connection_, resultCode);
}

}  // namespace wl
