/*
 * Sells boats against a preference store that holds both the ownership flags and the cash balance.
 * A purchase passes its refusals first, in the order unknown boat, already owned, too little cash,
 * and writes nothing until all have passed. Ownership, payment and the one-time bonus then go into
 * a single transaction that ends with its commit.
 */
#include "game/boats/BoatShop.h"

#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/SaturatingAdd.h"

namespace wl {

namespace keys = profile::keys;

BoatShop::BoatShop(PreferenceStore& store, std::vector<std::string> ownershipKeys,
                   std::vector<int> prices)
    : store_(store), keys_(std::move(ownershipKeys)), prices_(std::move(prices)) {}

bool BoatShop::owns(int boat) const {
    return validBoat(boat) && store_.getInt(keys_[static_cast<size_t>(boat)]) == 1;
}

int BoatShop::price(int boat) const {
    if (!validBoat(boat) || static_cast<size_t>(boat) >= prices_.size()) return -1;
    return prices_[static_cast<size_t>(boat)];
}

BoatShop::Purchase BoatShop::buy(int boat, int price) {
    using Outcome = Purchase::Outcome;
    if (!validBoat(boat) || price < 0) return {Outcome::NoSuchBoat};
    if (owns(boat)) return {Outcome::AlreadyOwned};
    const int cash = store_.getInt(keys::Coins);
    if (cash < price) return {Outcome::NotEnoughCash};
    Purchase purchase{Outcome::Bought, price};
    StoreTransaction transaction(store_);
    store_.setInt(keys_[static_cast<size_t>(boat)], 1);
    store_.setInt(keys::Coins, cash - price);
    // Must follow the payment, whose plain write of the balance would wipe out the bonus. With
    // 6000 cash and a price of 2000 the balance goes to 4000, then 9000.
    if (store_.getInt(keys::ShoppingPlusComCheck) == 0) {
        profile::addToKey(store_, keys::Coins, FirstPurchaseBonus);
        store_.setInt(keys::ShoppingPlusComCheck, 1);
        purchase.bonusPaid = true;
    }
    transaction.commit();
    return purchase;
}

}  // namespace wl
