#pragma once

#include "engine/store/PreferenceStore.h"

namespace wl {

// Groups writes to a profile store into one all-or-nothing step: begins on construction, and
// rolls back on destruction unless commit() was called, so an exception thrown halfway through a
// bulk write leaves the store as it was.
class StoreTransaction {
public:
    explicit StoreTransaction(PreferenceStore& store);
    ~StoreTransaction();

    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    void commit();

private:
    PreferenceStore& store_;
    bool open_ = true;
};

}  // namespace wl
