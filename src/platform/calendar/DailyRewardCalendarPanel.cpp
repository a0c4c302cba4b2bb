/*
 * Draws the daily-reward calendar with scene objects and passes a claim on to the calendar
 * service. Opening, claiming and starting all go through refresh(), which redraws everything from
 * the service's current state, so the panel keeps no record of days itself.
 */
#include "platform/calendar/DailyRewardCalendarPanel.h"

#include <stdexcept>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/calendar/DailyRewardCalendar.h"

namespace wl {

namespace {

// Accepts null, so a scene may leave the panel or a day's marker unset.
void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

void DailyRewardCalendarPanel::describe(Registry& registry) {
    registry.add<DailyRewardCalendarPanel>("DailyRewardCalendar")
        .WL_FIELD(CalendarPanel)
        .WL_FIELD(DayClaimed)
        .WL_FIELD(DayDue)
        .WL_FIELD(DayAmountTxt)
        .WL_FIELD(ClaimBtn)
        .WL_FIELD(OpenWhenDue)
        .op("Open", &DailyRewardCalendarPanel::Open)
        .op("Close", &DailyRewardCalendarPanel::Close)
        .op("Claim", &DailyRewardCalendarPanel::Claim);
}

DailyRewardCalendar* DailyRewardCalendarPanel::calendar() const {
    return engine().service<DailyRewardCalendar>();
}

void DailyRewardCalendarPanel::start() {
    refresh();
    const DailyRewardCalendar* days = calendar();
    // Opens by itself only after a first claim: until then lastClaimedDay() is 0 and the player
    // has to open it.
    if (OpenWhenDue && days && days->dueDay() > 0 && days->lastClaimedDay() > 0) Open();
}

void DailyRewardCalendarPanel::Open() {
    refresh();
    setActive(CalendarPanel, true);
}

void DailyRewardCalendarPanel::Close() {
    setActive(CalendarPanel, false);
}

// Both services are checked before anything is claimed. The result of claim() is not needed, as
// refresh() shows the state either way.
void DailyRewardCalendarPanel::Claim() {
    DailyRewardCalendar* days = calendar();
    if (!days) throw std::runtime_error("no daily-reward calendar");
    auto* listener = engine().service<DailyRewardListener>();
    if (!listener) throw std::runtime_error("no daily-reward listener in this scene");
    days->claim(*listener);
    refresh();
}

void DailyRewardCalendarPanel::refresh() {
    const DailyRewardCalendar* days = calendar();
    // Without a calendar nothing is due: the markers go off and the button is disabled.
    const int due = days ? days->dueDay() : 0;
    // A new round of the list starts with no day marked.
    const int claimed = !days || due == 1 ? 0 : days->lastClaimedDay();
    const size_t prizeCount = days ? days->prizes().size() : 0;
    // Index i stands for day i + 1: with day 3 claimed and day 4 due, claimed markers 0 to 2 and
    // due marker 3 are on.
    for (size_t i = 0; i < DayClaimed.size(); ++i)
        setActive(DayClaimed[i], static_cast<int>(i) < claimed);
    for (size_t i = 0; i < DayDue.size(); ++i) setActive(DayDue[i], static_cast<int>(i) + 1 == due);
    // Labels beyond the prize list keep their text; a count of 0 also keeps a null calendar from
    // being read here.
    for (size_t i = 0; i < DayAmountTxt.size() && i < prizeCount; ++i)
        if (DayAmountTxt[i]) DayAmountTxt[i]->text = std::to_string(days->prizes()[i].amount);
    if (ClaimBtn) ClaimBtn->interactable = due > 0;
}

WL_REGISTER_CLASS(DailyRewardCalendarPanel);

}  // namespace wl
