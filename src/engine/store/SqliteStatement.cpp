/*
 * Wraps a prepared statement for repeated use: bind, then run() or step() to the end, which resets
 * it for the next round. A failed bind or step also resets before throwing, so the statement stays
 * usable after an error.
 */
#include "engine/store/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

#include "engine/store/SqliteError.h"

namespace wl {

SqliteStatement::SqliteStatement(sqlite3* connection, std::string_view sql)
    : connection_(connection) {
    // The length is passed, so the SQL needs no terminating zero. PERSISTENT tells SQLite the
    // statement will be kept for long.
    const int result = sqlite3_prepare_v3(connection_, sql.data(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
    if (result != SQLITE_OK) {
        throw SqliteError(result, sqlite3_errmsg(connection_));
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : connection_(other.connection_), statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement_);
        connection_ = other.connection_;
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

// SQLITE_STATIC makes SQLite keep the caller's pointer instead of copying the text.
void SqliteStatement::bind(int parameter, std::string_view text) {
    checkBind(sqlite3_bind_text64(statement_, parameter, text.data(), text.size(), SQLITE_STATIC,
                                  SQLITE_UTF8));
}

void SqliteStatement::bind(int parameter, int value) {
    checkBind(sqlite3_bind_int(statement_, parameter, value));
}

void SqliteStatement::run() {
    const int result = sqlite3_step(statement_);
    // A row is accepted too, and dropped by the reset.
    if (result != SQLITE_DONE && result != SQLITE_ROW) failAndReset(result);
    reset();
}

bool SqliteStatement::step() {
    const int result = sqlite3_step(statement_);
    // The row's columns can be read until the next step or reset.
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) failAndReset(result);
    reset();
    return false;
}

void SqliteStatement::reset() {
    // The result of reset repeats the last step's error, which step() has already reported.
    sqlite3_reset(statement_);
    // Resetting alone keeps bindings, which would leave pointers to text the caller may since have
    // freed.
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::columnType(int column) const {
    return sqlite3_column_type(statement_, column);
}

// Reads 64 bits so that a caller can range-check before narrowing to int.
std::int64_t SqliteStatement::columnInt(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // Asked after the text, so the length is that of the UTF-8 form. Using it keeps embedded
    // zeros.
    const int length = sqlite3_column_bytes(statement_, column);
    return text ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

void SqliteStatement::failAndReset(int resultCode) {
    SqliteError error = SqliteError::last(connection_, resultCode);
    reset();
    throw error;
}

// Failure clears the parameters bound so far too, so a retry must bind them all again.
void SqliteStatement::checkBind(int resultCode) {
    if (resultCode != SQLITE_OK) failAndReset(resultCode);
}

}  // namespace wl
