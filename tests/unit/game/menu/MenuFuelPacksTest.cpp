#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "game/menu/Menu_Manager.h"

namespace wl {
namespace {

// The menu scene shows the fuel packs from assets/data/menu.json; what a pack adds and costs is
// Menu_Manager's. The two must tell the player the same.
TEST(MenuFuelPacks, TheSceneShowsThePricesThePacksCharge) {
    std::ifstream file(std::string(WL_DEFAULT_ASSET_DIR) + "/data/menu.json");
    ASSERT_TRUE(file) << "assets/data/menu.json is missing";
    const auto packs = nlohmann::json::parse(file).at("fuelPacks");
    ASSERT_EQ(packs.size(), std::size(Menu_Manager::kFuelPacks));
    const char* amountKeys[] = {"fuel.pack_small", "fuel.pack_medium", "fuel.pack_large"};
    for (size_t i = 0; i < packs.size(); ++i) {
        SCOPED_TRACE("pack " + std::to_string(i));
        EXPECT_EQ(packs[i].at("pack").get<int>(), static_cast<int>(i));
        EXPECT_EQ(packs[i].at("price").get<int>(), Menu_Manager::kFuelPacks[i].price);
        EXPECT_EQ(packs[i].at("priceLabel").get<std::string>(),
                  std::to_string(Menu_Manager::kFuelPacks[i].price));
        EXPECT_EQ(packs[i].at("key").get<std::string>(), amountKeys[i]);
    }
}

// The English texts of the amounts say what each pack adds.
TEST(MenuFuelPacks, TheAmountTextsNameTheFuelThePacksAdd) {
    std::ifstream file(std::string(WL_DEFAULT_ASSET_DIR) + "/i18n/English.json");
    const auto english = nlohmann::json::parse(file);
    const char* amountKeys[] = {"fuel.pack_small", "fuel.pack_medium", "fuel.pack_large"};
    for (size_t i = 0; i < std::size(amountKeys); ++i)
        EXPECT_EQ(english.at(amountKeys[i]).get<std::string>(),
                  std::to_string(Menu_Manager::kFuelPacks[i].fuel) + " fuel");
}

}  // namespace
}  // namespace wl
