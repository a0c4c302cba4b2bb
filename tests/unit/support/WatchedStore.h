#pragma once

#include <signal.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/store/PreferenceStore.h"

namespace wl::test {

// Passes everything on to another store, writes down the keys of its integer writes in order,
// and can kill its own process at the Nth of them (crash tests run it in a child).
class WatchedStore : public PreferenceStore {
public:
    explicit WatchedStore(PreferenceStore& inner, int dieAtWrite = -1)
        : inner_(inner), dieAt_(dieAtWrite) {}

    int getInt(std::string_view key) const override { return inner_.getInt(key); }
    void setInt(std::string_view key, int value) override {
        if (static_cast<int>(order.size()) == dieAt_) raise(SIGKILL);
        order.emplace_back(key);
        inner_.setInt(key, value);
    }
    std::string getString(std::string_view key) const override { return inner_.getString(key); }
    void setString(std::string_view key, std::string_view value) override {
        inner_.setString(key, value);
    }
    bool hasKey(std::string_view key) const override { return inner_.hasKey(key); }
    std::vector<std::string> keys() const override { return inner_.keys(); }
    void deleteAll() override { inner_.deleteAll(); }
    void save() override { inner_.save(); }
    void beginTransaction() override { inner_.beginTransaction(); }
    void commitTransaction() override { inner_.commitTransaction(); }
    void rollbackTransaction() override { inner_.rollbackTransaction(); }

    std::vector<std::string> order;

private:
    PreferenceStore& inner_;
    int dieAt_;
};

}  // namespace wl::test
