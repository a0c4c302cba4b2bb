/*
 * Checks the race offer rules on their own and then the panel that applies them. A mode button
 * fills in reward, difficulty, distance and, in most modes, the rival boat speed, and writes part
 * of that to the store for the race to read. RaceBtn then goes through its checks, takes fuel and
 * starts loading the race scene. The panel reads seasons and levels from the store at start-up, so
 * tests prepare the store before build() and press buttons after it. RaceModeCheck is 0 for
 * championship, 1 for ranking, 2 for quick races and 3 for the daily race.
 */
#include "game/selection/RaceSelection.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/AsyncSceneLoad.h"
#include "game/flow/LoadingManager.h"
#include "game/profile/ProfileKeys.h"
#include "platform/i18n/LocalizedText.h"
#include "unit/game/menu/MenuFixture.h"

namespace wl {
namespace {

namespace keys = profile::keys;
using Difficulty = RaceOffer::Difficulty;

struct RaceSelectionTest : ::testing::Test, test::MenuFixture {
    // The scene is not built here, because tests still have to store their own season, level, fuel
    // or losses before start-up reads them.
    RaceSelectionTest() { test::returningPlayer(store); }
    bool raceButtonShown() const { return selection->RacestartBtn->activeSelf(); }
    int speed() const { return storeInt(keys::AIBoatSpeed); }
};

TEST(RaceOffer, ChampionshipAndRankingLevelsSetRewardDifficultyAndSpeed) {
    EXPECT_EQ(RaceOffer::championshipReward(2, 3), 17000);
    // The difficulty limits are tested on both sides: levels 3 to 5 are medium, with 2 and 6 as
    // the neighbours that must fall outside.
    EXPECT_EQ(RaceOffer::championshipDifficulty(2), Difficulty::Easy);
    EXPECT_EQ(RaceOffer::championshipDifficulty(3), Difficulty::Medium);
    EXPECT_EQ(RaceOffer::championshipDifficulty(5), Difficulty::Medium);
    EXPECT_EQ(RaceOffer::championshipDifficulty(6), Difficulty::Hard);
    EXPECT_EQ(RaceOffer::championshipSpeed(0), 195);
    // The tested speeds rise by 5 a level: 195 + 7 * 5 = 230. Level 8 means the championship is
    // complete, so there is no speed to offer.
    EXPECT_EQ(RaceOffer::championshipSpeed(7), 230);
    EXPECT_EQ(RaceOffer::championshipSpeed(8), std::nullopt);
    EXPECT_EQ(RaceOffer::rankingReward(1, 9), 4450);
    EXPECT_EQ(RaceOffer::rankingDifficulty(8), Difficulty::Easy);
    EXPECT_EQ(RaceOffer::rankingDifficulty(9), Difficulty::Medium);
    EXPECT_EQ(RaceOffer::rankingDifficulty(16), Difficulty::Medium);
    EXPECT_EQ(RaceOffer::rankingDifficulty(17), Difficulty::Hard);
    // The bar shows the level out of 25: 9 / 25 = 0.36.
    EXPECT_FLOAT_EQ(RaceOffer::rankingFill(9), 0.36f);
}

TEST(RaceOffer, RandomSpeedsStayInsideTheirDifficultysRangeAndReachItsEnds) {
    // A fixed seed makes the draws the same in each run, so this test cannot fail by chance.
    Random random(5);
    const std::tuple<Difficulty, int, int> ranges[] = {
        {Difficulty::Easy, 170, 189}, {Difficulty::Medium, 190, 219}, {Difficulty::Hard, 220, 229}};
    for (const auto& [difficulty, low, high] : ranges) {
        int seenLow = 1000, seenHigh = 0;
        // The widest range has 30 values, so 2000 draws are plenty to meet both ends. That proves
        // the bounds are inclusive, which a plain range check would not.
        for (int i = 0; i < 2000; ++i) {
            const int speed = RaceOffer::randomSpeed(difficulty, random);
            seenLow = std::min(seenLow, speed);
            seenHigh = std::max(seenHigh, speed);
        }
        EXPECT_EQ(seenLow, low);
        EXPECT_EQ(seenHigh, high);
    }
}

TEST_F(RaceSelectionTest, StartUpOpensTheCurrentSeasonsChampionship) {
    store.setInt(keys::CurrentSeasonNo, 2);
    // Season levels are stored under a key that ends in the season number, and the boat's overall
    // value under one that ends in the WeaponNo, here 4.
    store.setInt("ChampionshipLvl2", 3);
    store.setInt(keys::WeaponNo, 4);
    store.setInt("OverAllSV4", 52);
    build();
    EXPECT_EQ(selection->seasonSelected, 2);
    EXPECT_EQ(selection->RaceModeCheck, 0);
    // Seasons count from 1 but the arrays from 0, so season 2 is at index 1.
    EXPECT_TRUE(selection->SeasonBtn[1]->activeSelf());
    EXPECT_TRUE(selection->SeasonInfo[1]->activeSelf());
    EXPECT_EQ(selection->Reward->text, "17000");
    EXPECT_EQ(storeInt(keys::RewardIfWin), 17000);
    EXPECT_EQ(selection->DifficultyTxt->text, "medium");
    EXPECT_EQ(selection->MilesTxt->text, "1/3");
    // Level 3 gives 195 + 3 * 5 = 210.
    EXPECT_EQ(speed(), 210);
    // Level 3 lights the marker at index 2 and leaves index 3, the race still to be won, dark.
    EXPECT_TRUE(selection->ChampRadio[2]->activeSelf());
    EXPECT_FALSE(selection->ChampRadio[3]->activeSelf());
    EXPECT_EQ(selection->SeasonTxt->text, "2");
    EXPECT_EQ(selection->CurrentBoatOverAllTxt->text, "52");
    EXPECT_EQ(selection->FuelTxt->text, "10");
    EXPECT_TRUE(raceButtonShown());
    // DailyRewardCheck was not set, so the daily race stays closed.
    EXPECT_FALSE(selection->DailyRaceBtn[0]->interactable);
    const auto calls = services.take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "event missionOrLevelStarted 2"), calls.end());
}

