// wl_balance: races the catalogue's boats against the championship AI speeds on the test track
// and writes the win rates as a markdown report (docs/balance.md), with the upgrade path: per
// season, the cheapest upgrades that win each championship level often enough, and the cash
// the player has by then.
//
//   wl_balance [--catalogue FILE] [--scenes DIR] [--races N] [--out FILE]

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/race/track/DragStrip.h"
#include "game/selection/RaceOffer.h"
#include "game/upgrades/UpgradeCatalogue.h"

namespace {

using wl::DragBoat;
using wl::DragDriver;
using wl::DragRace;
using wl::DragStrip;
using wl::RaceRules;

// The race setup's upgrade torque for the sum of a boat's four owned counts.
constexpr float kStockUpgradeTorque = RaceRules::upgradeTorqueBonus(4);  // all four at stock
// Ten is halfway between the stock sum of 4 and the full sum of 16.
constexpr float kHalfUpgradeTorque = RaceRules::upgradeTorqueBonus(10);  // ten levels in all
constexpr float kFullUpgradeTorque = RaceRules::upgradeTorqueBonus(16);  // all four fully bought
// One table column per entry, in km/h. upgradePath takes its speeds from
// RaceOffer::championshipSpeed instead, so a change of the levels has to be made here as well to
// keep the tables in agreement.
const std::vector<float> kChampionshipSpeeds = {195, 200, 205, 210, 215, 220, 225, 230};

struct Options {
    // WL_BALANCE_ASSET_DIR has to be a string literal, since it is joined to the path at compile
    // time. The report path below is relative to the working directory instead.
    std::string catalogue = WL_BALANCE_ASSET_DIR "/data/boats.json";
    std::string scenes = WL_BALANCE_ASSET_DIR "/scenes";
    std::string out = "docs/balance.md";
    int races = 200;
};

// boats, boatPrices and boatNames run in parallel: one index means the same boat in all three.
// aiBoats has one entry per season, and season n (from 1) opens with boat (n - 1) * 5.
struct Catalogue {
    float courseLength = 600;
    std::vector<DragBoat> boats;
    std::vector<int> boatPrices;
    std::vector<std::string> boatNames;
    std::vector<DragBoat> aiBoats;
};

// Holds sums over the races run, not means; percent and timeRow do the division by races.
struct Cell {
    int wins = 0;
    int races = 0;
    double playerSeconds = 0;
    double opponentSeconds = 0;
};

// Reads the arguments as key and value pairs. An unknown key, or a race count that std::stoi can't
// read, throws, and main turns that into a message and exit code 2.
Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--catalogue")
            options.catalogue = value;
        else if (key == "--scenes")
            options.scenes = value;
        else if (key == "--out")
            options.out = value;
        else if (key == "--races")
            options.races = std::stoi(value);
        else
            throw std::invalid_argument("unknown option " + key);
    }
    return options;
}

// The three values are passed by position, so their order has to match DragBoat's. A missing key
// throws instead of giving a boat with a zero in it.
DragBoat boatFrom(const nlohmann::json& entry) {
    return {entry.at("engineTorque").get<float>(), entry.at("maxSpeed").get<float>(),
            entry.at("mass").get<float>()};
}

Catalogue load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    const nlohmann::json doc = nlohmann::json::parse(in);
    Catalogue catalogue;
    catalogue.courseLength = doc.at("course").at("length").get<float>();
    for (const auto& entry : doc.at("boats")) {
        catalogue.boats.push_back(boatFrom(entry));
        // A boat without a price counts as free, which upgradePath relies on for the starting
        // boat. Each entry is pushed to all three vectors, even with defaults, so that their
        // indexes stay aligned.
        catalogue.boatPrices.push_back(entry.value("price", 0));
        catalogue.boatNames.push_back(entry.value("name", std::string()));
    }
    for (const auto& entry : doc.at("aiBoats")) catalogue.aiBoats.push_back(boatFrom(entry));
    return catalogue;
}

// Runs seeds 1 to races, the same set for every cell, so that cells differ by boat, driver and
// speed and not by the seeds they were given. race is a copy, so the caller's seed is left alone.
Cell raceCell(const DragStrip& strip, DragRace race, int races) {
    Cell cell;
    for (int seed = 1; seed <= races; ++seed) {
        race.seed = static_cast<uint64_t>(seed);
        const wl::DragRaceResult result = strip.run(race);
        cell.wins += result.playerWon ? 1 : 0;
        cell.playerSeconds += result.playerTime;
        cell.opponentSeconds += result.opponentTime;
        ++cell.races;
    }
    return cell;
}

