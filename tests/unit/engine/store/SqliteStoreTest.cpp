// What only the on-disk store does: persistence, save, damaged files and SQLite errors.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/CorruptFileMover.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreTransaction.h"
#include "unit/engine/store/TemporaryDirectory.h"
#include "unit/support/FileSizeLimit.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

// Reads the file byte for byte. A file that cannot be opened gives an empty string, not an error.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The temporary stream is closed at the end of the statement, so a
// caller can read or open the file straight away.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Puts a backslash before each character with a meaning in a regex, so a path matches literally:
// "profile.db" becomes "profile\.db".
std::string escapedForRegex(const std::string& text) {
    return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

// Runs SQL on a database file through a connection of its own, as another program would.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* connection = nullptr;
    // ASSERT leaves only this helper when it fails; the calling test is marked as failed but goes
    // on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

class SqliteStoreTest : public ::testing::Test {
protected:
    // Opens the current value of file and expects a sound or new store. The message is
    // dereferenced only when the expectation fails, that is, when there is one. Used as a
    // temporary, the store closes at the end of the statement.
    std::unique_ptr<SqliteStore> open() {
        SqliteStore::OpenResult opened = SqliteStore::open(file);
        EXPECT_FALSE(opened.error) << *opened.error;
        return std::move(opened.store);
    }

    test::TemporaryDirectory directory;
    // Initialised from directory, so it has to stay declared after it. A test may point it
    // elsewhere before calling open().
    fs::path file = directory.path() / "profile.db";
};

TEST_F(SqliteStoreTest, ValuesAndTheirTypesSurviveReopening) {
    {
        // The block closes the store, so the values below are read back through a new one.
        auto store = open();
        store->setInt("coins", 10000);
        store->setInt("coins", 9500);
        store->setInt("AIBoatSpeed", -3);
        store->setString("IsFreeCash", "Yes");
        store->setString("n", "42");
    }
    auto store = open();
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"AIBoatSpeed", "IsFreeCash", "coins", "n"}));
    EXPECT_EQ(store->getInt("coins"), 9500);
    EXPECT_EQ(store->getInt("AIBoatSpeed"), -3);
    EXPECT_EQ(store->getString("IsFreeCash"), "Yes");
    // The text "42" still reads as 0: the type was stored along with the value.
    EXPECT_EQ(store->getInt("n"), 0);
}

TEST_F(SqliteStoreTest, OpenCreatesTheDirectory) {
    // Neither "data" nor "wakeline" exists yet, so open() has to create more than one level.
    file = directory.path() / "data" / "wakeline" / "profile.db";
    open()->setInt("Fuel", 10);
    EXPECT_EQ(open()->getInt("Fuel"), 10);
}

TEST_F(SqliteStoreTest, SaveFoldsTheLogIntoTheDatabaseFile) {
    auto store = open();
    store->setInt("Fuel", 10);
    store->save();
    EXPECT_EQ(fs::file_size(fs::path(file.string() + "-wal")), 0u);

    // The database file alone, without its log, now holds the write.
    const fs::path copy = directory.path() / "copy.db";
    // The store is still open here, so closing it cannot be what moved the write; a value left in
    // the log would be missing from the copy.
    fs::copy_file(file, copy);
    SqliteStore::OpenResult reopened = SqliteStore::open(copy);
    EXPECT_FALSE(reopened.error);
    EXPECT_EQ(reopened.store->getInt("Fuel"), 10);
}

TEST_F(SqliteStoreTest, OnlyCommittedTransactionsSurviveReopening) {
    {
        auto store = open();
        StoreTransaction committed(*store);
        store->setInt("Onetime", 1);
        committed.commit();
        // Begun without a guard, so nothing commits or rolls it back before the store is
        // destroyed. It can begin at all because the first transaction has been committed;
        // transactions do not nest.
        store->beginTransaction();
        store->setInt("coins", 10000);  // the store closes with this transaction open
    }
    auto store = open();
    EXPECT_EQ(store->getInt("Onetime"), 1);
    EXPECT_FALSE(store->hasKey("coins"));
}