TEST_F(RaceSelectionTest, ACompleteChampionshipUnlocksTheNextSeasonAtTheNextStart) {
    // Start-up itself moves the season on: level 8 is complete, so CurrentSeasonNo goes from 1 to
    // 2 before the panel chooses what to show.
    store.setInt("ChampionshipLvl1", 8);
    build();
    EXPECT_EQ(storeInt(keys::CurrentSeasonNo), 2);
    EXPECT_EQ(selection->seasonSelected, 2);
    EXPECT_EQ(selection->Reward->text, "14000");
}

TEST_F(RaceSelectionTest,
       AfterTheFifthChampionshipThePanelOpensOnSeasonFiveWithItsChampionshipDone) {
    store.setInt(keys::CurrentSeasonNo, 5);
    store.setInt("ChampionshipLvl5", 8);
    build();
    // The stored season runs on to 6 as a sign that all five are done, while the selected season
    // is held at 5. Using the stored value as an index would go past the last season button.
    EXPECT_EQ(storeInt(keys::CurrentSeasonNo), 6);
    EXPECT_EQ(selection->seasonSelected, 5);
    EXPECT_TRUE(selection->SeasonBtn[4]->activeSelf());
    EXPECT_FALSE(raceButtonShown()) << "the championship is complete";
    selection->RankingModeBtn(5);
    EXPECT_TRUE(raceButtonShown()) << "ranking and quick races go on";
    selection->RaceBtn();
    // The race must be handed the season on show, 5, and not the stored 6.
    EXPECT_EQ(storeInt(keys::SeasonSelected), 5);
}

TEST_F(RaceSelectionTest, SeasonFiveShowsItsOwnMarker) {
    store.setInt(keys::CurrentSeasonNo, 5);
    build();
    EXPECT_TRUE(selection->SeasonBtn[4]->activeSelf());
    EXPECT_FALSE(selection->SeasonBtn[3]->activeSelf());
}

