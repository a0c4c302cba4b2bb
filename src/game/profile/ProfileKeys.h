#pragma once

#include <array>
#include <string>
#include <string_view>

// Every profile key the game reads or writes. The strings are exact, odd spellings included:
// players' saved profiles use them, so they can never be corrected. Each constant's name says
// what the key means; the comment says what it holds when that is not obvious.
//
// Composite keys are a prefix (the *Prefix constants) followed directly by a decimal number,
// a boat index 0-24 or a season 1-5: use key(). Boat ownership keys come from ownershipKey()
// in Boats.h.
namespace wl::profile {

namespace keys {

// Economy
inline constexpr std::string_view Coins = "coins";  // cash
inline constexpr std::string_view Fuel = "Fuel";    // race tickets

// Boat in use and paint
inline constexpr std::string_view WeaponNo = "WeaponNo";  // index of the boat in use, 0-24
// Followed by a per-boat name; the paint chosen for that boat. Nothing reads it back.
inline constexpr std::string_view TexturePrefix = "Texture";

// Upgrades, per boat index: owned count (1-4), completion flag, fitted level (0-4)
inline constexpr std::string_view EnginePrefix = "Engine";
inline constexpr std::string_view NitroPrefix = "Nitro";
inline constexpr std::string_view PropellerPrefix = "Propeller";
inline constexpr std::string_view GearboxPrefix = "Gearbox";
inline constexpr std::string_view EngineUpdateClearPrefix = "EngineUpdateClear";
inline constexpr std::string_view NitroUpdateClearPrefix = "NitroUpdateClear";
inline constexpr std::string_view PropellerUpdateClearPrefix = "PropellerUpdateClear";
inline constexpr std::string_view GearboxUpdateClearPrefix = "GearboxUpdateClear";
inline constexpr std::string_view EngineFitindexPrefix = "EngineFitindex";
inline constexpr std::string_view NitroFitindexPrefix = "NitroFitindex";
inline constexpr std::string_view PropellerFitindexPrefix = "PropellerFitindex";
inline constexpr std::string_view GearboxFitindexPrefix = "GearboxFitindex";

// Boat stats, per boat index: current (as last fitted) and stock (written once, never changed)
inline constexpr std::string_view PowerSVPrefix = "PowerSV";
inline constexpr std::string_view WeightSVPrefix = "WeightSV";
inline constexpr std::string_view OverAllSVPrefix = "OverAllSV";
inline constexpr std::string_view TractionSVPrefix = "TractionSV";
inline constexpr std::string_view GearBoxSVPrefix = "GearBoxSV";
inline constexpr std::string_view NotchangePowerSVPrefix = "notchangePowerSV";
inline constexpr std::string_view NotchangeWeightSVPrefix = "notchangeWeightSV";
inline constexpr std::string_view NotchangeOverAllSVPrefix = "notchangeOverAllSV";
inline constexpr std::string_view NotchangeTractionSVPrefix = "notchangeTractionSV";
inline constexpr std::string_view NotchangeGearBoxSVPrefix = "notchangeGearBoxSV";

// Progress
inline constexpr std::string_view CurrentSeasonNo = "CurrentseasonNO";  // highest unlocked, 1-6
inline constexpr std::string_view ChampionshipLvlPrefix = "ChampionshipLvl";   // per season, 0-8
inline constexpr std::string_view RankingModeLvlPrefix = "RankingModeLvl";     // per season, 0-25
inline constexpr std::string_view ScoreForLeaderboard = "ScoreForLeaderboad";  // races won
inline constexpr std::string_view UnlockLevel = "UnlockLevel";
inline constexpr std::string_view LevelNo = "LevelNo";

// Hand-over from the race selection to the race scene
inline constexpr std::string_view RaceMode = "RaceMode";  // a profile::RaceMode value
inline constexpr std::string_view SeasonSelected = "seasonSelected";
inline constexpr std::string_view RewardIfWin = "RewardIfWin";
inline constexpr std::string_view AIBoatSpeed = "AIBoatSpeed";
inline constexpr std::string_view ContinueLoose = "countinueloose";  // losses since the last win
inline constexpr std::string_view DailyRewardCheck = "dailyrewardCheck";  // daily race available

// Rewarded videos
inline constexpr std::string_view RewardID = "RewardID";  // 0 cash, 1 fuel, 2 double daily prize
inline constexpr std::string_view FreeCash = "FreeCash";  // a requested video is pending
inline constexpr std::string_view IsFreeCash = "IsFreeCash";  // the one string key: "Yes" or ""

// Settings
inline constexpr std::string_view GameSound = "GameSound";            // 1 = effects muted
inline constexpr std::string_view MenuSound = "MenuSound";            // 1 = music muted
inline constexpr std::string_view QualitySetting = "qualitysetting";  // 0 low, 1 medium, 2 high
inline constexpr std::string_view PrivacyPolicyCheck = "Privacypolicycheck";
inline constexpr std::string_view IsLanguageSelected = "isLanguageSelected";
inline constexpr std::string_view SelectedLanguage = "SelectedLanguage";
inline constexpr std::string_view RateUs = "RateUs";
inline constexpr std::string_view RateUsOffered = "RateUsOffered";  // 1 once offered after wins

// Tutorial and first run
inline constexpr std::string_view Tutorial = "Tutorial";  // 1 once the menu tutorial is done
inline constexpr std::string_view Onetime = "Onetime";    // 1 once the first-run values exist
inline constexpr std::string_view WasUserLogin = "wasUserLogin";

// Achievement counters and completion flags (AchievementCounter.h ties them together)
inline constexpr std::string_view LuckyPilot = "luckypilot";
inline constexpr std::string_view LuckyPilotComCheck = "luckypilotComCheck";
inline constexpr std::string_view SkilledPilot = "skilledpilot";
inline constexpr std::string_view SkilledPilotComCheck = "skilledpilotComCheck";
inline constexpr std::string_view SerialWinner = "searialwinner";
inline constexpr std::string_view SerialWinnerComCheck = "searialwinnerComCheck";
inline constexpr std::string_view WinningMaster = "winningmaster";
inline constexpr std::string_view WinningMasterComCheck = "winningmasterComCheck";
inline constexpr std::string_view ShiftingMaster = "shiftingmaster";
inline constexpr std::string_view ShiftingMasterComCheck = "shiftingmasterComCheck";
inline constexpr std::string_view KnowHowShift = "knowhowshift";
inline constexpr std::string_view KnowHowShiftComCheck = "knowhowshiftComCheck";
inline constexpr std::string_view ShoppingPlusComCheck = "shoppingplusComCheck";

}  // namespace keys

// The most an owned count is stored as: levels 0-4 of a category, the fifth marked by its
// completion flag instead.
inline constexpr int MaxOwnedCount = 4;

// The per-boat upgrade prefixes, indexed by upgrade category (0 Engine, 1 Nitro, 2 Propeller,
// 3 Gearbox).
inline constexpr std::array<std::string_view, 4> OwnedCountPrefixes = {
    keys::EnginePrefix, keys::NitroPrefix, keys::PropellerPrefix, keys::GearboxPrefix};
inline constexpr std::array<std::string_view, 4> CompletionFlagPrefixes = {
    keys::EngineUpdateClearPrefix, keys::NitroUpdateClearPrefix, keys::PropellerUpdateClearPrefix,
    keys::GearboxUpdateClearPrefix};
inline constexpr std::array<std::string_view, 4> FittedLevelPrefixes = {
    keys::EngineFitindexPrefix, keys::NitroFitindexPrefix, keys::PropellerFitindexPrefix,
    keys::GearboxFitindexPrefix};

// The per-boat stat prefixes, in the same order for current and stock stats: power, weight,
// overall, traction, gearbox.
inline constexpr std::array<std::string_view, 5> CurrentStatPrefixes = {
    keys::PowerSVPrefix, keys::WeightSVPrefix, keys::OverAllSVPrefix, keys::TractionSVPrefix,
    keys::GearBoxSVPrefix};
inline constexpr std::array<std::string_view, 5> StockStatPrefixes = {
    keys::NotchangePowerSVPrefix, keys::NotchangeWeightSVPrefix, keys::NotchangeOverAllSVPrefix,
    keys::NotchangeTractionSVPrefix, keys::NotchangeGearBoxSVPrefix};

// A composite key: the prefix followed by the number in decimal ("Engine", 3 -> "Engine3").
// Throws std::invalid_argument for a negative number, which no composite key uses.
std::string key(std::string_view prefix, int number);

}  // namespace wl::profile
