/*
 * Guards the names under which the profile stores its values. One test fixes how key() joins a
 * prefix and a number, and the other forms the composite keys of the listed prefixes together with
 * the listed literal keys and requires them all to differ. Saved games are looked up by these
 * exact strings, so a changed spelling would lose the stored value.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/ProfileKeys.h"

namespace wl::profile {
namespace {

TEST(ProfileKeysTest, CompositeKeyAppendsTheNumberInDecimal) {
    struct Case {
        std::string_view prefix;
        int number;
        const char* expected;
    };
    // The cases cover one and two digits and the number 0, which is written out and not dropped.
    // The expected texts are spelled by hand, so a change to a prefix constant shows up here too.
    const std::vector<Case> cases = {
        {keys::EnginePrefix, 3, "Engine3"},
        {keys::ChampionshipLvlPrefix, 2, "ChampionshipLvl2"},
        {keys::NotchangeGearBoxSVPrefix, 0, "notchangeGearBoxSV0"},
        {keys::GearboxFitindexPrefix, 24, "GearboxFitindex24"},
    };
    for (const Case& c : cases) EXPECT_EQ(key(c.prefix, c.number), c.expected);
    // A negative number is refused, so no key with a minus sign can be formed.
    EXPECT_THROW(key(keys::EnginePrefix, -1), std::invalid_argument);
}

// Every composite key any prefix can form for a boat or a season, and every literal key, must
// name a different entry: a prefix ending in a digit or a literal that looks like a composite
// key would make two values share one key.
TEST(ProfileKeysTest, LiteralAndCompositeKeysNeverCollide) {
    // Kept by hand: a new prefix is checked only once it is added here. As an example of what
    // would go wrong, a prefix "Engine1" with number 2 would give "Engine12", the same as "Engine"
    // with number 12.
    const std::vector<std::string_view> prefixes = {
        keys::TexturePrefix,
        keys::EnginePrefix,
        keys::NitroPrefix,
        keys::PropellerPrefix,
        keys::GearboxPrefix,
        keys::EngineUpdateClearPrefix,
        keys::NitroUpdateClearPrefix,
        keys::PropellerUpdateClearPrefix,
        keys::GearboxUpdateClearPrefix,
        keys::EngineFitindexPrefix,
        keys::NitroFitindexPrefix,
        keys::PropellerFitindexPrefix,
        keys::GearboxFitindexPrefix,
        keys::PowerSVPrefix,
        keys::WeightSVPrefix,
        keys::OverAllSVPrefix,
        keys::TractionSVPrefix,
        keys::GearBoxSVPrefix,
        keys::NotchangePowerSVPrefix,
        keys::NotchangeWeightSVPrefix,
        keys::NotchangeOverAllSVPrefix,
        keys::NotchangeTractionSVPrefix,
        keys::NotchangeGearBoxSVPrefix,
        keys::ChampionshipLvlPrefix,
        keys::RankingModeLvlPrefix,
    };
    // Also kept by hand, for the keys that are used as they stand, without a number.
    const std::vector<std::string_view> literals = {
        keys::Coins,
        keys::Fuel,
        keys::WeaponNo,
        keys::CurrentSeasonNo,
        keys::ScoreForLeaderboard,
        keys::UnlockLevel,
        keys::LevelNo,
        keys::RaceMode,
        keys::SeasonSelected,
        keys::RewardIfWin,
        keys::AIBoatSpeed,
        keys::ContinueLoose,
        keys::DailyRewardCheck,
        keys::RewardID,
        keys::FreeCash,
        keys::IsFreeCash,
        keys::GameSound,
        keys::MenuSound,
        keys::QualitySetting,
        keys::PrivacyPolicyCheck,
        keys::IsLanguageSelected,
        keys::SelectedLanguage,
        keys::RateUs,
        keys::Tutorial,
        keys::Onetime,
        keys::WasUserLogin,
        keys::LuckyPilot,
        keys::LuckyPilotComCheck,
        keys::SkilledPilot,
        keys::SkilledPilotComCheck,
        keys::SerialWinner,
        keys::SerialWinnerComCheck,
        keys::WinningMaster,
        keys::WinningMasterComCheck,
        keys::ShiftingMaster,
        keys::ShiftingMasterComCheck,
        keys::KnowHowShift,
        keys::KnowHowShiftComCheck,
        keys::ShoppingPlusComCheck,
    };

    std::set<std::string> seen;
    // Counts the keys put in, repeated or not, for comparison with the set, which keeps a repeated
    // key once.
    std::size_t formed = 0;
    for (std::string_view prefix : prefixes) {
        // Numbers 0 to 24 cover the boats, and the season numbers lie within that range. Some of
        // these keys are never used in play, which only makes the check stricter.
        for (int number = 0; number < 25; ++number, ++formed) seen.insert(key(prefix, number));
    }
    for (std::string_view literal : literals) {
        // emplace and not insert, because a string_view converts to std::string only explicitly.
        seen.emplace(literal);
        ++formed;
    }
    // 25 prefixes with 25 numbers each and 39 literals make 664 keys; a single clash would leave
    // the set at 663.
    EXPECT_EQ(seen.size(), formed);
}

}  // namespace
}  // namespace wl::profile