// Works on a copy, so the catalogue's boat keeps its own torque and can be the base for several
// upgrade states.
DragBoat withTorque(DragBoat boat, float extra) {
    boat.engineTorque += extra;
    return boat;
}

// Rounds to a whole percent: 159 wins of 200 are 79.5 and print as 80%, although that is one win
// short of kWinTarget.
std::string percent(const Cell& cell) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f%%", 100.0 * cell.wins / cell.races);
    return text;
}

std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Writes the label column and one column per championship speed. The row writers loop over the
// same vector, which keeps their cells under the right heading.
void speedHeader(std::ostream& out, const std::string& first) {
    out << "| " << first << " |";
    for (float speed : kChampionshipSpeeds) out << " " << speed << " |";
    out << "\n|---|";
    for (size_t i = 0; i < kChampionshipSpeeds.size(); ++i) out << "---|";
    out << "\n";
}

// Only the AI boat's top speed varies along the row; its torque and mass stay those of the
// season's AI boat. With 8 speeds and 200 races a row costs 1600 runs.
void winRateRow(std::ostream& out, const std::string& label, const DragStrip& strip, DragRace race,
                int races) {
    out << "| " << label << " |";
    for (float speed : kChampionshipSpeeds) {
        race.opponent.maxSpeed = speed;
        out << " " << percent(raceCell(strip, race, races)) << " |";
    }
    out << "\n";
}

// Averages over all races of the cell, won or lost. The flag picks whose time is shown; the other
// boat still races.
void timeRow(std::ostream& out, const std::string& label, const DragStrip& strip, DragRace race,
             int races, bool opponent) {
    out << "| " << label << " |";
    for (float speed : kChampionshipSpeeds) {
        race.opponent.maxSpeed = speed;
        const Cell cell = raceCell(strip, race, races);
        out << " " << seconds((opponent ? cell.opponentSeconds : cell.playerSeconds) / cell.races)
            << " |";
    }
    out << "\n";
}

// A single run with the seed the caller set, so these are the times of one race and not means. It
// writes a cell per entry of windowTimes, under a heading that the caller has fixed at five gears.
void windowRow(std::ostream& out, const std::string& label, const DragStrip& strip,
               const DragRace& race) {
    const wl::DragRaceResult result = strip.run(race);
    out << "| " << label << " |";
    for (float t : result.windowTimes) out << " " << seconds(t) << " |";
    out << "\n";
}

void seasonOne(std::ostream& out, const DragStrip& strip, const Catalogue& catalogue, int races) {
    DragRace race;
    race.courseLength = catalogue.courseLength;
    race.opponent = catalogue.aiBoats.at(0);
    const DragBoat stock = withTorque(catalogue.boats.at(0), kStockUpgradeTorque);
    const DragBoat half = withTorque(catalogue.boats.at(0), kHalfUpgradeTorque);
    const DragBoat upgraded = withTorque(catalogue.boats.at(0), kFullUpgradeTorque);

    out << "## Season 1, boat 0 against the championship\n\n"
        << "Win rate of the player's boat over " << races
        << " seeded races per cell, by the AI boat's maximum speed (km/h, championship levels "
           "0 to 7).\n\n";
    speedHeader(out, "player");
    // The labels are plain text: the +300 doesn't follow kHalfUpgradeTorque and has to be edited
    // along with it.
    const struct {
        const char* label;
        DragBoat boat;
        DragDriver driver;
    } rows[] = {{"stock, driver", stock, DragDriver::OnTime},
                {"stock, shifts never on time", stock, DragDriver::Poor},
                {"stock, no driver (no nitro)", stock, DragDriver::None},
                {"half upgraded (+300), driver", half, DragDriver::OnTime},
                {"fully upgraded, driver", upgraded, DragDriver::OnTime},
                {"fully upgraded, shifts never on time", upgraded, DragDriver::Poor},
                {"fully upgraded, no driver (no nitro)", upgraded, DragDriver::None}};
    // Each row sets both player and driver, so nothing carries over from the row before.
    for (const auto& row : rows) {
        race.player = row.boat;
        race.driver = row.driver;
        winRateRow(out, row.label, strip, race, races);
    }

    out << "\nMean finish times in game seconds (the race clock shows half of them).\n\n";
    speedHeader(out, "boat");
    // The loop above ends with DragDriver::None, so the driver has to be set again before the time
    // rows.
    race.driver = DragDriver::OnTime;
    race.player = stock;
    timeRow(out, "stock boat 0, driver", strip, race, races, false);
    race.player = upgraded;
    timeRow(out, "upgraded boat 0, driver", strip, race, races, false);
    timeRow(out, "AI boat of season 1", strip, race, races, true);

    out << "\nGame seconds inside the perfect-shift window, by gear (seed 1; the race runs at "
           "twice real speed).\n\n| boat | 1 | 2 | 3 | 4 | 5 |\n|---|---|---|---|---|---|\n";
    // The row writers changed only their own copies, so the opponent here still has the top speed
    // from the catalogue, not a championship speed.
    race.seed = 1;
    race.player = stock;
    windowRow(out, "stock boat 0", strip, race);
    race.player = upgraded;
    windowRow(out, "upgraded boat 0", strip, race);
}

