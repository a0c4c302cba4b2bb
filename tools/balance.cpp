// wl_balance: races the catalogue's boats against the championship AI speeds on the test track
// and writes the win rates as a markdown report (docs/balance.md).
//
//   wl_balance [--catalogue FILE] [--scenes DIR] [--races N] [--out FILE]

#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/race/track/DragStrip.h"

namespace {

using wl::DragBoat;
using wl::DragDriver;
using wl::DragRace;
using wl::DragStrip;
using wl::RaceRules;

// The race setup's upgrade torque for the sum of a boat's four owned counts.
constexpr float kStockUpgradeTorque = RaceRules::upgradeTorqueBonus(4);  // all four at stock
constexpr float kHalfUpgradeTorque = RaceRules::upgradeTorqueBonus(10);  // ten levels in all
constexpr float kFullUpgradeTorque = RaceRules::upgradeTorqueBonus(16);  // all four fully bought
const std::vector<float> kChampionshipSpeeds = {195, 200, 205, 210, 215, 220, 225, 230};

struct Options {
    std::string catalogue = WL_BALANCE_ASSET_DIR "/data/boats.json";
    std::string scenes = WL_BALANCE_ASSET_DIR "/scenes";
    std::string out = "docs/balance.md";
    int races = 200;
};

struct Catalogue {
    float courseLength = 600;
    std::vector<DragBoat> boats;
    std::vector<DragBoat> aiBoats;
};

struct Cell {
    int wins = 0;
    int races = 0;
    double playerSeconds = 0;
    double opponentSeconds = 0;
};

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
    for (const auto& entry : doc.at("boats")) catalogue.boats.push_back(boatFrom(entry));
    for (const auto& entry : doc.at("aiBoats")) catalogue.aiBoats.push_back(boatFrom(entry));
    return catalogue;
}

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

DragBoat withTorque(DragBoat boat, float extra) {
    boat.engineTorque += extra;
    return boat;
}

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

void speedHeader(std::ostream& out, const std::string& first) {
    out << "| " << first << " |";
    for (float speed : kChampionshipSpeeds) out << " " << speed << " |";
    out << "\n|---|";
    for (size_t i = 0; i < kChampionshipSpeeds.size(); ++i) out << "---|";
    out << "\n";
}

void winRateRow(std::ostream& out, const std::string& label, const DragStrip& strip, DragRace race,
                int races) {
    out << "| " << label << " |";
    for (float speed : kChampionshipSpeeds) {
        race.opponent.maxSpeed = speed;
        out << " " << percent(raceCell(strip, race, races)) << " |";
    }
    out << "\n";
}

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
    for (const auto& row : rows) {
        race.player = row.boat;
        race.driver = row.driver;
        winRateRow(out, row.label, strip, race, races);
    }

    out << "\nMean finish times in game seconds (the race clock shows half of them).\n\n";
    speedHeader(out, "boat");
    race.driver = DragDriver::OnTime;
    race.player = stock;
    timeRow(out, "stock boat 0, driver", strip, race, races, false);
    race.player = upgraded;
    timeRow(out, "upgraded boat 0, driver", strip, race, races, false);
    timeRow(out, "AI boat of season 1", strip, race, races, true);

    out << "\nGame seconds inside the perfect-shift window, by gear (seed 1; the race runs at "
           "twice real speed).\n\n| boat | 1 | 2 | 3 | 4 | 5 |\n|---|---|---|---|---|---|\n";
    race.seed = 1;
    race.player = stock;
    windowRow(out, "stock boat 0", strip, race);
    race.player = upgraded;
    windowRow(out, "upgraded boat 0", strip, race);
}

void laterSeasons(std::ostream& out, const DragStrip& strip, const Catalogue& catalogue,
                  int races) {
    out << "\n## Every season, its first boat against its AI boat\n\nWin rate with the "
           "driver.\n\n";
    speedHeader(out, "season, boat");
    for (size_t season = 0; season < catalogue.aiBoats.size(); ++season) {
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

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parse(argc, argv);
        const Catalogue catalogue = load(options.catalogue);
        const DragStrip strip(options.scenes);
        std::ostringstream report;
        report << "# Balance\n\nWritten by `wl_balance` from `assets/data/boats.json` on the "
                  "test track (course "
               << catalogue.courseLength
               << " m, the player's boat with its upgrade torque, the AI boat at the "
                  "championship speed). Each race draws the AI's start reaction and the "
                  "driver's timing from its seed.\n\n";
        seasonOne(report, strip, catalogue, options.races);
        laterSeasons(report, strip, catalogue, options.races);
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
