#pragma once

#include <string>
#include <vector>

namespace wl {

class PreferenceStore;

// The boat store's rules on the profile: which boats are owned, and buying one with cash.
// A boat's ownership key is the name of its information panel in the store (KEYS, one per
// boat, in boat order); its price is the entry of PRICES. Engine-free: the menu's store screen
// calls it.
class BoatShop {
public:
    static constexpr int FirstPurchaseBonus = 5000;

    BoatShop(PreferenceStore& store, std::vector<std::string> ownershipKeys,
             std::vector<int> prices);

    int boatCount() const { return static_cast<int>(keys_.size()); }
    bool validBoat(int boat) const { return boat >= 0 && boat < boatCount(); }
    // Owned: the ownership key holds 1 (any other value is not owned). False for no such boat.
    bool owns(int boat) const;
    // The price of BOAT; -1 for no such boat or one without a price.
    int price(int boat) const;

    struct Purchase {
        enum class Outcome { Bought, NotEnoughCash, AlreadyOwned, NoSuchBoat } outcome;
        int paid = 0;
        bool bonusPaid = false;  // the first purchase's bonus came with it
    };
    // Buys BOAT for PRICE (the price shown when the player asked to buy): the ownership, the
    // cash and the first purchase's bonus ("shoppingplusComCheck") in one store transaction.
    // A balance equal to the price is enough; an owned boat is never sold twice.
    Purchase buy(int boat, int price);

private:
    PreferenceStore& store_;
    std::vector<std::string> keys_;
    std::vector<int> prices_;
};

}  // namespace wl