// Covers season 1 too. The catalogue needs a boat at index season * 5 for each AI boat, counting
// seasons from 0; at() throws if there is none.
void laterSeasons(std::ostream& out, const DragStrip& strip, const Catalogue& catalogue,
                  int races) {
    out << "\n## Every season, its first boat against its AI boat\n\nWin rate with the "
           "driver.\n\n";
    speedHeader(out, "season, boat");
    for (size_t season = 0; season < catalogue.aiBoats.size(); ++season) {
        // A new race per season. The driver isn't set, so the heading's promise of a driver rests
        // on DragRace's default.
        DragRace race;
        race.courseLength = catalogue.courseLength;
        race.opponent = catalogue.aiBoats[season];
        const DragBoat first = catalogue.boats.at(season * 5);
        const std::string name =
            std::to_string(season + 1) + ", boat " + std::to_string(season * 5);
        race.player = withTorque(first, kStockUpgradeTorque);
        winRateRow(out, name + " stock", strip, race, races);
        race.player = withTorque(first, kFullUpgradeTorque);
        winRateRow(out, name + " upgraded", strip, race, races);
    }
}

// ---- the upgrade path ----------------------------------------------------------------------

constexpr double kWinTarget = 0.8;
// Added to the number of levels bought, this gives the sum that upgradeTorqueBonus takes: 4 + 0 is
// stock, 4 + 12 = 16 is kFullUpgradeTorque.
constexpr int kStockOwned = 4;     // the four owned counts of a boat nobody upgraded
constexpr int kTorqueLevels = 12;  // levels 1-3 of each category; level 4 leaves the count at 4
constexpr int kOpeningCash = 10000;
// StartBonusEnd is exclusive, hence the - 1: a range from 10 up to but not including 21 would have
// the mean (10 + 21 - 1) / 2.0 = 15.
constexpr double kMeanStartBonus = (RaceRules::StartBonusMin + RaceRules::StartBonusEnd - 1) / 2.0;

// The prices of the next K levels a player buys, cheapest first: each purchase takes the
// cheapest next level among the four categories (levels 1-3, the ones that add torque).
std::vector<int> cheapestPurchases(const wl::UpgradeCatalogue& upgrades) {
    std::vector<int> prices;
    // The level each category sells next; 4 means its torque levels are used up. Four categories
    // of three levels make exactly kTorqueLevels rounds, so each round finds something to buy.
    std::array<int, 4> next = {1, 1, 1, 1};
    for (int k = 0; k < kTorqueLevels; ++k) {
        // On equal prices the lower category wins. A level is on offer only after the one below
        // it, so the prices needn't rise: with levels at 100 then 10 in one category and 50 then
        // 60 in another, the first picks are 50 and 60, and the 10 has to wait until the 100 is
        // paid.
        int best = -1;
        for (int c = 0; c < 4; ++c)
            if (next[c] <= 3 && (best < 0 || upgrades.levelPrice(c, next[c]) <
                                                 upgrades.levelPrice(best, next[best])))
                best = c;
        prices.push_back(upgrades.levelPrice(best, next[best]));
        ++next[best];
    }
    return prices;
}

// bought counts from the stock boat, not from the level before. meanPayout averages over won races
// only.
struct LevelResult {
    int bought = -1;  // upgrade levels bought; -1 when even all twelve fall short
    double winRate = 0;
    double meanPayout = 0;
};

