#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SqliteStatement.h"

struct sqlite3;

namespace wl {

// An open SQLite database file, used from one thread. Every failure throws SqliteError.
class SqliteConnection {
public:
    // Opens the file for reading and writing, creating it when missing.
    explicit SqliteConnection(const std::filesystem::path& file);
    ~SqliteConnection();

    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs SQL that returns no rows (pragmas, schema).
    void execute(std::string_view sql);
    // The first column of every row, as text.
    std::vector<std::string> queryTexts(std::string_view sql);
    // A statement to keep and reuse; it must not outlive the connection.
    SqliteStatement prepare(std::string_view sql);

    // How long a write waits for another process that holds the file before failing.
    void setBusyTimeout(std::chrono::milliseconds timeout);
    // Whether closing the last connection folds the write-ahead log back into the database.
    // Off while a file is still being checked, so a file that turns out to be damaged is left
    // exactly as it was found.
    void setCheckpointOnClose(bool checkpoint);
    // Copies the write-ahead log into the database, syncs it and empties the log.
    void checkpointAndTruncateLog();
    // False while a transaction is open; SQLite ends a transaction by itself after some errors.
    bool inAutocommit() const;

private:
    [[noreturn]] void fail(int resultCode) const;

    sqlite3* connection_ = nullptr;
};

}  // namespace wl
