#pragma once

#include <vector>

#include "engine/object/Component.h"

namespace wl {

class Button;
class DailyRewardCalendar;
class Registry;
class Text;

// `DailyRewardCalendar`, the calendar's screen: one entry per prize day with its amount, a
// mark on each day claimed in the current round of the list, a mark on the day that is due,
// and the claim button, interactable only while a prize is due. Claim hands the due prize to
// the game's DailyRewardListener. With OpenWhenDue the screen opens by itself at start when a
// prize is due and the player has claimed one before (the first day's prize waits for the
// player to open the calendar).
class DailyRewardCalendarPanel : public Component {
public:
    GameObject* CalendarPanel = nullptr;
    std::vector<GameObject*> DayClaimed;  // per day: its claimed mark
    std::vector<GameObject*> DayDue;      // per day: the mark of the day that is due
    std::vector<Text*> DayAmountTxt;      // per day: the amount of its prize
    Button* ClaimBtn = nullptr;
    bool OpenWhenDue = true;

    static void describe(Registry& registry);

    void start() override;

    void Open();
    void Close();
    void Claim();
    // Shows the calendar's state on the day entries and the claim button.
    void refresh();

private:
    DailyRewardCalendar* calendar() const;
};

}  // namespace wl