// Tries each count upwards from what the boat already has and returns the first that reaches the
// target, so it needs no assumption that more torque always wins more. The category of a level
// doesn't matter here, only how many are owned.
LevelResult cheapestWin(const DragStrip& strip, DragRace race, const DragBoat& boat, int from,
                        int races, int reward) {
    for (int bought = from; bought <= kTorqueLevels; ++bought) {
        race.player = withTorque(boat, RaceRules::upgradeTorqueBonus(kStockOwned + bought));
        int wins = 0, perfect = 0;
        for (int seed = 1; seed <= races; ++seed) {
            race.seed = static_cast<uint64_t>(seed);
            const wl::DragRaceResult result = strip.run(race);
            // Lost races are left out of the perfect shifts too, since the payout is worked out
            // for a win.
            if (!result.playerWon) continue;
            ++wins;
            perfect += result.perfectShifts;
        }
        // The target is inclusive: of 200 races, 160 wins are enough and 159 are not.
        if (wins >= kWinTarget * races) {
            const double shifts = wins ? double(perfect) / wins : 0;
            return {bought, double(wins) / races,
                    reward + RaceRules::PerfectShiftBonus * shifts + kMeanStartBonus};
        }
    }
    // The default result has bought at -1, which upgradePath reads as a level that can't be won.
    return {};
}

