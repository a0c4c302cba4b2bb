#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

    // A backend whose disk fails a write (full, read-only, gone) keeps the value, so the game
    // plays on and reads see it, and tries again with later writes. The first such failure of a
    // run is told once, as one line naming the file and the reason, to every observer (the log,
    // and whatever shows the player a notice).
    using WriteFailureObserver = std::function<void(const std::string& line)>;
    void observeWriteFailures(WriteFailureObserver observer) {
        writeFailureObservers_.push_back(std::move(observer));
    }
    // That line, once a write failed in this run.
    const std::optional<std::string>& writeFailureNotice() const { return writeFailureNotice_; }

protected:
    void noticeWriteFailure(const std::string& line) {
        if (writeFailureNotice_) return;
        writeFailureNotice_ = line;
        for (const WriteFailureObserver& observer : writeFailureObservers_) observer(line);
    }

private:
    std::vector<WriteFailureObserver> writeFailureObservers_;
    std::optional<std::string> writeFailureNotice_;
};

}  // namespace wl
