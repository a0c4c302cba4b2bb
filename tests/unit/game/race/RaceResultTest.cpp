#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/RaceMode.h"
#include "unit/game/race/RaceSceneFixture.h"

namespace wl {
namespace {

namespace keys = profile::keys;
using profile::RaceMode;

struct RaceResultTest : ::testing::Test, test::RaceSceneFixture {
    RaceResultTest() {
        store.setInt(keys::Tutorial, 1);
        store.setInt(keys::SeasonSelected, 2);
        store.setInt(keys::RewardIfWin, 1000);
    }
    void race(RaceMode mode, bool win, int perfectShifts = 0) {
        store.setInt(keys::RaceMode, int(mode));
        load();
        ui().perfectshiftCount = perfectShifts;
        win ? ui().Winning() : ui().Loose();
    }
};

TEST_F(RaceResultTest, WinPaysRewardShiftAndStartBonusOnTheDialog) {
    store.setInt(keys::Coins, 100);
    race(RaceMode::QuickRace, true, 2);
    UIManager& hud = ui();
    EXPECT_EQ(hud.PShift, 100);
    EXPECT_GE(hud.PStart, 30);
    EXPECT_LE(hud.PStart, 59);
    EXPECT_EQ(hud.totalCoinGive, 1100 + hud.PStart);
    EXPECT_EQ(engine->timeScale(), 1);
    EXPECT_TRUE(hud.Winimg->activeInHierarchy());
    run(4.9);
    EXPECT_EQ(store.getInt(keys::Coins), 100);  // not before the dialog
    EXPECT_FALSE(hud.LevelCompleteDialog->activeInHierarchy());
    run(0.2);
    EXPECT_TRUE(hud.LevelCompleteDialog->activeInHierarchy());
    EXPECT_EQ(store.getInt(keys::Coins), 100 + hud.totalCoinGive);
    EXPECT_TRUE(hud.Boat[0]->activeInHierarchy());
    EXPECT_FALSE(engine->instance<Player>()->gameObject().activeSelf());
    run(1.1);
    EXPECT_EQ(hud.TotalCoins->text, std::to_string(hud.totalCoinGive));
    EXPECT_EQ(hud.RacePrice->text, "1000");
}

TEST_F(RaceResultTest, LossPaysBothBonusesButNoReward) {
    race(RaceMode::Championship, false, 4);
    EXPECT_EQ(ui().RacePrice->text, "0");
    EXPECT_GE(ui().totalCoinGive, 230);
    EXPECT_LE(ui().totalCoinGive, 259);
    EXPECT_TRUE(ui().Looseimg->activeInHierarchy());
}

TEST_F(RaceResultTest, ProgressByModeAndTheConsecutiveLossCounter) {
    struct Case {
        RaceMode mode;
        bool win;
        int championship, ranking, losses;
    };
    const Case cases[] = {
        {RaceMode::Championship, true, 1, 0, 0},  {RaceMode::Ranking, true, 0, 1, 0},
        {RaceMode::QuickRace, true, 0, 0, 0},     {RaceMode::DailyRace, true, 0, 0, 0},
        {RaceMode::Championship, false, 0, 0, 3}, {RaceMode::Ranking, false, 0, 0, 3},
        {RaceMode::QuickRace, false, 0, 0, 2},    {RaceMode::DailyRace, false, 0, 0, 2},
    };
    for (const Case& c : cases) {
        store.setInt(profile::key(keys::ChampionshipLvlPrefix, 2), 0);
        store.setInt(profile::key(keys::RankingModeLvlPrefix, 2), 0);
        store.setInt(keys::ContinueLoose, 2);
        race(c.mode, c.win);
        EXPECT_EQ(store.getInt("ChampionshipLvl2"), c.championship) << int(c.mode) << c.win;
        EXPECT_EQ(store.getInt("RankingModeLvl2"), c.ranking) << int(c.mode) << c.win;
        EXPECT_EQ(store.getInt(keys::ContinueLoose), c.losses) << int(c.mode) << c.win;
    }
}

TEST_F(RaceResultTest, ThirdWinInARowIsLuckyAndALossStartsAgain) {
    store.setInt(keys::Coins, 0);
    race(RaceMode::QuickRace, true);
    race(RaceMode::QuickRace, true);
    race(RaceMode::QuickRace, false);
    EXPECT_EQ(store.getInt(keys::LuckyPilot), 0);
    race(RaceMode::QuickRace, true);
    race(RaceMode::QuickRace, true);
    EXPECT_EQ(store.getInt(keys::LuckyPilotComCheck), 0);
    race(RaceMode::QuickRace, true);
    EXPECT_EQ(store.getInt(keys::LuckyPilotComCheck), 1);
    EXPECT_EQ(store.getInt(keys::Coins), 2000);      // paid at once; payouts wait for dialogs
    EXPECT_EQ(store.getInt(keys::SerialWinner), 5);  // all wins count here
    EXPECT_EQ(store.getInt(keys::ScoreForLeaderboard), 5);
}

TEST_F(RaceResultTest, TwelfthWinCompletesSerialWinnerDespiteLosses) {
    store.setInt(keys::SerialWinner, 11);
    store.setInt(keys::SkilledPilot, 6);
    race(RaceMode::QuickRace, false);
    race(RaceMode::QuickRace, true);
    EXPECT_EQ(store.getInt(keys::SerialWinnerComCheck), 1);
    EXPECT_EQ(store.getInt(keys::SkilledPilotComCheck), 0);
    EXPECT_EQ(store.getInt(keys::Coins), 5000);
}

TEST_F(RaceResultTest, ChampionshipLevelSevenBecomesEight) {
    store.setInt("ChampionshipLvl2", 7);
    race(RaceMode::Championship, true);
    EXPECT_EQ(store.getInt("ChampionshipLvl2"), 8);
}

TEST_F(RaceResultTest, OnlyTheFirstArrivalCounts) {
    store.setInt(keys::RaceMode, int(RaceMode::Championship));
    load();
    Player& player = *engine->instance<Player>();
    GameObject& ai = engine->instance<AIOpenent>()->gameObject();
    GameObject& finish = *engine->find("Finish");
    // Both boats reach the volume on the same physics step.
    player.gameObject().transform.position.z = finish.transform.position.z;
    ai.transform.position.z = finish.transform.position.z;
    run(0.1);
    EXPECT_FALSE(finish.activeSelf());
    EXPECT_EQ(store.getInt("ChampionshipLvl2") + store.getInt(keys::ContinueLoose), 1);
}

TEST_F(RaceResultTest, NitroPromptAfterTheFinishKeepsTheResultAtRealSpeed) {
    store.setInt(keys::Tutorial, 0);
    store.setInt(keys::SeasonSelected, 0);
    load();
    run(14);
    ui().prompts().tutorialCheckO = true;  // past the gear-shift prompt
    ui().Winning();
    run(10.1);  // the prompt is due 11 game seconds after the countdown, now at real speed
    EXPECT_TRUE(ui().prompts().NosTutorial->activeInHierarchy());
    EXPECT_EQ(engine->timeScale(), 0);
    const float raceTime = ui().divitime;
    ui().TutorialOff();
    EXPECT_EQ(engine->timeScale(), 1);
    EXPECT_FALSE(ui().timerbool);
    run(1);
    EXPECT_EQ(ui().divitime, raceTime);
}

}  // namespace
}  // namespace wl