std::string cash(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Walks seasons and levels in playing order, since each row depends on the cash and upgrades left
// by the rows before it. Notes are collected on the way and written after the table, as text
// between the rows would break it.
void upgradePath(std::ostream& out, const DragStrip& strip, const Catalogue& catalogue,
                 const wl::UpgradeCatalogue& upgrades, int races) {
    // One list serves all seasons: a new boat starts from stock and pays from the first price
    // again. The first n entries add up to the cost of n levels.
    const std::vector<int> purchases = cheapestPurchases(upgrades);
    out << "\n## The upgrade path\n\nA player who races each season with its cheapest boat (bought "
           "when the season opens; boat 0 is free), wins each championship level in turn and "
           "buys, before a level, the cheapest upgrade levels that win it in at least "
        << int(kWinTarget * 100) << "% of " << races
        << " races with the built-in driver (each owned level adds " << RaceRules::TorquePerUpgrade
        << " torque; upgrades belong to one boat, so a new boat starts again from stock). "
           "Prices from `assets/data/upgrades.json` and `boats.json`. *Earned* counts the "
           "first run's "
        << kOpeningCash << " cash, the first boat purchase's " << 5000
        << " and the mean payout of each level won before (prize, 50 per perfect shift, a "
           "mean start bonus of "
        << kMeanStartBonus
        << "); *spent* the boats and upgrades bought up to and including this level's. "
           "Fuel, rewarded videos, ranking and quick races are left out.\n\n"
        << "| season | level | AI km/h | levels bought | win rate | earned | spent | cash left |\n"
        << "|---|---|---|---|---|---|---|---|\n";
    // Both are running totals over all seasons and neither is ever reduced; the cash in hand is
    // their difference.
    double earned = kOpeningCash, spent = 0;
    bool bonusPaid = false;
    std::vector<std::string> notes;
    for (int season = 1; season <= static_cast<int>(catalogue.aiBoats.size()); ++season) {
        const size_t boatIndex = static_cast<size_t>((season - 1) * 5);
        const DragBoat& boat = catalogue.boats.at(boatIndex);
        const int boatPrice = catalogue.boatPrices.at(boatIndex);
        if (boatPrice > 0) {
            spent += boatPrice;
            // Paid once, at the first boat with a price above 0. The report text above states the
            // same 5000 separately, so the two have to change together.
            if (!bonusPaid) earned += 5000;  // the first boat bought with cash
            bonusPaid = true;
        }
        DragRace race;
        race.courseLength = catalogue.courseLength;
        race.opponent = catalogue.aiBoats[static_cast<size_t>(season - 1)];
        // Upgrades stay with their boat, so these restart each season, while earned and spent
        // carry on.
        int bought = 0, boughtSoFar = 0, stockWins = 0;
        // Taken after the boat's price was added, so that the season's note counts upgrades alone.
        const double spentBefore = spent + 0.0;
        bool impossible = false;
        for (int level = 0; level < wl::RaceOffer::ChampionshipLevels; ++level) {
            race.opponent.maxSpeed = float(*wl::RaceOffer::championshipSpeed(level));
            const int reward = wl::RaceOffer::championshipReward(season, level);
            // Passing bought as the start means that the count never falls within a season, even
            // if a later level could be won with less.
            const LevelResult result = cheapestWin(strip, race, boat, bought, races, reward);
            out << "| " << season << " | " << level + 1 << " | " << race.opponent.maxSpeed << " | ";
            // The row's first three cells are already written, so this branch has to finish the
            // other five before it leaves the season. The next season still runs, with the money
            // earned up to here.
            if (result.bought < 0) {
                out << "none wins | - | " << cash(earned) << " | " << cash(spent) << " | "
                    << cash(earned - spent) << " |\n";
                notes.push_back("season " + std::to_string(season) + " is impossible from level " +
                                std::to_string(level + 1) +
                                ": even all twelve torque levels win less than " +
                                std::to_string(int(kWinTarget * 100)) + "%");
                impossible = true;
                break;
            }
            bought = result.bought;
            stockWins += bought == 0 ? 1 : 0;
            // Pays only for levels not yet owned: going from 2 bought to 5 adds purchases[2], [3]
            // and [4].
            for (; boughtSoFar < bought; ++boughtSoFar) spent += purchases[size_t(boughtSoFar)];
            char rate[16];
            std::snprintf(rate, sizeof rate, "%.0f%%", 100 * result.winRate);
            out << bought << " | " << rate << " | " << cash(earned) << " | " << cash(spent) << " | "
                << cash(earned - spent) << (earned < spent ? " (short)" : "") << " |\n";
            // A shortfall is only reported. The walk goes on as if the upgrades had been bought,
            // so the cash left can be negative in this row and later ones.
            if (earned < spent)
                notes.push_back("season " + std::to_string(season) + " level " +
                                std::to_string(level + 1) + ": the upgrades cost more than the " +
                                "player has earned by then");
            // Added after the row is written, because a level's prize can't pay for the upgrades
            // needed to win it.
            earned += result.meanPayout;
        }
        if (!impossible)
            notes.push_back("season " + std::to_string(season) + ": its upgrades cost " +
                            cash(spent - spentBefore) + " in all, its smallest prize is " +
                            std::to_string(wl::RaceOffer::championshipReward(season, 0)));
        // The count of upgrades never falls, so this holds only if even the last level was won
        // with none.
        if (!impossible && stockWins == wl::RaceOffer::ChampionshipLevels)
            notes.push_back("season " + std::to_string(season) +
                            " is trivial: the stock boat wins every level");
    }
    out << "\n";
    // Looks for words in the notes written above, so rewording one of those means changing the
    // search here too. The season cost note contains none of them and doesn't count as a problem.
    if (std::none_of(notes.begin(), notes.end(), [](const std::string& note) {
            return note.find("impossible") != std::string::npos ||
                   note.find("trivial") != std::string::npos ||
                   note.find("cost more") != std::string::npos;
        }))
        notes.push_back("no season is impossible, unaffordable or trivial with this catalogue");
    for (const std::string& note : notes) out << "- " << note << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parse(argc, argv);
        const Catalogue catalogue = load(options.catalogue);
        const DragStrip strip(options.scenes);
        // The report is built in memory and the output file opened only at the end, so an error
        // while loading or racing leaves an earlier report untouched.
        std::ostringstream report;
        report << "# Balance\n\nWritten by `wl_balance` from `assets/data/boats.json` on the "
                  "test track (course "
               << catalogue.courseLength
               << " m, the player's boat with its upgrade torque, the AI boat at the "
                  "championship speed). Each race draws the AI's start reaction and the "
                  "driver's timing from its seed.\n\n";
        seasonOne(report, strip, catalogue, options.races);
        laterSeasons(report, strip, catalogue, options.races);
        // The upgrade prices are read from the catalogue's own directory, so a file given with
        // --catalogue needs the upgrade data beside it.
        const auto data = std::filesystem::path(options.catalogue).parent_path();
        upgradePath(report, strip, catalogue, wl::UpgradeCatalogue::read(data), options.races);
        std::ofstream out(options.out);
        if (!out) throw std::runtime_error("cannot write " + options.out);
        out << report.str();
        std::cout << report.str();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "wl_balance: " << e.what() << "\n";
        return 2;
    }
}
