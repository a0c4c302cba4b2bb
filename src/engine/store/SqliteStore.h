#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/PreferenceMap.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SqliteConnection.h"
#include "engine/store/SqliteError.h"
#include "engine/store/SqliteStatement.h"

namespace wl {

// The profile store on disk: one SQLite file in write-ahead-log mode with synchronous=NORMAL.
// Each write is committed before it returns (unless a transaction is open), so killing the game
// at any moment loses nothing that a write already returned; a power cut can lose the last
// moments but never damages the file. All values are also kept in memory, so reads cost no I/O.
//
// A key holds an int or a string, whichever was written last; reading it as the other type gives
// 0 or "" (see PreferenceMap). When the disk fails a write (full, read-only, an I/O error) outside
// a transaction, the value is held in memory, reads see it, the first such failure is told to the
// write-failure observers, and every later write and save() tries the held values again, so a
// full disk never stops the game and a freed one gets everything. Other write failures, and every
// failure inside a transaction, throw SqliteError (a std::runtime_error) carrying SQLite's
// message. The store holds the file locked while it is open, so one process owns it.
class SqliteStore final : public PreferenceStore {
public:
    struct OpenResult {
        std::unique_ptr<SqliteStore> store;
        // One line for the engine log when a damaged file had to be moved aside.
        std::optional<std::string> error;
    };

    // Opens the store at `file`, creating it (and its directory) when missing. A file that is not
    // a readable profile store is moved aside (see CorruptFileMover) and the store starts empty
    // at the same path; the result's error line says where the old file went. Failures that do
    // not mean the file is damaged throw instead and leave the file alone: SqliteError for
    // another process holding it ("database is locked"), permissions or disk errors,
    // std::filesystem::filesystem_error when the directory cannot be made or the file moved.
    static OpenResult open(const std::filesystem::path& file);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int getInt(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key) const override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    std::vector<std::string> keys() const override;
    void deleteAll() override;
    // Writes any held values, then checkpoints the write-ahead log into the database file and
    // syncs it; throws when values are still held or the checkpoint fails.
    void save() override;

    void beginTransaction() override;
    void commitTransaction() override;
    void rollbackTransaction() override;

    const std::filesystem::path& file() const { return file_; }

private:
    enum class Transaction {
        None,
        Open,
        // SQLite rolled the transaction back by itself after an error; only a rollback may follow.
        Lost,
    };

    SqliteStore(std::filesystem::path file, SqliteConnection connection);

    static std::unique_ptr<SqliteStore> openReadable(const std::filesystem::path& file);
    static std::unique_ptr<SqliteStore> withStatements(const std::filesystem::path& file,
                                                       SqliteConnection connection);
    static std::string movedAsideLine(const std::filesystem::path& file,
                                      const std::filesystem::path& movedTo,
                                      const std::string& reason);

    void write(std::string_view key, PreferenceMap::Value value);
    bool holdsOnStorageFailure(const SqliteError& error);
    void writeHeldValues();
    void runWrite(SqliteStatement& statement);
    void noticeLostTransaction();
    void requireWritable() const;
    void requireTransaction() const;
    void reloadCache();

    std::filesystem::path file_;
    SqliteConnection connection_;
    SqliteStatement upsert_;
    SqliteStatement deleteEverything_;
    SqliteStatement selectEverything_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    PreferenceMap cache_;
    // Values the disk refused, newest per key, until a write gets them all to the file.
    PreferenceMap unwritten_;
    Transaction transaction_ = Transaction::None;
};

}  // namespace wl
