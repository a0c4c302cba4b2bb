#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/store/CorruptFileMover.h"
#include "engine/store/SqliteError.h"

namespace wl {
namespace {

// Long enough to ride out another process briefly holding the file, short enough that a stuck
// write fails loudly instead of freezing the game.
constexpr std::chrono::milliseconds kBusyTimeout{250};

// The value column has no declared type, so SQLite keeps each value as it was bound (INTEGER or
// TEXT); that is how a key remembers which type it holds.
constexpr std::string_view kCreateTable =
    "CREATE TABLE profile (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr std::string_view kUpsert =
    "INSERT INTO profile (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr std::string_view kDeleteEverything = "DELETE FROM profile";
constexpr std::string_view kSelectEverything = "SELECT key, value FROM profile";

void checkIntegrity(SqliteConnection& connection) {
    const std::vector<std::string> problems = connection.queryTexts("PRAGMA quick_check");
    if (problems.size() == 1 && problems.front() == "ok") return;
    const std::string first = problems.empty() ? "no result" : problems.front();
    throw SqliteError(SQLITE_CORRUPT, "integrity check failed: " + first);
}

void switchToWriteAheadLog(SqliteConnection& connection) {
    const std::vector<std::string> mode = connection.queryTexts("PRAGMA journal_mode = WAL");
    if (mode.empty() || mode.front() != "wal") {
        throw SqliteError(SQLITE_ERROR, "profile store: the write-ahead log is not available");
    }
}

void useWriteAheadLog(SqliteConnection& connection) {
    switchToWriteAheadLog(connection);
    connection.execute("PRAGMA synchronous = NORMAL");
}

// A file with no tables is a new store; one with tables must have ours. Preparing the store's
// statements afterwards checks the table's columns and its key constraint.
void checkOrCreateSchema(SqliteConnection& connection) {
    const std::vector<std::string> tables =
        connection.queryTexts("SELECT name FROM sqlite_schema WHERE type = 'table'");
    if (tables.empty()) {
        // A new store holds nothing to lose: it is ours to switch to the write-ahead log at
        // once, and making it needs no syncs (a first start makes two stores, each with a
        // rollback journal and eight syncs before). Lost to a power cut, it is made again;
        // the first save syncs the new log, its folder and the file as any save does.
        connection.execute("PRAGMA synchronous = OFF");
        switchToWriteAheadLog(connection);
        connection.execute(kCreateTable);
        connection.execute("PRAGMA synchronous = NORMAL");
        return;
    }
    if (std::find(tables.begin(), tables.end(), "profile") == tables.end()) {
        throw SqliteError(SQLITE_NOTADB, "not a profile store: it has no profile table");
    }
}

PreferenceMap::Value readValue(const SqliteStatement& row) {
    if (row.columnType(1) == SQLITE_TEXT) return row.columnText(1);
    if (row.columnType(1) == SQLITE_INTEGER) {
        const std::int64_t value = row.columnInt(1);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    }
    throw SqliteError(SQLITE_CORRUPT,
                      "not a profile store: key \"" + row.columnText(0) +
                          "\" holds a value that is neither a 32-bit int nor a text");
}

void bindValue(SqliteStatement& statement, int parameter, const PreferenceMap::Value& value) {
    std::visit([&](const auto& held) { statement.bind(parameter, held); }, value);
}

}  // namespace

SqliteStore::OpenResult SqliteStore::open(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    try {
        return {openReadable(file), std::nullopt};
    } catch (const SqliteError& error) {
        if (!error.meansUnreadableFile()) throw;
        const std::filesystem::path movedTo =
            CorruptFileMover::moveAside(file, std::chrono::system_clock::now());
        return {openReadable(file), movedAsideLine(file, movedTo, error.what())};
    }
}

std::unique_ptr<SqliteStore> SqliteStore::openReadable(const std::filesystem::path& file) {
    SqliteConnection connection(file);
    connection.setCheckpointOnClose(false);
    connection.setBusyTimeout(kBusyTimeout);
    // The file is held locked until the store closes: the values kept in memory are only right
    // while nobody else writes, so a second copy of the game fails to open instead of quietly
    // diverging. It also spares every write its lock calls.
    connection.execute("PRAGMA locking_mode = EXCLUSIVE");
    checkIntegrity(connection);
    checkOrCreateSchema(connection);
    std::unique_ptr<SqliteStore> store = withStatements(file, std::move(connection));
    store->reloadCache();
    // Only now is the file known to be ours, so only now may SQLite change it.
    useWriteAheadLog(store->connection_);
    store->connection_.setCheckpointOnClose(true);
    return store;
}

std::unique_ptr<SqliteStore> SqliteStore::withStatements(const std::filesystem::path& file,
                                                         SqliteConnection connection) {
    try {
        return std::unique_ptr<SqliteStore>(new SqliteStore(file, std::move(connection)));
    } catch (const SqliteError& error) {
        // A statement that does not compile against the table means the table is not ours.
        if (error.code() != SQLITE_ERROR) throw;
        throw SqliteError(SQLITE_NOTADB, std::string("not a profile store: ") + error.what());
    }
}

std::string SqliteStore::movedAsideLine(const std::filesystem::path& file,
                                        const std::filesystem::path& movedTo,
                                        const std::string& reason) {
    std::string line = "profile store: could not read " + file.string() + " (" + reason +
                       "); moved it to " + movedTo.string();
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

SqliteStore::SqliteStore(std::filesystem::path file, SqliteConnection connection)
    : file_(std::move(file)),
      connection_(std::move(connection)),
      upsert_(connection_.prepare(kUpsert)),
      deleteEverything_(connection_.prepare(kDeleteEverything)),
      selectEverything_(connection_.prepare(kSelectEverything)),
      begin_(connection_.prepare("BEGIN IMMEDIATE")),
      commit_(connection_.prepare("COMMIT")),
      rollback_(connection_.prepare("ROLLBACK")) {}

// Closing the connection rolls back a transaction that is still open.
SqliteStore::~SqliteStore() = default;

int SqliteStore::getInt(std::string_view key) const {
    return cache_.getInt(key);
}

void SqliteStore::setInt(std::string_view key, int value) {
    write(key, value);
}

std::string SqliteStore::getString(std::string_view key) const {
    return cache_.getString(key);
}

void SqliteStore::setString(std::string_view key, std::string_view value) {
    write(key, std::string(value));
}

bool SqliteStore::hasKey(std::string_view key) const {
    return cache_.contains(key);
}

std::vector<std::string> SqliteStore::keys() const {
    return cache_.keys();
}

void SqliteStore::deleteAll() {
    requireWritable();
    runWrite(deleteEverything_);
    unwritten_.clear();
    cache_.clear();
}

void SqliteStore::save() {
    if (transaction_ != Transaction::None) {
        throw std::logic_error("profile store: cannot save while a transaction is open");
    }
    if (!unwritten_.empty()) writeHeldValues();
    if (!unwritten_.empty())
        throw std::runtime_error(std::to_string(unwritten_.size()) +
                                 " values could not be written to " + file_.string());
    connection_.checkpointAndTruncateLog();
}

void SqliteStore::beginTransaction() {
    if (transaction_ != Transaction::None) {
        throw std::logic_error("profile store: a transaction is already open (they do not nest)");
    }
    begin_.run();
    transaction_ = Transaction::Open;
}

void SqliteStore::commitTransaction() {
    requireTransaction();
    requireWritable();
    try {
        commit_.run();
    } catch (const SqliteError&) {
        // A commit that failed may leave the transaction open (busy: the caller may retry or roll
        // back) or may have ended it; in the second case the writes are gone.
        if (connection_.inAutocommit()) {
            transaction_ = Transaction::None;
            reloadCache();
        }
        throw;
    }
    transaction_ = Transaction::None;
}

void SqliteStore::rollbackTransaction() {
    requireTransaction();
    if (!connection_.inAutocommit()) rollback_.run();
    transaction_ = Transaction::None;
    reloadCache();
}

void SqliteStore::write(std::string_view key, PreferenceMap::Value value) {
    requireWritable();
    if (!unwritten_.empty() && transaction_ == Transaction::None) {
        unwritten_.set(key, value);
        cache_.set(key, std::move(value));
        writeHeldValues();
        return;
    }
    upsert_.bind(1, key);
    bindValue(upsert_, 2, value);
    try {
        runWrite(upsert_);
    } catch (const SqliteError& error) {
        if (!holdsOnStorageFailure(error)) throw;
        unwritten_.set(key, value);
    }
    cache_.set(key, std::move(value));
}

bool SqliteStore::holdsOnStorageFailure(const SqliteError& error) {
    // Inside a transaction the caller asked for all or nothing and hears of the failure itself.
    if (transaction_ != Transaction::None || !error.meansStorageFailure()) return false;
    noticeWriteFailure("profile store: cannot write " + file_.string() + " (" + error.what() +
                       "); the game goes on, and what it writes is kept until the disk takes it");
    return true;
}

// Writes every value the disk refused so far, in one transaction: all of them reach the file or
// none do, and they stay held for the next try.
void SqliteStore::writeHeldValues() {
    try {
        begin_.run();
        unwritten_.forEach([this](const std::string& key, const PreferenceMap::Value& value) {
            upsert_.bind(1, key);
            bindValue(upsert_, 2, value);
            upsert_.run();
        });
        commit_.run();
        unwritten_.clear();
    } catch (const SqliteError& error) {
        if (!connection_.inAutocommit()) rollback_.run();
        if (!error.meansStorageFailure()) throw;
    }
}

void SqliteStore::runWrite(SqliteStatement& statement) {
    try {
        statement.run();
    } catch (const SqliteError&) {
        noticeLostTransaction();
        throw;
    }
}

void SqliteStore::noticeLostTransaction() {
    if (transaction_ == Transaction::Open && connection_.inAutocommit()) {
        transaction_ = Transaction::Lost;
        reloadCache();
    }
}

void SqliteStore::requireWritable() const {
    if (transaction_ == Transaction::Lost) {
        throw std::runtime_error(
            "profile store: the open transaction was lost to an earlier error; roll it back");
    }
}

void SqliteStore::requireTransaction() const {
    if (transaction_ == Transaction::None) {
        throw std::logic_error("profile store: no transaction is open");
    }
}

void SqliteStore::reloadCache() {
    PreferenceMap loaded;
    try {
        while (selectEverything_.step()) {
            loaded.set(selectEverything_.columnText(0), readValue(selectEverything_));
        }
    } catch (...) {
        selectEverything_.reset();
        throw;
    }
    // What the disk refused is still the newest value.
    unwritten_.forEach([&loaded](const std::string& key, const PreferenceMap::Value& value) {
        loaded.set(key, value);
    });
    cache_ = std::move(loaded);
}

}  // namespace wl
