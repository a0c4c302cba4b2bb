/*
 * Stands in for the three service interfaces of the game and turns calls into text lines. All
 * overrides append to one shared list, so the order is kept even between an ad and an analytics
 * event. Tests hand the object to the code under test, act, and compare what take() returns.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/ads/AdPlacements.h"
#include "game/ads/AnalyticsEvents.h"
#include "game/services/GameServices.h"

namespace wl::test {

// Ads, analytics and game services that write down every call, in order, as one line each:
// "ad PauseMenu", "banner TopLeft", "event paused", "achievement achievement_lucky_pilot 2000".
struct RecordingServices : AdPlacements, AnalyticsEvents, GameServices {
    void show(AdPlacement placement) override { calls.push_back("ad " + name(placement)); }
    void showBanner(BannerPosition position) override {
        // Just the top-left position has a line of its own; a banner placed elsewhere reads as
        // other.
        calls.push_back(position == BannerPosition::TopLeft ? "banner TopLeft" : "banner other");
    }
    void hideBanner() override { calls.push_back("hide banner"); }
    // This call has no AdPlacement value, so its line is written out here in the same form as the
    // placements.
    void freeCash() override { calls.push_back("ad FreeCash"); }

    void missionResult(int score, bool success) override {
        calls.push_back("event missionResult " + std::to_string(score) +
                        (success ? " success" : " failure"));
    }
    void paused() override { calls.push_back("event paused"); }
    void backToMenuFromPause() override { calls.push_back("event backToMenuFromPause"); }
    void backToMenuFromMissionResult() override {
        calls.push_back("event backToMenuFromMissionResult");
    }
    void openShop() override { calls.push_back("event openShop"); }
    void missionOrLevelStarted(int season) override {
        calls.push_back("event missionOrLevelStarted " + std::to_string(season));
    }
    void openGarage() override { calls.push_back("event openGarage"); }
    void itemPurchased(std::string_view item, int price) override {
        // The view is copied into a string first, because a string literal and a string_view
        // cannot be joined with +.
        calls.push_back("event itemPurchased " + std::string(item) + " " + std::to_string(price));
    }
    void nextFromMissionResult() override { calls.push_back("event nextFromMissionResult"); }

    void postScore(std::string_view leaderboard, int score) override {
        calls.push_back("score " + std::string(leaderboard) + " " + std::to_string(score));
    }
    void incrementAchievement(std::string_view achievement, int steps) override {
        calls.push_back("achievement " + std::string(achievement) + " " + std::to_string(steps));
    }
    void reportAchievementProgress(std::string_view achievement, float progress) override {
        // to_string writes a float with six decimals, so a progress of 0.5 is recorded as
        // 0.500000.
        calls.push_back("progress " + std::string(achievement) + " " + std::to_string(progress));
    }
    void showLeaderboard() override { calls.push_back("show leaderboard"); }
    void showAchievements() override { calls.push_back("show achievements"); }

    static std::string name(AdPlacement placement) {
        // Without a default branch, compilers that warn about unhandled enumerators can point out
        // a newly added placement. The question mark after the switch covers values outside the
        // enumeration and gives the function a return on every path.
        switch (placement) {
            case AdPlacement::MainMenu:
                return "MainMenu";
            case AdPlacement::PauseMenu:
                return "PauseMenu";
            case AdPlacement::PauseRestart:
                return "PauseRestart";
            case AdPlacement::PauseHome:
                return "PauseHome";
            case AdPlacement::GameOverHome:
                return "GameOverHome";
            case AdPlacement::GameOverNext:
                return "GameOverNext";
            case AdPlacement::GameOverRestart:
                return "GameOverRestart";
        }
        return "?";
    }
    // The calls since the last take(), and forgets them.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    // Grows until take() is called, so calls made while a scene loads are still here when a test
    // begins its own steps.
    std::vector<std::string> calls;
};

}  // namespace wl::test