TEST_F(SqliteStoreTest, DeleteAllSurvivesReopening) {
    {
        auto store = open();
        store->setInt("coins", 1);
        store->deleteAll();
        store->setInt("Fuel", 2);
    }
    EXPECT_EQ(open()->keys(), std::vector<std::string>{"Fuel"});
}

TEST_F(SqliteStoreTest, FileHeldByAnotherProcessIsNeitherOpenedNorMovedAside) {
    open()->setInt("coins", 7);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; SELECT * FROM profile", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    try {
        // A busy file is reported by an exception, not through OpenResult::error, which goes with
        // a file that was moved aside. The value 7 read at the end shows that the file stayed in
        // place.
        SqliteStore::open(file);
        ADD_FAILURE() << "opened a file that another connection holds";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "database is locked");
    }
    sqlite3_close(other);

    EXPECT_EQ(open()->getInt("coins"), 7);
}

// A store file whose table refuses some keys, so that SQLite fails a write on demand: "refused"
// fails the one statement, "refusedWholly" rolls back the whole transaction around it.
class SqliteStoreRefusingTest : public SqliteStoreTest {
protected:
    void SetUp() override {
        // The first open creates the profile table that the triggers attach to, and closes again
        // before runSql() connects. The store under test is opened last, with the triggers in
        // place.
        open()->setInt("coins", 1);
        runSql(file,
               "CREATE TRIGGER refuse BEFORE INSERT ON profile WHEN NEW.key = 'refused' "
               "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;"
               "CREATE TRIGGER refuseWholly BEFORE INSERT ON profile "
               "WHEN NEW.key = 'refusedWholly' BEGIN SELECT RAISE(ROLLBACK, 'rolled back'); END");
        store = open();
    }

    std::unique_ptr<SqliteStore> store;
};

TEST_F(SqliteStoreRefusingTest, RefusedWriteThrowsSqlitesMessageAndChangesNothing) {
    try {
        store->setString("refused", "x");
        ADD_FAILURE() << "the refused write went through";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "refused by the test");
    }
    EXPECT_FALSE(store->hasKey("refused"));
    EXPECT_EQ(store->getInt("coins"), 1);

    store->setInt("coins", 2);  // the store goes on working
    // Closes the store first, so the check reads what reached the file.
    store.reset();
    EXPECT_EQ(open()->getInt("coins"), 2);
}

TEST_F(SqliteStoreRefusingTest, TransactionSurvivesAStatementThatFailed) {
    StoreTransaction transaction(*store);
    store->setInt("Fuel", 10);
    // Only this statement is undone. The transaction stays open, so the writes before and after it
    // are committed together.
    EXPECT_THROW(store->setInt("refused", 1), std::runtime_error);
    store->setInt("Onetime", 1);
    transaction.commit();
    store.reset();

    auto reopened = open();
    EXPECT_EQ(reopened->keys(), (std::vector<std::string>{"Fuel", "Onetime", "coins"}));
}

TEST_F(SqliteStoreRefusingTest, TransactionLostToAnErrorRefusesWritesUntilRolledBack) {
    store->beginTransaction();
    store->setInt("coins", 5);
    EXPECT_THROW(store->setInt("refusedWholly", 1), std::runtime_error);
    // Reads 1, not 5: SQLite has already rolled back the transaction.
    EXPECT_EQ(store->getInt("coins"), 1);  // the transaction's writes are gone

    // With SQLite's transaction gone, this write would be committed on its own although the caller
    // still counts on a rollback. Writes and the commit are therefore refused until
    // rollbackTransaction() acknowledges the loss.
    EXPECT_THROW(store->setInt("Fuel", 10), std::runtime_error);
    EXPECT_THROW(store->commitTransaction(), std::runtime_error);
    store->rollbackTransaction();

    store->setInt("Fuel", 10);
    store.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->getInt("Fuel"), 10);
    EXPECT_EQ(reopened->getInt("coins"), 1);
}

