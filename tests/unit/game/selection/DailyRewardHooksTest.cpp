/*
 * Checks how a claimed daily prize reaches the coins, the reward panel and the daily race, first
 * by calling the hooks directly and then through the calendar panel, which reaches them as the
 * engine's DailyRewardListener. The tests share one store, a clock that can be moved by days, and
 * a built menu scene. Calendar objects are added to that scene afterwards, so runPendingStarts has
 * to run before their state is checked or a prize is claimed.
 */
#include "game/selection/DailyRewardHooks.h"

#include <gtest/gtest.h>

#include "game/profile/ProfileKeys.h"
#include "platform/calendar/DailyRewardCalendarPanel.h"
#include "unit/game/menu/MenuFixture.h"

namespace wl {
namespace {

namespace keys = profile::keys;

// The progress values go into the store before build(), so the menu's start-up code already finds
// them. Values a test sets later reach only code that reads the store again.
struct DailyRewardHooksTest : ::testing::Test, test::MenuFixture {
    DailyRewardHooksTest() {
        store.setInt(keys::Onetime, 1);
        store.setInt(keys::Tutorial, 1);
        store.setInt(keys::IsLanguageSelected, 1);
        store.setInt(keys::CurrentSeasonNo, 1);
        build();
    }
};

TEST_F(DailyRewardHooksTest, AClaimShowsThePrizeKeepsItForTheDoubleVideoAndPaysIt) {
    store.setInt(keys::Coins, 1200);
    hooks->claimPrize(3, {500, "daily.unit.cash"});
    EXPECT_EQ(storeInt(keys::Coins), 1700);
    // The prize is paid once, 1200 + 500 = 1700, while the bare 500 stays in the menu for a later
    // doubling.
    EXPECT_EQ(menu->DobuleReward, 500);
    EXPECT_TRUE(hooks->RewardPanel->activeSelf());
    EXPECT_EQ(hooks->RewardTxt->text, "You got 500 cash!");
}

TEST_F(DailyRewardHooksTest, APrizeOfNothingNamesItsUnitAlonePaysNothingAndStillOpensTheDailyRace) {
    store.setInt(keys::Coins, 1200);
    hooks->claimPrize(1, {0, "daily.unit.cash"});
    EXPECT_EQ(hooks->RewardTxt->text, "You got cash!");
    EXPECT_EQ(storeInt(keys::Coins), 1200);
    // Closing the panel is the step checked for opening the race, and the amount plays no part in
    // it: a prize of 0 leaves 1200 coins yet sets DailyRewardCheck to 1.
    hooks->CloseRewardPanel();
    EXPECT_EQ(storeInt(keys::DailyRewardCheck), 1);
    EXPECT_TRUE(selection->DailyRaceBtn[0]->interactable);
}

TEST_F(DailyRewardHooksTest, NoPrizeIsDueBeforeDayOne) {
    store.setInt(keys::Coins, 1200);
    // Days count from 1, so day 0 is turned away whole, with neither coins nor panel, although the
    // prize holds 500.
    hooks->claimPrize(0, {500, "daily.unit.cash"});
    EXPECT_EQ(storeInt(keys::Coins), 1200);
    EXPECT_FALSE(hooks->RewardPanel->activeSelf());
}

TEST_F(DailyRewardHooksTest, ClosingThePanelTwiceKeepsTheDailyRaceOpenUntilItIsRaced) {
    hooks->claimPrize(1, {500, "daily.unit.cash"});
    hooks->CloseRewardPanel();
    // A repeated close must not toggle the flag back, or the player would lose the race just
    // earned.
    hooks->CloseRewardPanel();
    EXPECT_FALSE(hooks->RewardPanel->activeSelf());
    EXPECT_EQ(storeInt(keys::DailyRewardCheck), 1);
    for (Button* button : selection->DailyRaceBtn) EXPECT_TRUE(button->interactable);
}

TEST_F(DailyRewardHooksTest, TheCalendarPaysEachDateOnceThroughTheHooks) {
    store.setInt(keys::Coins, 0);
    GameObject& screen = add(*root, "Calendar");
    auto& panel = screen.addComponent<DailyRewardCalendarPanel>();
    panel.ClaimBtn = &add(screen, "Claim").addComponent<Button>();
    engine->runPendingStarts();
    panel.Claim();
    panel.Claim();
    EXPECT_EQ(storeInt(keys::Coins), 500);
    EXPECT_FALSE(panel.ClaimBtn->interactable);
    // The next date pays 750, so the coins reach 500 + 750 = 1250, and DobuleReward holds the
    // newest prize, not the sum.
    clock.moveDays(1);
    panel.Claim();
    EXPECT_EQ(storeInt(keys::Coins), 1250);
    EXPECT_EQ(menu->DobuleReward, 750);
    clock.moveDays(-5);
    panel.refresh();
    panel.Claim();
    EXPECT_EQ(storeInt(keys::Coins), 1250) << "a clock set back pays nothing";
}

TEST_F(DailyRewardHooksTest, TheCalendarOpensByItselfOnlyOnceAPrizeHasBeenClaimedBefore) {
    auto openCalendar = [this] {
        GameObject& screen = add(*root, "Calendar");
        auto& panel = screen.addComponent<DailyRewardCalendarPanel>();
        panel.CalendarPanel = &add(screen, "Days", false);
        panel.DayClaimed = objects(screen, "Claimed", 7);
        panel.DayDue = objects(screen, "Due", 7);
        engine->runPendingStarts();
        return &panel;
    };
    DailyRewardCalendarPanel* first = openCalendar();
    EXPECT_FALSE(first->CalendarPanel->activeSelf()) << "the first day waits for the player";
    EXPECT_TRUE(first->DayDue[0]->activeSelf());
    first->Open();
    first->Claim();
    EXPECT_TRUE(first->DayClaimed[0]->activeSelf());
    EXPECT_FALSE(first->DayDue[0]->activeSelf());
    clock.moveDays(1);
    // The second panel knows the first claim only through saved state. One day later index 0 is
    // claimed and index 1 is due.
    DailyRewardCalendarPanel* second = openCalendar();
    EXPECT_TRUE(second->CalendarPanel->activeSelf());
    EXPECT_TRUE(second->DayDue[1]->activeSelf());
    EXPECT_TRUE(second->DayClaimed[0]->activeSelf());
}

TEST_F(DailyRewardHooksTest, TheHooksAreTheScenesListenerUntilTheyGo) {
    EXPECT_EQ(engine->service<DailyRewardListener>(), hooks);
    engine->scenes().loadNow("Empty");
    EXPECT_EQ(engine->service<DailyRewardListener>(), nullptr);
}

}  // namespace
}  // namespace wl
