#pragma once

#include <string>
#include <string_view>

namespace wl {

// The analytics event texts: a fixed label followed by its value, most often the play time as
// ConvertToTime gives it. The labels are exact, odd spellings and missing separators included:
// the studio's reports group events by them. PLAYTIME is in seconds.
namespace AnalyticsTexts {

std::string garageOpened(float playTime);    // "GarageOpened_GamePlayTime:0:1:5"
std::string shopOpened(float playTime);      // "ShopOpened_GameTime:0:1:5"
std::string missionStarted(float playTime);  // "MissionStarted_GameTime0:1:5"
// "MissionStarted_MissionNumber:3_GameTime0:1:5", the direct form of the analytics component.
std::string missionStartedNumbered(int missionNumber, float playTime);
// "MissionComplete_Score:1500Mission Status: Successfull" (or " Failed").
std::string missionResult(int levelScore, bool successful);
std::string itemPurchased(std::string_view itemName,
                          int itemPrice);                 // "ItemPurchased_Name:X_ItemPrice:5"
std::string paused(float playTime);                       // "GamePaused_AtGameTime:0:1:5"
std::string backToMenuFromPause(float playTime);          // "BackToMenuFromPause_GameTime:0:1:5"
std::string backToMenuFromMissionResult(float playTime);  // "BackToMenuFromMission_GameTime:0:1:5"
std::string nextFromMissionResult(float playTime);        // "NextMissionFromGameOver_GameTime0:1:5"
std::string gameQuit(float playTime);                     // "GameQuit_GameplayTime: 0:1:5"

}  // namespace AnalyticsTexts

}  // namespace wl
