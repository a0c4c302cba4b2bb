#include "engine/store/StoreTransaction.h"

namespace wl {

StoreTransaction::StoreTransaction(PreferenceStore& store) : store_(store) {
    store_.beginTransaction();
}

StoreTransaction::~StoreTransaction() {
    if (!open_) return;
    try {
        store_.rollbackTransaction();
    } catch (...) {
        // A destructor must not throw. The store has already reported whatever went wrong to
        // whoever made the write or the commit fail; a backend that lost the transaction to
        // that error refuses the rollback, and there is nothing left to undo.
    }
}

void StoreTransaction::commit() {
    store_.commitTransaction();
    open_ = false;
}

}  // namespace wl
