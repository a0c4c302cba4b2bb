// Behaviour every profile store backend shares, run against each of them.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreTransaction.h"
#include "unit/engine/store/TemporaryDirectory.h"

namespace wl {
namespace {

struct MemoryBackend {
    std::unique_ptr<PreferenceStore> open() { return std::make_unique<MemoryStore>(); }
};

struct SqliteBackend {
    test::TemporaryDirectory directory;

    // A new file should open without an error, so an error is thrown here rather than letting the
    // tests run on a store that took the place of an unreadable file. The move is written out
    // because a member of a local variable is not moved implicitly on return.
    std::unique_ptr<PreferenceStore> open() {
        SqliteStore::OpenResult opened = SqliteStore::open(directory.path() / "profile.db");
        if (opened.error) throw std::runtime_error(*opened.error);
        return std::move(opened.store);
    }
};

template <typename Backend>
class PreferenceStoreTest : public ::testing::Test {
protected:
    // Declared before the store, which is opened from it and destroyed first: the SQLite store is
    // gone before its directory object is.
    Backend backend;
    std::unique_ptr<PreferenceStore> store = backend.open();
};

// gtest asks GetName for the label of each type, so the suites appear as
// PreferenceStoreTest/Memory and PreferenceStoreTest/Sqlite instead of ending in 0 and 1.
struct BackendNames {
    template <typename Backend>
    static std::string GetName(int) {
        return std::is_same_v<Backend, MemoryBackend> ? "Memory" : "Sqlite";
    }
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PreferenceStoreTest, Backends, BackendNames);

TYPED_TEST(PreferenceStoreTest, AbsentKeyReadsZeroAndEmptyText) {
    EXPECT_EQ(this->store->getInt("coins"), 0);
    EXPECT_EQ(this->store->getString("IsFreeCash"), "");
    // A missing key reads like a stored zero or a stored empty text; hasKey() is what tells them
    // apart.
    EXPECT_FALSE(this->store->hasKey("coins"));
    EXPECT_TRUE(this->store->keys().empty());
}

TYPED_TEST(PreferenceStoreTest, IntsRoundTrip) {
    const std::vector<int> values = {0, 1, -1, 10000, INT_MAX, INT_MIN};
    for (int value : values) {
        this->store->setInt("coins", value);
        EXPECT_EQ(this->store->getInt("coins"), value);
    }
}

TYPED_TEST(PreferenceStoreTest, StringsRoundTrip) {
    // The length 10 counts "nul" (3), the zero byte (1) and "inside" (6); without it the string
    // would end at the zero byte and the case would test nothing special.
    const std::vector<std::string> values = {"Yes", "", "b\xC3\xA5t \xE2\x9B\xB5",
                                             std::string("nul\0inside", 10),
                                             std::string(100000, 'x')};
    for (const std::string& value : values) {
        this->store->setString("IsFreeCash", value);
        EXPECT_EQ(this->store->getString("IsFreeCash"), value);
    }
}

TYPED_TEST(PreferenceStoreTest, KeyHoldsTheTypeOfItsLastWrite) {
    PreferenceStore& store = *this->store;
    store.setString("n", "42");
    EXPECT_EQ(store.getInt("n"), 0);  // a text is never read as a number
    EXPECT_TRUE(store.hasKey("n"));

    // Replaces the text under the same key: a key has one entry, not one for each type, so
    // getString() falls back to empty.
    store.setInt("n", 7);
    EXPECT_EQ(store.getInt("n"), 7);
    EXPECT_EQ(store.getString("n"), "");
}

TYPED_TEST(PreferenceStoreTest, KeysAreCaseSensitiveAndListedSorted) {
    PreferenceStore& store = *this->store;
    store.setInt("b", 1);
    store.setInt("GunObj1 (1)", 1);
    store.setString("a", "x");
    store.setInt("A", 2);
    // "a" holds a text and so reads as 0; the 2 stored under "A" must not show through.
    EXPECT_EQ(store.getInt("a"), 0);
    // The order is by byte value, which puts capitals before small letters.
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"A", "GunObj1 (1)", "a", "b"}));
}

TYPED_TEST(PreferenceStoreTest, DeleteAllEmptiesTheStoreAndLeavesItUsable) {
    PreferenceStore& store = *this->store;
    store.setInt("coins", 5);
    store.setString("IsFreeCash", "Yes");
    store.deleteAll();
    EXPECT_TRUE(store.keys().empty());
    EXPECT_EQ(store.getInt("coins"), 0);

    store.setInt("Fuel", 10);
    EXPECT_EQ(store.getInt("Fuel"), 10);
}

TYPED_TEST(PreferenceStoreTest, CommittedTransactionKeepsItsWrites) {
    PreferenceStore& store = *this->store;
    StoreTransaction transaction(store);
    store.setInt("Fuel", 10);
    store.setInt("coins", 10000);
    transaction.commit();
    EXPECT_EQ(store.getInt("Fuel"), 10);
    EXPECT_EQ(store.getInt("coins"), 10000);
}

TYPED_TEST(PreferenceStoreTest, RollbackRestoresOverwrittenAddedAndDeletedKeys) {
    PreferenceStore& store = *this->store;
    store.setInt("coins", 1);
    store.setString("IsFreeCash", "Yes");

    store.beginTransaction();
    store.setInt("coins", 2);
    store.setInt("Fuel", 3);
    // Turns a text key into an int key, so the rollback has to bring back the type as well as the
    // value.
    store.setInt("IsFreeCash", 4);
    EXPECT_EQ(store.getInt("coins"), 2);  // visible before the commit
    // Deleting is part of the transaction too: the rollback must restore both old keys, while the
    // added "Fuel" stays gone.
    store.deleteAll();
    store.rollbackTransaction();

    EXPECT_EQ(store.keys(), (std::vector<std::string>{"IsFreeCash", "coins"}));
    EXPECT_EQ(store.getInt("coins"), 1);
    EXPECT_EQ(store.getString("IsFreeCash"), "Yes");

    store.setInt("Fuel", 5);  // back to plain writes
    EXPECT_EQ(store.getInt("Fuel"), 5);
}

TYPED_TEST(PreferenceStoreTest, ExceptionInsideTransactionLeavesStoreAsItWas) {
    PreferenceStore& store = *this->store;
    store.setInt("coins", 250);
    try {
        // Lives inside the try block, so unwinding destroys the uncommitted guard, and with it the
        // writes, before the checks below run.
        StoreTransaction transaction(store);
        store.setInt("coins", 10000);
        store.setInt("Onetime", 1);
        throw std::runtime_error("catalogue missing");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store.getInt("coins"), 250);
    EXPECT_FALSE(store.hasKey("Onetime"));
}

TYPED_TEST(PreferenceStoreTest, TransactionsDoNotNestAndNeedABegin) {
    PreferenceStore& store = *this->store;
    EXPECT_THROW(store.commitTransaction(), std::logic_error);
    EXPECT_THROW(store.rollbackTransaction(), std::logic_error);
    store.beginTransaction();
    // The refused second begin leaves the first transaction open, which is why the commit after it
    // goes through.
    EXPECT_THROW(store.beginTransaction(), std::logic_error);
    store.commitTransaction();
}

}  // namespace
}  // namespace wl
