/*
 * Loads price lists and stat steps from JSON and turns them into prices and stats by plain
 * arithmetic. Reading goes from the top object down through readCategory and readSteps, each
 * checking the shape and the allowed keys of its part before taking values. The lookups answer an
 * invalid category or stat with 0.
 */
#include "game/upgrades/UpgradeCatalogue.h"

#include <limits>
#include <string_view>

#include "engine/data/DefinitionFile.h"

namespace wl {

namespace {

using Need = DefinitionReader::Need;

constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
constexpr DefinitionReader::IntRange kPriceRange{0, 100'000'000};
constexpr DefinitionReader::IntRange kStepRange{0, 1000};
// Must keep the order of the Stat enum, because the position here becomes the index into
// Category::steps.
constexpr std::array<std::string_view, UpgradeCatalogue::StatCount> kStatNames = {
    "power", "weight", "overall", "traction", "gearbox"};

// Takes a 64-bit value so that callers can let a sum pass the int range first; 3,000,000,000 comes
// back as 2,147,483,647.
int clampToInt(long long value) {
    constexpr long long top = std::numeric_limits<int>::max();
    constexpr long long bottom = std::numeric_limits<int>::min();
    return static_cast<int>(value > top ? top : value < bottom ? bottom : value);
}

void readSteps(DefinitionReader& steps, UpgradeCatalogue::Category& category) {
    if (!steps.expectObject()) return;
    steps.onlyKeys({"power", "weight", "overall", "traction", "gearbox"},
                   "a category's stat steps");
    // A stat left out gets step 0, which changes() reads as a stat this category does not touch.
    for (size_t stat = 0; stat < kStatNames.size(); ++stat)
        category.steps[stat] =
            steps.integer(kStatNames[stat], Need::Optional, kStepRange).value_or(0);
}

void readCategory(DefinitionReader& entry, int index, UpgradeCatalogue::Category& category) {
    if (!entry.expectObject()) return;
    entry.onlyKeys({"category", "name", "prices", "steps"}, "an upgrade category");
    const auto number = entry.integer("category", Need::Required, {0, 3});
    // The position in the list decides the category and the number in the file only confirms it,
    // so swapped entries are reported.
    if (number && *number != index)
        entry.fail("category", "expected category " + std::to_string(index) + " here");
    category.name =
        entry.text("name", Need::Required, DefinitionReader::Text::NonEmpty).value_or("");
    if (auto prices = entry.array("prices", Need::Required)) {
        if (prices->size() <= static_cast<size_t>(index))
            prices->fail("expected at least " + std::to_string(index + 1) +
                         " prices (the entry at the category's index is its base price)");
        for (size_t i = 0; i < prices->size(); ++i) {
            DefinitionReader price = prices->item(i);
            // A refused price still takes a place as 0, which keeps later entries at their own
            // index.
            category.prices.push_back(price.asInteger(kPriceRange).value_or(0));
        }
    }
    if (auto steps = entry.object("steps", Need::Required)) readSteps(*steps, category);
}

}  // namespace

UpgradeCatalogue UpgradeCatalogue::read(const std::filesystem::path& dataFolder) {
    UpgradeCatalogue catalogue;
    DefinitionFile::read(dataFolder / "upgrades.json", kMaxFileBytes, [&](DefinitionReader& top) {
        if (!top.expectObject()) return;
        top.onlyKeys({"categories"}, "the upgrade catalogue");
        auto list = top.array("categories", Need::Required);
        if (!list) return;
        // The loop below takes exactly CategoryCount entries, so a list of another length is
        // reported and left unread.
        if (list->size() != CategoryCount) {
            list->fail("expected " + std::to_string(CategoryCount) + " categories, found " +
                       std::to_string(list->size()));
            return;
        }
        for (int i = 0; i < CategoryCount; ++i) {
            DefinitionReader entry = list->item(static_cast<size_t>(i));
            readCategory(entry, i, catalogue.categories[static_cast<size_t>(i)]);
        }
    });
    return catalogue;
}

int UpgradeCatalogue::basePrice(int category) const {
    if (!validCategory(category)) return 0;
    const std::vector<int>& prices = categories[static_cast<size_t>(category)].prices;
    return static_cast<size_t>(category) < prices.size() ? prices[static_cast<size_t>(category)]
                                                         : 0;
}

int UpgradeCatalogue::levelPrice(int category, int level) const {
    return priceOfLevel(basePrice(category), level);
}

int UpgradeCatalogue::priceOfLevel(int basePrice, int level) {
    const long long base = basePrice;
    // Multiplying before dividing keeps the small percentage: base 250 at level 3 gives 2250 / 100
    // = 22 and a price of 272, while 9 / 100 alone would be 0. The 3LL makes the product 64-bit.
    return clampToInt(base + 3LL * level * base / 100);
}

int UpgradeCatalogue::step(int category, int stat) const {
    if (!validCategory(category) || stat < 0 || stat >= StatCount) return 0;
    return categories[static_cast<size_t>(category)].steps[static_cast<size_t>(stat)];
}

int UpgradeCatalogue::statAt(int category, int stat, int stock, int level) const {
    // Stock 40 with a step of 5 gives 55 at level 3, and level 0 gives back the stock value.
    return clampToInt(static_cast<long long>(stock) +
                      static_cast<long long>(level) * step(category, stat));
}

}  // namespace wl