TEST_F(RaceSelectionTest, ALockedSeasonShowsItsLockAndOffersNoRace) {
    build();
    // The reward text is remembered because a locked season must leave the previous offer on
    // display.
    const std::string reward = selection->Reward->text;
    selection->seasonbtn(3);
    EXPECT_EQ(selection->seasonSelected, 3);
    EXPECT_TRUE(selection->Seasonlock[2]->activeSelf());
    EXPECT_TRUE(selection->Seasonlock[2]->parent()->activeSelf());
    EXPECT_EQ(selection->Reward->text, reward) << "the mode display stays";
    EXPECT_FALSE(raceButtonShown());
    selection->RankingModeBtn(3);
    EXPECT_FALSE(raceButtonShown()) << "no mode opens a locked season";
    // RaceBtn is called although its button is hidden, which proves that the method checks the
    // lock itself: the fuel stays at 10.
    selection->RaceBtn();
    EXPECT_EQ(storeInt(keys::Fuel), 10);
    selection->seasonbtn(1);
    EXPECT_FALSE(selection->Seasonlock[2]->activeSelf());
    // The lock's parent has to go as well, not just the lock of season 3, before the season 1
    // offer is usable again.
    EXPECT_FALSE(selection->Seasonlock[0]->parent()->activeSelf());
    EXPECT_TRUE(raceButtonShown());
}

TEST_F(RaceSelectionTest, ASeasonWithItsRankingCompleteOffersNoRace) {
    store.setInt(keys::CurrentSeasonNo, 2);
    // 25 is the full ranking count, the same total that the "9/25" text shows.
    store.setInt("RankingModeLvl2", 25);
    build();
    selection->seasonbtn(2);
    EXPECT_FALSE(raceButtonShown());
}

TEST_F(RaceSelectionTest, RankingShowsLevelBarAndARandomSpeedOfItsDifficulty) {
    store.setInt("RankingModeLvl1", 9);
    build();
    // The enlargement acts on the engine's selected object, so the press has to come before the
    // mode call.
    pressMode(1);
    selection->RankingModeBtn(1);
    EXPECT_EQ(selection->RaceModeCheck, 1);
    EXPECT_EQ(selection->Reward->text, "4450");
    EXPECT_EQ(selection->RankingTxt->text, "9/25");
    EXPECT_FLOAT_EQ(selection->RankingBar->fillAmount, 0.36f);
    EXPECT_EQ(selection->DifficultyTxt->text, "medium");
    EXPECT_GE(speed(), 190);
    EXPECT_LE(speed(), 219);
    // The pressed button grows, its first siblings are set back.
    EXPECT_FLOAT_EQ(modeButtons[1]->transform.scale.x, 1.15f);
    EXPECT_FLOAT_EQ(modeButtons[0]->transform.scale.x, 0.8f);
    // The sibling after the pressed button keeps its scale of 1; only the one before it drops to
    // 0.8 here.
    EXPECT_FLOAT_EQ(modeButtons[2]->transform.scale.x, 1);
}

TEST_F(RaceSelectionTest, ChampionshipEnlargementSkipsSeasonButtonsAndButtonsElsewhere) {
    build();
    pressMode(2);
    selection->ChampionShipModeBtn(1);
    // Championship uses its own size, 0.85, where a ranking press gives 1.15.
    EXPECT_FLOAT_EQ(modeButtons[2]->transform.scale.x, 0.85f);
    // The scale is put back to 1 so that a further change by seasonbtn would show.
    modeButtons[2]->transform.scale = {1, 1, 1};
    selection->seasonbtn(1);
    EXPECT_FLOAT_EQ(modeButtons[2]->transform.scale.x, 1) << "a season button does not enlarge";
    // The selected object can be any button of the menu, so the panel must leave alone those that
    // are not its own.
    engine->setSelectedObject(menu->NoCash);  // outside the panel
    menu->NoCash->transform.scale = {1, 1, 1};
    selection->ChampionShipModeBtn(1);
    EXPECT_FLOAT_EQ(menu->NoCash->transform.scale.x, 1);
}

