#pragma once

namespace wl {

class AnalyticsEvents;
class GameServices;
class PreferenceStore;
class Random;
namespace profile {
enum class CountedEvent;
}

// What a race pays: the win reward (0 on a loss), the shift bonus and the start bonus.
struct RacePayout {
    int reward = 0;
    int shiftBonus = 0;
    int startBonus = 0;
    int total = 0;
};

// The bookkeeping of a race's end over the profile and the game's services: the payout, the
// championship or ranking progress, the consecutive-loss counter, the achievements, the
// leaderboard and the result event. _UIManager calls it from the finish and the result dialog;
// tests drive it directly. Either service may be missing (nothing is posted then).
class RaceResult {
public:
    RaceResult(PreferenceStore& store, GameServices* services, AnalyticsEvents* events);

    // The payout of a win with REWARD (pass 0 for a loss) and PERFECTSHIFTS perfect shifts;
    // the start bonus is drawn from RANDOM on wins and losses alike.
    static RacePayout payout(int reward, int perfectShifts, Random& random);

    // Everything a win records beyond the payout, in order: progress, the loss counter back to
    // 0, the result event, the win achievements, the leaderboard's win count.
    void recordWin(const RacePayout& payout);
    // Everything a loss records: the loss counter, the wins-in-a-row counters back to 0.
    void recordLoss();

    // A championship or ranking win raises that mode's level of the selected season.
    void advanceProgress();
    // A championship or ranking loss counts towards the consecutive-loss counter.
    void countLoss();
    // A perfect shift counts towards the shift achievements at once, won race or not.
    void recordPerfectShift();
    // The result dialog credits the payout's TOTAL.
    void creditPayout(int total);

private:
    // One step of every achievement counting EVENT, each completion posted to the services.
    void runAchievements(profile::CountedEvent event);

    PreferenceStore& store_;
    GameServices* services_;
    AnalyticsEvents* events_;
};

}  // namespace wl
