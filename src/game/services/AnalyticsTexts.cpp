/*
 * Builds the analytics event texts as plain strings, each a fixed label with its values joined on.
 * Texts made of one label and the play time go through timed(); those with other values are put
 * together in place. The functions keep no state and send nothing.
 */
#include "game/services/AnalyticsTexts.h"

#include "game/services/ConvertToTime.h"

namespace wl::AnalyticsTexts {

namespace {

// Adds no separator, so a colon or space before the time must be part of the label.
std::string timed(std::string_view label, float playTime) {
    return std::string(label) + ConvertToTime(playTime);
}

}  // namespace

std::string garageOpened(float playTime) {
    return timed("GarageOpened_GamePlayTime:", playTime);
}

std::string shopOpened(float playTime) {
    return timed("ShopOpened_GameTime:", playTime);
}

std::string missionStarted(float playTime) {
    return timed("MissionStarted_GameTime", playTime);
}

std::string missionStartedNumbered(int missionNumber, float playTime) {
    return "MissionStarted_MissionNumber:" + std::to_string(missionNumber) + "_GameTime" +
           ConvertToTime(playTime);
}

std::string missionResult(int levelScore, bool successful) {
    // The parentheses are needed because + binds tighter than ?:, and the space before the status
    // belongs to the value.
    return "MissionComplete_Score:" + std::to_string(levelScore) +
           "Mission Status:" + (successful ? " Successfull" : " Failed");
}

std::string itemPurchased(std::string_view itemName, int itemPrice) {
    return "ItemPurchased_Name:" + std::string(itemName) +
           "_ItemPrice:" + std::to_string(itemPrice);
}

std::string paused(float playTime) {
    return timed("GamePaused_AtGameTime:", playTime);
}

std::string backToMenuFromPause(float playTime) {
    return timed("BackToMenuFromPause_GameTime:", playTime);
}

std::string backToMenuFromMissionResult(float playTime) {
    return timed("BackToMenuFromMission_GameTime:", playTime);
}

std::string nextFromMissionResult(float playTime) {
    return timed("NextMissionFromGameOver_GameTime", playTime);
}

std::string gameQuit(float playTime) {
    return timed("GameQuit_GameplayTime: ", playTime);
}

}  // namespace wl::AnalyticsTexts