TEST_F(RaceSelectionTest, QuickRaceDifficultiesMultiplyTheBaseAndTheLastPressCounts) {
    build();
    const int speedBefore = speed();
    // Opening quick mode shows the easy offer but leaves the speed of the former mode in the store
    // until a difficulty is chosen.
    selection->QuickModeBtn(2);
    EXPECT_EQ(selection->RaceModeCheck, 2);
    EXPECT_EQ(selection->Reward->text, "3050");
    EXPECT_EQ(selection->DifficultyTxt->text, "easy");
    EXPECT_EQ(speed(), speedBefore) << "no speed until a difficulty is pressed";
    // The factors are 1, 2 and 3 on a base of 3050, giving 3050, 6100 and 9150. Each press starts
    // from the base and not from the last reward, which is why easy returns to 3050 after hard.
    selection->QuickModeMediumBtn();
    EXPECT_EQ(storeInt(keys::RewardIfWin), 6100);
    EXPECT_EQ(selection->MilesTxt->text, "1/3");
    selection->QuickModeHardBtn();
    EXPECT_EQ(storeInt(keys::RewardIfWin), 9150);
    EXPECT_GE(speed(), 220);
    EXPECT_EQ(selection->DifficultyTxt->text, "hard");
    selection->QuickModeEasyBtn();
    EXPECT_EQ(storeInt(keys::RewardIfWin), 3050);
    EXPECT_LE(speed(), 189);
    EXPECT_EQ(selection->MilesTxt->text, "1/2");
}

TEST_F(RaceSelectionTest, DifficultyTextsFollowTheLanguage) {
    build();
    // The language changes before the difficulty is pressed, so the text must be looked up at the
    // press and not kept from start-up.
    language->ChangeLanguage(1);
    selection->QuickModeBtnForTutorial(1);
    selection->QuickModeHardBtn();
    EXPECT_EQ(selection->DifficultyTxt->text, "schwer");
}

TEST_F(RaceSelectionTest, ADifficultyShownFollowsALaterLanguageChangeWithALocalizedTextBesideIt) {
    build();
    // A LocalizedText on the same object also writes this text. The panel has to work through it,
    // or one of the two would overwrite the other.
    selection->DifficultyTxt->gameObject().addComponent<LocalizedText>();
    selection->QuickModeBtnForTutorial(1);
    selection->QuickModeMediumBtn();
    step();
    EXPECT_EQ(selection->DifficultyTxt->text, "medium");
    language->ChangeLanguage(1);
    // The new language reaches the shown text with the next frame, without another press.
    step();
    EXPECT_EQ(selection->DifficultyTxt->text, "mittel");
}

TEST_F(RaceSelectionTest, TheRaceButtonTakesOneFuelHandsOverAndLoadsTheRace) {
    store.setInt(keys::CurrentSeasonNo, 2);
    build();
    selection->seasonbtn(2);
    selection->RankingModeBtn(2);
    selection->RaceBtn();
    selection->RaceBtn();  // a second press of the same frame
    EXPECT_EQ(storeInt(keys::Fuel), 9);
    EXPECT_EQ(selection->FuelTxt->text, "9");
    // The store receives the panel's mode, 1 for ranking, together with the season, as the race
    // scene's input.
    EXPECT_EQ(storeInt(keys::RaceMode), 1);
    EXPECT_EQ(storeInt(keys::SeasonSelected), 2);
    EXPECT_TRUE(menu->Loading->activeSelf());
    EXPECT_EQ(engine->timeScale(), 1);
    LoadingManager* loading = LoadingManager::instance(*engine);
    // The operation is read through this pointer, so the test stops here if no loading manager
    // exists.
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->operation, nullptr);
    EXPECT_EQ(loading->operation->scene(), "GamePlay");
    step();
    selection->RaceBtn();  // and one in a later frame, while the race loads
    EXPECT_EQ(storeInt(keys::Fuel), 9);
}

