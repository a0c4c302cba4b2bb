/*
 * Keeps profile values in a map, with an optional snapshot that doubles as the transaction flag:
 * it is engaged exactly while a transaction is open. Writes go straight to the live map, so commit
 * just drops the snapshot.
 */
#include "engine/store/MemoryStore.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace wl {

int MemoryStore::getInt(std::string_view key) const {
    return values_.getInt(key);
}

void MemoryStore::setInt(std::string_view key, int value) {
    values_.set(key, value);
}

std::string MemoryStore::getString(std::string_view key) const {
    return values_.getString(key);
}

void MemoryStore::setString(std::string_view key, std::string_view value) {
    values_.set(key, std::string(value));
}

bool MemoryStore::hasKey(std::string_view key) const {
    return values_.contains(key);
}

std::vector<std::string> MemoryStore::keys() const {
    return values_.keys();
}

// Inside a transaction the snapshot is untouched, so a rollback brings the keys back.
void MemoryStore::deleteAll() {
    values_.clear();
}

void MemoryStore::beginTransaction() {
    if (valuesAtTransactionStart_) {
        throw std::logic_error("profile store: a transaction is already open (they do not nest)");
    }
    valuesAtTransactionStart_ = values_;
}

void MemoryStore::commitTransaction() {
    requireTransaction();
    valuesAtTransactionStart_.reset();
}

void MemoryStore::rollbackTransaction() {
    requireTransaction();
    values_ = std::move(*valuesAtTransactionStart_);
    // Moving the map out leaves the optional engaged; without the reset the transaction would
    // still count as open.
    valuesAtTransactionStart_.reset();
}

void MemoryStore::requireTransaction() const {
    if (!valuesAtTransactionStart_) {
        throw std::logic_error("profile store: no transaction is open");
    }
}

}  // namespace wl
