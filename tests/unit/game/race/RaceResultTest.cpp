/*
 * Checks what a finished race pays, shows and stores. The first fixture loads the race scene, ends
 * the race through the HUD and steps the engine up to the dialog about five seconds later. The
 * payout is worked out at the finish but credited only with the dialog, while progress, loss
 * counts and achievements are stored at once. The second fixture calls RaceResult directly on a
 * bare store, for number limits and absent services.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Random.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/RaceMode.h"
#include "game/race/RaceResult.h"
#include "unit/game/race/RaceSceneFixture.h"
#include "unit/game/race/RecordingServices.h"

namespace wl {
namespace {

namespace keys = profile::keys;
using profile::RaceMode;

// Loading the scene again leaves the store alone, so a test can play several races in a row on one
// profile. Season 2 is why the level keys below end in 2.
struct RaceResultTest : ::testing::Test, test::RaceSceneFixture {
    RaceResultTest() {
        store.setInt(keys::Tutorial, 1);
        store.setInt(keys::SeasonSelected, 2);
        store.setInt(keys::RewardIfWin, 1000);
    }
    // The shift count has to be set after load() and before the finish, which turns it into a
    // bonus. No frame is stepped here, so the wait for the dialog still lies ahead.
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
    // Two perfect shifts at 50 each make 100; with the 1000 reward and the start bonus the total
    // lies between 1130 and 1159.
    EXPECT_EQ(hud.PShift, 100);
    EXPECT_GE(hud.PStart, 30);
    EXPECT_LE(hud.PStart, 59);
    EXPECT_EQ(hud.totalCoinGive, 1100 + hud.PStart);
    // The race loads at time scale 2 and the finish drops it to 1, so from here the seconds given
    // to run() equal game seconds.
    EXPECT_EQ(engine->timeScale(), 1);
    EXPECT_TRUE(hud.Winimg->activeInHierarchy());
    run(4.9);
    EXPECT_EQ(store.getInt(keys::Coins), 100);  // not before the dialog
    EXPECT_FALSE(hud.LevelCompleteDialog->activeInHierarchy());
    // 4.9 s is 294 frames and 0.2 s adds 12, which puts the clock at 5.1 s, just past the dialog's
    // due time.
    run(0.2);
    EXPECT_TRUE(hud.LevelCompleteDialog->activeInHierarchy());
    EXPECT_EQ(store.getInt(keys::Coins), 100 + hud.totalCoinGive);
    EXPECT_TRUE(hud.Boat[0]->activeInHierarchy());
    EXPECT_FALSE(engine->instance<Player>()->gameObject().activeSelf());
    run(1.1);
    EXPECT_EQ(hud.TotalCoins->text, std::to_string(hud.totalCoinGive));
    EXPECT_EQ(hud.RacePrice->text, "1000");
}

TEST_F(RaceResultTest, TheFinishScreenCountsTheBonusesInItsFirstSecond) {
    race(RaceMode::QuickRace, true, 3);
    UIManager& hud = ui();
    EXPECT_TRUE(hud.FinishBonuses->activeInHierarchy());
    EXPECT_TRUE(hud.RacePrice->gameObject().activeInHierarchy());
    EXPECT_FALSE(hud.LevelCompleteDialog->activeInHierarchy());
    run(0.5);
    EXPECT_GT(std::stof(hud.RacePrice->text), 0);
    EXPECT_LT(std::stof(hud.RacePrice->text), 1000);  // still counting
    // Together with the 0.5 s above this makes 1.05 s, just beyond the one-second count, so the
    // labels must show their end values.
    run(0.55);
    EXPECT_EQ(hud.RacePrice->text, "1000");
    EXPECT_EQ(hud.PerfectShift->text, "150");
    EXPECT_EQ(hud.PerfectStart->text, std::to_string(hud.PStart));
    EXPECT_EQ(hud.TotalCoins->text, "0");  // the total waits for the dialog
    run(4);
    EXPECT_TRUE(hud.LevelCompleteDialog->activeInHierarchy());
    EXPECT_TRUE(hud.FinishBonuses->activeInHierarchy());  // both screens stay up
    EXPECT_NE(hud.RacePrice->gameObject().parent(), hud.LevelCompleteDialog);
}

TEST_F(RaceResultTest, LossPaysBothBonusesButNoReward) {
    race(RaceMode::Championship, false, 4);
    EXPECT_EQ(ui().RacePrice->text, "0");
    // Four shifts give 200 and the start 30 to 59; the stored 1000 adds nothing after a loss.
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
        // The store keeps what the previous case wrote, so each case starts again from level 0 and
        // two losses in a row. A win clears the losses, a Championship or Ranking loss makes them
        // 3, and the other modes leave 2.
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
    // The loss set the count back to 0, so the next two wins bring it only to 2 and the third
    // completes it.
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
    // One win short of twelve: the loss leaves 11 standing, unlike the lucky-pilot count, and the
    // win makes 12. Exactly 5000 coins show that no other achievement paid.
    store.setInt(keys::SerialWinner, 11);
    store.setInt(keys::SkilledPilot, 6);
    race(RaceMode::QuickRace, false);
    race(RaceMode::QuickRace, true);
    EXPECT_EQ(store.getInt(keys::SerialWinnerComCheck), 1);
    EXPECT_EQ(store.getInt(keys::SkilledPilotComCheck), 0);
    EXPECT_EQ(store.getInt(keys::Coins), 5000);
}

TEST_F(RaceResultTest, ShiftPressesPastTheLimitOfTheCounterStayThere) {
    load();
    // One more increment would overflow the counter. The RPM of 5800 lies inside the perfect
    // window of 5500 to 6000, yet this press must not count as a perfect shift either.
    ui().gearquantitycheck = std::numeric_limits<int>::max();
    ui().RPM = 5800;
    ui().GearShiftingBtn();
    EXPECT_EQ(ui().gearquantitycheck, std::numeric_limits<int>::max());
    EXPECT_EQ(ui().perfectshiftCount, 0);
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
    // From empty counters a win leaves 1 + 0 and a loss 0 + 1, while a win followed by a loss
    // would leave 2.
    EXPECT_EQ(store.getInt("ChampionshipLvl2") + store.getInt(keys::ContinueLoose), 1);
}

TEST_F(RaceResultTest, NitroPromptAfterTheFinishKeepsTheResultAtRealSpeed) {
    store.setInt(keys::Tutorial, 0);
    store.setInt(keys::SeasonSelected, 0);
    load();
    // At time scale 2 these 14 s cover 28 game seconds, past the last countdown step at 27. After
    // Winning() drops the scale to 1, 10.1 s more reach 38.1, just after the prompt's 38.
    run(14);
    ui().prompts().tutorialCheckO = true;  // past the gear-shift prompt
    ui().Winning();
    run(10.1);  // the prompt is due 11 game seconds after the countdown, now at real speed
    EXPECT_TRUE(ui().prompts().NosTutorial->activeInHierarchy());
    EXPECT_EQ(engine->timeScale(), 0);
    const float raceTime = ui().divitime;
    // Closing the prompt sets time running again, but the race clock must stay stopped at the
    // finish time.
    ui().TutorialOff();
    EXPECT_EQ(engine->timeScale(), 1);
    EXPECT_FALSE(ui().timerbool);
    run(1);
    EXPECT_EQ(ui().divitime, raceTime);
}

// The bookkeeping alone, on a bare store.
struct RaceResultBookkeeping : ::testing::Test {
    RaceResultBookkeeping() { store.setInt(keys::SeasonSelected, 2); }
    RaceResult result() { return RaceResult(store, &services, &services); }

    MemoryStore store;
    test::RecordingServices services;
    Random random{3};
};

TEST_F(RaceResultBookkeeping, PayoutTerms) {
    struct Case {
        int reward, perfectShifts, shiftBonus;
    };
    // Shifts pay 50 each up to four, so 4 and 9 both give 200, and a count of -1 gives 0 instead
    // of a deduction.
    const Case cases[] = {{1000, 0, 0}, {1000, 4, 200}, {0, 4, 200}, {0, 9, 200}, {500, -1, 0}};
    for (const Case& c : cases) {
        const RacePayout payout = RaceResult::payout(c.reward, c.perfectShifts, random);
        EXPECT_EQ(payout.reward, c.reward);
        EXPECT_EQ(payout.shiftBonus, c.shiftBonus) << c.perfectShifts;
        EXPECT_GE(payout.startBonus, 30);
        EXPECT_LE(payout.startBonus, 59);
        EXPECT_EQ(payout.total, c.reward + c.shiftBonus + payout.startBonus);
    }
}

TEST_F(RaceResultBookkeeping, CashLevelsAndCountersHoldAtTheThirtyTwoBitLimit) {
    constexpr int Max = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        std::string_view key;
        int start;
        void (*act)(RaceResult&, Random&);
        int expected;
    };
    // The first balance is 647 below the limit and its payout is at least 1230. In the second,
    // reward plus bonuses already exceed an int before anything is credited. The counters start at
    // the limit, where one more step would overflow.
    const Case cases[] = {
        {"a win's payout on a full balance", keys::Coins, 2'147'483'000,
         [](RaceResult& r, Random& random) {
             r.creditPayout(RaceResult::payout(1000, 4, random).total);
         },
         Max},
        {"the largest reward", keys::Coins, 0,
         [](RaceResult& r, Random& random) {
             r.creditPayout(RaceResult::payout(Max, 4, random).total);
         },
         Max},
        {"a championship level", "ChampionshipLvl2", Max,
         [](RaceResult& r, Random&) { r.advanceProgress(); }, Max},
        {"the consecutive-loss counter", keys::ContinueLoose, Max,
         [](RaceResult& r, Random&) { r.countLoss(); }, Max},
        {"the leaderboard's win count", keys::ScoreForLeaderboard, Max,
         [](RaceResult& r, Random&) { r.recordWin({}); }, Max},
        {"an achievement counter", keys::SerialWinner, Max,
         [](RaceResult& r, Random&) { r.recordWin({}); }, Max},
        {"a perfect-shift counter", keys::KnowHowShift, Max,
         [](RaceResult& r, Random&) { r.recordPerfectShift(); }, Max},
    };
    for (const Case& c : cases) {
        store.setInt(keys::RaceMode, int(RaceMode::Championship));
        store.setInt(c.key, c.start);
        RaceResult bookkeeping = result();
        c.act(bookkeeping, random);
        EXPECT_EQ(store.getInt(c.key), c.expected) << c.what;
    }
    EXPECT_EQ(store.getInt(keys::SerialWinnerComCheck), 0);  // a held counter completes nothing
}

TEST_F(RaceResultBookkeeping, AnAchievementPaidOnAFullBalanceKeepsItFull) {
    store.setInt(keys::Coins, std::numeric_limits<int>::max() - 10);
    // With two wins on record this one completes the achievement. Only 10 of its 2000 coins fit,
    // and the balance stops at the limit.
    store.setInt(keys::LuckyPilot, 2);
    result().recordWin({});
    EXPECT_EQ(store.getInt(keys::LuckyPilotComCheck), 1);
    EXPECT_EQ(store.getInt(keys::Coins), std::numeric_limits<int>::max());
}

TEST_F(RaceResultBookkeeping, WithoutServicesTheProfileStillRecordsEverything) {
    store.setInt(keys::LuckyPilot, 2);
    // Null for both services silences the reports only; the achievement, its coins and the win
    // count still reach the store.
    RaceResult(store, nullptr, nullptr).recordWin({});
    EXPECT_EQ(store.getInt(keys::LuckyPilotComCheck), 1);
    EXPECT_EQ(store.getInt(keys::Coins), 2000);
    EXPECT_EQ(store.getInt(keys::ScoreForLeaderboard), 1);
}

}  // namespace
}  // namespace wl
