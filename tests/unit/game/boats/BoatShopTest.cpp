/*
 * Checks a purchase from start to end on an in-memory store: buy() tests the boat, its owner and
 * the cash, then charges, grants and pays the one-time bonus. The balance, ownership and bonus
 * flag are read back from the store or through owns().
 */
#include "game/boats/BoatShop.h"

#include <gtest/gtest.h>

#include "engine/store/MemoryStore.h"
#include "game/profile/Boats.h"
#include "game/profile/ProfileKeys.h"

namespace wl {
namespace {

namespace keys = profile::keys;

// Prices rise by 1000 a boat, so boat 2 costs 2000. Names and prices are filled in step, because
// both are indexed by boat.
BoatShop shopOn(MemoryStore& store) {
    std::vector<std::string> names;
    std::vector<int> prices;
    for (int boat = 0; boat < profile::BoatCount; ++boat) {
        names.push_back(profile::ownershipKey(boat));
        prices.push_back(boat * 1000);
    }
    return BoatShop(store, names, prices);
}

TEST(BoatShop, APurchaseChargesGrantsAndPaysTheFirstPurchaseBonusOnce) {
    using O = BoatShop::Purchase::Outcome;
    // With a bonus of 5000 the first row ends at 9000 - 2000 + 5000 = 12000. The bonus does not
    // help to pay: 2999 against 3000 is refused although it would cover the gap.
    const struct {
        const char* name;
        int boat, price, cash, bonusDone;
        O outcome;
        int cashAfter, owned, bonusAfter;
    } cases[] = {
        {"first purchase", 2, 2000, 9000, 0, O::Bought, 12000, 1, 1},
        {"cash equal to the price", 3, 3000, 3000, 0, O::Bought, 5000, 1, 1},
        {"second purchase: no bonus", 3, 3000, 3000, 1, O::Bought, 0, 1, 1},
        {"one short", 3, 3000, 2999, 0, O::NotEnoughCash, 2999, 0, 0},
        {"boat 25", 25, 0, 9000, 0, O::NoSuchBoat, 9000, 0, 0},
        {"boat -1", -1, 0, 9000, 0, O::NoSuchBoat, 9000, 0, 0},
        {"a negative price", 4, -100, 9000, 0, O::NoSuchBoat, 9000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each row keeps ownership and the bonus flag from leaking into the next.
        MemoryStore store;
        store.setInt(keys::Coins, c.cash);
        store.setInt(keys::ShoppingPlusComCheck, c.bonusDone);
        BoatShop shop = shopOn(store);
        const BoatShop::Purchase purchase = shop.buy(c.boat, c.price);
        EXPECT_EQ(purchase.outcome, c.outcome);
        EXPECT_EQ(store.getInt(keys::Coins), c.cashAfter);
        EXPECT_EQ(shop.owns(c.boat) ? 1 : 0, c.owned);
        EXPECT_EQ(store.getInt(keys::ShoppingPlusComCheck), c.bonusAfter);
        EXPECT_EQ(purchase.bonusPaid, c.outcome == O::Bought && !c.bonusDone);
    }
}

TEST(BoatShop, AnOwnedBoatIsNeverSoldTwice) {
    MemoryStore store;
    store.setInt(keys::Coins, 50000);
    BoatShop shop = shopOn(store);
    ASSERT_EQ(shop.buy(7, 7000).outcome, BoatShop::Purchase::Outcome::Bought);
    EXPECT_EQ(shop.buy(7, 7000).outcome, BoatShop::Purchase::Outcome::AlreadyOwned);
    // One charge and one bonus, 50000 - 7000 + 5000 = 48000: the refused second purchase leaves
    // the cash alone.
    EXPECT_EQ(store.getInt(keys::Coins), 50000 - 7000 + BoatShop::FirstPurchaseBonus);
    store.setInt("GunObj1 (8)", 2);
    EXPECT_FALSE(shop.owns(8)) << "only 1 means owned";
}

}  // namespace
}  // namespace wl
