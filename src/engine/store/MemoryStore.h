#pragma once

#include <optional>

#include "engine/store/PreferenceMap.h"
#include "engine/store/PreferenceStore.h"

namespace wl {

// A profile store that lives only as long as the object: what tests use in place of the file.
// Transactions keep a copy of the values from their start, which a rollback puts back.
class MemoryStore final : public PreferenceStore {
public:
    int getInt(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key) const override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    std::vector<std::string> keys() const override;
    void deleteAll() override;
    // Nothing to make durable.
    void save() override {}

    void beginTransaction() override;
    void commitTransaction() override;
    void rollbackTransaction() override;

private:
    void requireTransaction() const;

    PreferenceMap values_;
    std::optional<PreferenceMap> valuesAtTransactionStart_;
};

}  // namespace wl
