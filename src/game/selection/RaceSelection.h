#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "game/selection/RaceOffer.h"

namespace wl {

class Button;
class Image;
class Registry;
class Text;

// `_RaceSelection`, the race-selection panel of the main menu: the player picks a season and a
// mode (championship, ranking, quick race with a difficulty, daily race); the panel shows the
// reward, difficulty and distance, writes "RewardIfWin" and "AIBoatSpeed", and the race button
// spends one fuel, hands the mode and season to the race and loads it. The single instance:
// RaceSelection::instance(engine).
class RaceSelection : public Component {
public:
    static constexpr int LossesBeforeUpgradeDialog = 3;
    // The current season once every championship is complete.
    static constexpr int AllSeasonsComplete = 6;
    // Button enlargement: the first siblings of a pressed mode button and their scales.
    static constexpr float kSiblingScales[] = {0.8f, 1, 1, 1};
    static constexpr float kPressedChampionshipScale = 0.85f;
    static constexpr float kPressedModeScale = 1.15f;

    std::vector<GameObject*> ChampRadio;
    std::vector<GameObject*> SeasonInfo;
    Image* RankingBar = nullptr;
    Text* RankingTxt = nullptr;
    Text* MilesTxt = nullptr;
    Text* DifficultyTxt = nullptr;
    Text* Reward = nullptr;
    std::vector<GameObject*> SeasonBtn;
    std::vector<GameObject*> Seasonlock;  // index season - 1; each one's parent is the overlay
    int RaceModeCheck = 0;
    int seasonSelected = 1;
    GameObject* RacestartBtn = nullptr;
    Text* SeasonTxt = nullptr;
    Text* CurrentBoatOverAllTxt = nullptr;
    Text* FuelTxt = nullptr;
    GameObject* NoFuelPanel = nullptr;
    GameObject* upgradeBoatDialog = nullptr;
    std::vector<Button*> DailyRaceBtn;
    bool dailyrewardCheck = false;  // unused: the profile key says whether the daily race is open
    bool Seasonzoomcheck = false;
    int quickReward = 0;

    static void describe(Registry& registry);
    static RaceSelection* instance(const Engine& engine);

    void awake() override;
    void start() override;

    void seasonbtn(int s);
    void ChampionShipModeBtn(int s);
    void SpeedForChampionShip(int s);
    void RankingModeBtn(int s);
    void QuickModeBtn(int i);
    void QuickModeBtnForTutorial(int i);
    void QuickModeEasyBtn();
    void QuickModeMediumBtn();
    void QuickModeHardBtn();
    void DailyRewardBtn();
    void RaceBtn();
    void RaceAway();

    // Refreshes from the profile: the fuel text, the overall rating of the boat in use.
    void showFuel();
    void showBoatOverall();
    // Makes the daily-race buttons interactable (the daily reward was collected).
    void openDailyRaces();

    // The season the panel opens on for a stored current season: 1-5, the last season once all
    // are complete (6); a value below 1 counts as season 1.
    static int openingSeason(int currentSeason);

private:
    int championshipLevel(int season) const;
    int rankingLevel(int season) const;
    void offer(int reward, RaceOffer::Difficulty difficulty);
    void showDifficulty(RaceOffer::Difficulty difficulty);
    // Whether the selected season is above the current one.
    bool seasonLocked() const;
    void setRaceButton(bool shown);
    void setAIBoatSpeed(int speed);
    void quickDifficulty(RaceOffer::Difficulty difficulty);
    void enlargePressed(float pressedScale);
    // Writes the hand-over and takes one fuel (none when there is none); one transaction.
    void handOver(bool dailyRace);
    void showLoading();

    bool raceStarting_ = false;
};

}  // namespace wl