// A disk that fills up in the middle of a run: writes go on without an exception, reads see
// them, the failure is told once with the file and the reason, what was committed before stays,
// and the held values reach the file as soon as the disk takes writes again.
TEST_F(SqliteStoreTest, AFullDiskHoldsWritesInMemoryAndTellsOnce) {
    auto store = open();
    store->setInt("coins", 100);
    // Brings the 100 into the database file before the disk fills up, as the state that later
    // failures must not harm.
    store->save();
    std::vector<std::string> notices;
    store->observeWriteFailures([&](const std::string& line) { notices.push_back(line); });
    {
        // The limit ends with this block, which is how the disk "takes writes again" further down.
        test::FileSizeLimit disk(1);  // no room left for a single page
        EXPECT_NO_THROW(store->setInt("coins", 250));
        // The second write to fail; it must not add a second notice.
        EXPECT_NO_THROW(store->setString("lastBoat", std::string(9000, 'b')));
        EXPECT_EQ(store->getInt("coins"), 250);
        ASSERT_EQ(notices.size(), 1u);
        // rfind() with position 0 tests for a prefix. The reason after the bracket is left open.
        EXPECT_EQ(notices[0].rfind("profile store: cannot write " + file.string() + " (", 0), 0u)
            << notices[0];
        EXPECT_EQ(store->writeFailureNotice(), notices[0]);
        EXPECT_THROW(store->save(), std::runtime_error);  // told, not pretended
    }
    store->setInt("wins", 1);  // the disk takes writes again: everything held goes with it
    store.reset();

    auto reopened = open();
    EXPECT_EQ(reopened->getInt("coins"), 250);
    EXPECT_EQ(reopened->getString("lastBoat").size(), 9000u);
    EXPECT_EQ(reopened->getInt("wins"), 1);
    // Recovering is silent: still the one notice from the first failure.
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(SqliteStoreTest, WhatTheFullDiskRefusedIsLostButNothingCommittedBefore) {
    auto store = open();
    store->setInt("coins", 100);
    store->save();
    {
        test::FileSizeLimit disk(1);  // no room left for a single page
        store->setInt("coins", 250);
        store->setInt("ChampionshipLvl1", 1);
        // Has to happen inside the block: once the limit is lifted, a store still alive could
        // write out the values it holds.
        store.reset();  // the game ends while the disk is still full
    }
    auto reopened = open();
    EXPECT_EQ(reopened->getInt("coins"), 100);
    EXPECT_FALSE(reopened->hasKey("ChampionshipLvl1"));
}

// A file that is not a readable store: how to make it, and words its reason must contain.
struct DamagedFile {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;
};

void makeGarbage(const fs::path& file) {
    writeBytes(file, "this is not a database\n\x01\x02");
}

// A sound SQLite file that lacks the expected table, so the refusal has to come from the store's
// own check and not from SQLite.
void makeOtherProgramsDatabase(const fs::path& file) {
    runSql(file, "CREATE TABLE scores (name TEXT, points INTEGER)");
}

void makeProfileTableWithOtherColumns(const fs::path& file) {
    runSql(file, "CREATE TABLE profile (name TEXT, amount INTEGER)");
}

// The value column declares no type, so SQLite keeps 1.5 as a real number. The table and column
// names fit; the stored value is what gets the file refused.
void makeValueOfUnknownType(const fs::path& file) {
    runSql(file,
           "CREATE TABLE profile (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
           "INSERT INTO profile VALUES ('coins', 1.5)");
}

// A real store whose pages were overwritten in the middle.
void makeDamagedPages(const fs::path& file) {
    {
        SqliteStore::OpenResult opened = SqliteStore::open(file);
        // One transaction spares 2000 separate commits. The values alone come to 2000 x 100 =
        // 200,000 bytes, far above the 20,000 checked below.
        StoreTransaction transaction(*opened.store);
        for (int i = 0; i < 2000; ++i) {
            opened.store->setString("key" + std::to_string(i), std::string(100, 'v'));
        }
        transaction.commit();
        // Moves the pages from the log into the database file, which is the file read and
        // overwritten below.
        opened.store->save();
    }
    std::string bytes = readBytes(file);
    ASSERT_GT(bytes.size(), 20000u);
    // Overwrites the 4096 bytes from offset 8192 up to 12288. The start of the file stays intact,
    // so it still passes for a SQLite database and the damage shows only when its pages are read.
    std::fill(bytes.begin() + 8192, bytes.begin() + 12288, '\x5a');
    writeBytes(file, bytes);
}

class SqliteStoreDamagedFileTest : public SqliteStoreTest,
                                   public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(SqliteStoreDamagedFileTest, IsMovedAsideAndTheStoreStartsEmpty) {
    GetParam().make(file);
    // Taken before the open, to prove later that the file was moved without a change.
    const std::string damagedBytes = readBytes(file);

    SqliteStore::OpenResult opened = SqliteStore::open(file);

    ASSERT_TRUE(opened.error);
    const std::string path = escapedForRegex(file.string());
    // Group 1 catches the reason and group 2 the new path, which ends in eight digits, a dash and
    // six digits. The directory is new for each case, so no numbered suffix is expected.
    const std::regex line("profile store: could not read " + path + R"( \((.+)\); moved it to ()" +
                          path + R"(\.corrupt-\d{8}-\d{6}))");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(*opened.error, parts, line)) << *opened.error;
    EXPECT_NE(parts[1].str().find(GetParam().reason), std::string::npos) << parts[1];
    EXPECT_TRUE(readBytes(parts[2].str()) == damagedBytes) << "the moved file was changed";

    EXPECT_TRUE(opened.store->keys().empty());
    opened.store->setInt("Fuel", 10);
    opened.store.reset();
    // open() also expects no error, so the replacement must be a valid store in its own right.
    EXPECT_EQ(open()->getInt("Fuel"), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreDamagedFileTest,
    ::testing::Values(
        DamagedFile{"Garbage", makeGarbage, "file is not a database"},
        DamagedFile{"OtherProgramsDatabase", makeOtherProgramsDatabase, "no profile table"},
        DamagedFile{"ProfileTableWithOtherColumns", makeProfileTableWithOtherColumns,
                    "not a profile store"},
        DamagedFile{"ValueOfUnknownType", makeValueOfUnknownType, "neither a 32-bit int"},
        DamagedFile{"DamagedPages", makeDamagedPages, "malformed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, DamagedFileTakesItsLogAndSharedMemoryFilesAlong) {
    makeGarbage(file);
    writeBytes(file.string() + "-wal", "log bytes");
    writeBytes(file.string() + "-shm", "index bytes");

    SqliteStore::OpenResult opened = SqliteStore::open(file);

    ASSERT_TRUE(opened.error);
    // Takes what follows the last space of the message as the new path, which works as long as the
    // path itself contains no space.
    const std::string movedTo = opened.error->substr(opened.error->rfind(' ') + 1);
    EXPECT_EQ(readBytes(movedTo + "-wal"), "log bytes");
    // SQLite rebuilds the shared-memory index on open; it holds no data, only its place matters.
    EXPECT_TRUE(fs::exists(movedTo + "-shm"));
    // The new store may have a log of its own or none; a missing file reads as empty and passes
    // too.
    EXPECT_NE(readBytes(file.string() + "-wal"), "log bytes");
}

TEST(StoreCorruptFileMoverTest, NeverReusesANameInUse) {
    test::TemporaryDirectory directory;
    const fs::path file = directory.path() / "profile.db";
    // Both moves get the same time, so the second would arrive at the first one's name and has to
    // add "-2".
    const auto now = std::chrono::system_clock::now();

    writeBytes(file, "first");
    const fs::path first = CorruptFileMover::moveAside(file, now);
    writeBytes(file, "second");
    writeBytes(file.string() + "-wal", "second log");
    const fs::path second = CorruptFileMover::moveAside(file, now);

    EXPECT_EQ(second.string(), first.string() + "-2");
    EXPECT_EQ(readBytes(first), "first");
    EXPECT_EQ(readBytes(second), "second");
    // The log follows the numbered name of its database file, so the two still belong together.
    EXPECT_EQ(readBytes(second.string() + "-wal"), "second log");
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace wl