TEST_F(RaceSelectionTest, WithoutFuelTheRaceButtonOpensTheFuelDialogWhateverTheLosses) {
    store.setInt(keys::Fuel, 0);
    // Five losses alone would open the upgrade dialog. With no fuel as well, the fuel check must
    // win, so this also fixes the order of the two checks.
    store.setInt(keys::ContinueLoose, 5);
    build();
    selection->RaceBtn();
    EXPECT_TRUE(selection->NoFuelPanel->activeSelf());
    EXPECT_FALSE(selection->upgradeBoatDialog->activeSelf());
    EXPECT_FALSE(menu->Loading->activeSelf());
    EXPECT_EQ(storeInt(keys::Fuel), 0);
}

TEST_F(RaceSelectionTest, ThreeLossesInARowOpenTheUpgradeDialogInsteadOfARace) {
    store.setInt(keys::ContinueLoose, 3);
    build();
    selection->RaceBtn();
    EXPECT_TRUE(selection->upgradeBoatDialog->activeSelf());
    EXPECT_EQ(storeInt(keys::Fuel), 10);
    // Three losses are the limit and two still race. The same panel is used again, which shows
    // that the dialog neither took fuel nor blocked later presses.
    store.setInt(keys::ContinueLoose, 2);
    selection->RaceBtn();
    EXPECT_EQ(storeInt(keys::Fuel), 9);
}

TEST_F(RaceSelectionTest, RaceAwaySkipsTheChecksButNeverTakesFuelBelowNothing) {
    store.setInt(keys::Fuel, 0);
    store.setInt(keys::ContinueLoose, 4);
    build();
    selection->QuickModeBtn(1);
    // RaceAway ignores both the empty tank and the four losses, and the fuel is held at 0 where a
    // plain subtraction would give -1.
    selection->RaceAway();
    EXPECT_EQ(storeInt(keys::Fuel), 0);
    EXPECT_EQ(storeInt(keys::RaceMode), 2);
    EXPECT_TRUE(menu->Loading->activeSelf());
    // The load is carried out in the next frame. It fails here for want of the scene, so the
    // active scene stays and the log names the one that was asked for.
    step();
    EXPECT_EQ(engine->scenes().activeSceneName(), "Empty") << "no race scene in the fixtures";
    EXPECT_NE(log.recordText().find("GamePlay"), std::string::npos);
}

TEST_F(RaceSelectionTest, ADailyRaceKeepsTheSpeedAndClosesTheDailyRaceWhenStarted) {
    store.setInt(keys::DailyRewardCheck, 1);
    build();
    EXPECT_TRUE(selection->DailyRaceBtn[4]->interactable);
    // The championship speed from start-up is kept for comparison, since a daily race sets a
    // reward but no speed of its own.
    const int speedBefore = speed();
    selection->DailyRewardBtn();
    EXPECT_EQ(selection->RaceModeCheck, 3);
    EXPECT_EQ(selection->Reward->text, "16875");
    EXPECT_EQ(storeInt(keys::RewardIfWin), 16875);
    EXPECT_EQ(selection->MilesTxt->text, "1/4");
    EXPECT_EQ(selection->DifficultyTxt->text, "easy");
    EXPECT_EQ(speed(), speedBefore);
    selection->RaceBtn();
    // The daily race is used up when it starts, not when it is won, so leaving it midway does not
    // give it back.
    EXPECT_EQ(storeInt(keys::DailyRewardCheck), 0);
    EXPECT_EQ(storeInt(keys::RaceMode), 3);
}

TEST_F(RaceSelectionTest, SeasonArgumentsOutsideOneToFiveAreRefused) {
    build();
    // Too low, too high and negative seasons are tried on three different buttons; the season is
    // later used to pick array entries and store keys.
    EXPECT_THROW(selection->seasonbtn(0), std::invalid_argument);
    EXPECT_THROW(selection->ChampionShipModeBtn(6), std::invalid_argument);
    EXPECT_THROW(selection->RankingModeBtn(-1), std::invalid_argument);
}

}  // namespace
}  // namespace wl
