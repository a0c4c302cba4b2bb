/*
 * Works out what a race pays and writes its outcome to the preference store. payout() changes
 * nothing but the random generator; recordWin() and recordLoss() write the outcome, and the coins
 * are added separately by creditPayout(). Progress and loss counting depend on the race mode read
 * from the store. The object owns neither the store nor the services, so it must not outlive them.
 */
#include "game/race/RaceResult.h"

#include <algorithm>
#include <string>

#include "engine/store/PreferenceStore.h"
#include "game/ads/AnalyticsEvents.h"
#include "game/profile/AchievementCounter.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/RaceMode.h"
#include "game/profile/SaturatingAdd.h"
#include "game/race/AchievementCheck.h"
#include "game/race/RaceRules.h"
#include "game/services/GameServices.h"

namespace wl {

namespace keys = profile::keys;
using profile::CountedEvent;
using profile::RaceMode;

namespace {

bool recordsProgress(RaceMode mode) {
    return mode == RaceMode::Championship || mode == RaceMode::Ranking;
}

}  // namespace

RaceResult::RaceResult(PreferenceStore& store, GameServices* services, AnalyticsEvents* events)
    : store_(store), services_(services), events_(events) {}

RacePayout RaceResult::payout(int reward, int perfectShifts, Random& random) {
    RacePayout payout;
    payout.reward = reward;
    // Only the judged shifts of a race can be perfect.
    payout.shiftBonus =
        RaceRules::shiftBonus(std::clamp(perfectShifts, 0, RaceRules::CountedShifts));
    payout.startBonus = RaceRules::drawStartBonus(random);
    // A reward of 500 with 3 perfect shifts and a draw of 42 gives 500 + (150 + 42) = 692.
    payout.total = profile::saturatingAdd(reward, payout.shiftBonus + payout.startBonus);
    return payout;
}

void RaceResult::recordWin(const RacePayout& payout) {
    advanceProgress();
    // Cleared by a win in any mode, although only championship and ranking losses raise it.
    store_.setInt(keys::ContinueLoose, 0);
    if (events_) events_->missionResult(payout.total, true);
    runAchievements(CountedEvent::WinsInARow);
    runAchievements(CountedEvent::Wins);
    // The value returned for the stored counter is what gets posted, not the step of 1.
    const int wins = profile::addToKey(store_, keys::ScoreForLeaderboard, 1);
    if (services_) services_->postScore(GameServices::TopScorerLeaderboard, wins);
}

void RaceResult::recordLoss() {
    countLoss();
    // Only the streak counters are cleared; those for total wins and perfect shifts survive a
    // loss.
    for (const auto& counter : profile::AchievementCounters)
        if (counter.counts == CountedEvent::WinsInARow) store_.setInt(counter.counterKey, 0);
}

void RaceResult::advanceProgress() {
    const auto mode = static_cast<RaceMode>(store_.getInt(keys::RaceMode));
    if (!recordsProgress(mode)) return;  // quick and daily races record no progress
    const int season = store_.getInt(keys::SeasonSelected);
    // A negative season (a damaged profile) has no progress key to raise.
    if (season < 0) return;
    const std::string_view prefix =
        mode == RaceMode::Championship ? keys::ChampionshipLvlPrefix : keys::RankingModeLvlPrefix;
    profile::addToKey(store_, profile::key(prefix, season), 1);
}

void RaceResult::countLoss() {
    if (recordsProgress(static_cast<RaceMode>(store_.getInt(keys::RaceMode))))
        profile::addToKey(store_, keys::ContinueLoose, 1);
}

void RaceResult::recordPerfectShift() {
    runAchievements(CountedEvent::PerfectShifts);
}

void RaceResult::creditPayout(int total) {
    profile::addToKey(store_, keys::Coins, total);
}

void RaceResult::runAchievements(CountedEvent event) {
    // The check runs without services too; only the posting is then skipped.
    AchievementCheck::runAll(store_, event, [this](std::string_view achievement, int steps) {
        if (services_) services_->incrementAchievement(achievement, steps);
    });
}

}  // namespace wl
