#pragma once

#include "engine/object/Component.h"
#include "platform/calendar/DailyRewardCalendar.h"

namespace wl {

class Registry;
class Text;

// `DailyRewardHooks`: what claiming the daily reward does in the game. The calendar hands it
// the claim of a day: the reward panel opens with the prize ("You got 500 cash!"), the menu's
// DobuleReward becomes the amount, and the amount is added to the cash, in that order. Closing
// the reward panel opens the daily race. It is the scene's DailyRewardListener from its
// creation until it goes.
class DailyRewardHooks : public Component, public DailyRewardListener {
public:
    GameObject* RewardPanel = nullptr;
    Text* RewardTxt = nullptr;

    static void describe(Registry& registry);

    void awake() override;
    void onDestroy() override;

    void claimPrize(int day, const DailyPrize& prize) override;
    // Shows the reward panel with the prize and keeps its amount for the double-reward video.
    void announcePrize(const DailyPrize& prize);
    // The reward panel's close button: hides it and opens the daily race.
    void CloseRewardPanel();
};

}  // namespace wl
