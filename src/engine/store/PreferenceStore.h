#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wl {

// The profile store: 32-bit ints and strings by key. An absent key reads 0 or "". Every write is
// visible to the next read at once, and a backend that persists commits each write before it
// returns, unless a transaction is open (then the transaction's commit makes them durable).
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int getInt(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual std::string getString(std::string_view key) const = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    // Every key, sorted; for the console and for tests.
    virtual std::vector<std::string> keys() const = 0;
    // Deletes every key: what a fresh installation looks like. The game itself never deletes.
    virtual void deleteAll() = 0;
    // Makes everything written so far durable on disk (checkpoint and sync).
    virtual void save() = 0;

    // Bulk writes: all or nothing. Nesting is not supported.
    virtual void beginTransaction() = 0;
    virtual void commitTransaction() = 0;
    virtual void rollbackTransaction() = 0;
};

}  // namespace wl
