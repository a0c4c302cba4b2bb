/*
 * Shows whichever screen PlayGamesClient reports as open, leaderboards or achievements, and closes
 * it on request. The client holds that state: update() asks for it each frame, switches the two
 * screen objects to match and refills the one on show. The show methods use the client without
 * testing for it, so they may run only after update() has been given a screen, which proves the
 * client is there.
 */
#include "platform/services/GameServicesOverlay.h"

#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/services/PlayGamesClient.h"

namespace wl {

namespace {

const Color kUnlockedColor{0.5f, 0.82f, 0.68f, 1};
const Color kLockedColor{0.85f, 0.89f, 0.93f, 1};

// This runs every frame, so it acts only on a real change. A null object is skipped, which lets a
// scene leave the reference unset.
void setActive(GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->setActive(active);
}

void setText(Text* text, std::string value) {
    if (text && text->text != value) text->text = std::move(value);
}

// The lists of bars and texts are matched to the achievements by index. Where one is shorter the
// result is null, and the row goes without that part.
template <class T>
T* at(const std::vector<T*>& list, size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

}  // namespace

void GameServicesOverlay::describe(Registry& registry) {
    registry.add<GameServicesOverlay>("GameServicesOverlay")
        .WL_FIELD(leaderboardScreen)
        .WL_FIELD(achievementsScreen)
        .WL_FIELD(leaderboardTitle)
        .WL_FIELD(bestScoreTxt)
        .WL_FIELD(rankTxt)
        .WL_FIELD(achievements)
        .WL_FIELD(progressBars)
        .WL_FIELD(stepsTxt)
        .WL_FIELD(stateTxt)
        .op("Close", &GameServicesOverlay::Close);
}

void GameServicesOverlay::awake() {
    setActive(leaderboardScreen, false);
    setActive(achievementsScreen, false);
}

void GameServicesOverlay::update() {
    const auto* client = engine().service<PlayGamesClient>();
    // Without a client this is nullopt, which equals neither screen, so both are switched off.
    const auto screen = client ? client->screenOnShow() : std::nullopt;
    setActive(leaderboardScreen, screen == PlayGamesClient::Screen::Leaderboards);
    setActive(achievementsScreen, screen == PlayGamesClient::Screen::Achievements);
    // Answers to reports arrive while a screen is up; it shows them as they come.
    if (screen == PlayGamesClient::Screen::Leaderboards) showLeaderboard();
    if (screen == PlayGamesClient::Screen::Achievements) showAchievements();
}

void GameServicesOverlay::Close() {
    // The client has to be told as well: if only the objects were hidden, the next update() would
    // still find the screen open and show it again.
    if (auto* client = engine().service<PlayGamesClient>()) client->closeScreen();
    setActive(leaderboardScreen, false);
    setActive(achievementsScreen, false);
}

void GameServicesOverlay::showLeaderboard() {
    const auto& client = *engine().service<PlayGamesClient>();
    const auto& boards = client.catalogue().leaderboards;
    if (boards.empty()) {
        setText(leaderboardTitle, "No leaderboards");
        setText(bestScoreTxt, "-");
        setText(rankTxt, "-");
        return;
    }
    // Only the first leaderboard of the catalogue is shown.
    const auto& board = boards.front();
    setText(leaderboardTitle, board.title);
    const auto best = client.bestScore(board.id);
    const auto rank = client.rank(board.id);
    // A score of 0 is shown as "0"; the words stand only for a score that is absent.
    setText(bestScoreTxt, best ? std::to_string(*best) : "No score yet");
    // Appended rather than "#" + number: GCC 12's -Wrestrict misreads that operator+ at -O3.
    std::string rankText = "-";
    if (rank) rankText = std::string("#").append(std::to_string(*rank));
    setText(rankTxt, rankText);
}

void GameServicesOverlay::showAchievements() {
    for (size_t row = 0; row < achievements.size(); ++row) showAchievement(row);
}

void GameServicesOverlay::showAchievement(size_t row) {
    const auto& client = *engine().service<PlayGamesClient>();
    // The rows follow the names listed in this component, not the order of the catalogue, so a
    // name may have no entry there.
    const auto* achievement = client.catalogue().achievementNamed(achievements[row]);
    Image* bar = at(progressBars, row);
    if (!achievement) {
        if (bar) bar->fillAmount = 0;
        setText(at(stepsTxt, row), "");
        setText(at(stateTxt, row), "Not in this account");
        return;
    }
    const bool unlocked = client.unlocked(*achievement);
    // incremental() means totalSteps is above 0, so the division below is sound. With 30 of 120
    // steps the bar fills to 0.25; without the casts integer division would give 0.
    if (achievement->incremental()) {
        const int steps = client.steps(*achievement);
        if (bar)
            bar->fillAmount =
                static_cast<float>(steps) / static_cast<float>(achievement->totalSteps);
        setText(at(stepsTxt, row),
                std::to_string(steps) + " / " + std::to_string(achievement->totalSteps));
    } else {
        if (bar) bar->fillAmount = unlocked ? 1.0f : 0.0f;
        setText(at(stepsTxt, row), "");
    }
    // The state comes from the client's unlocked flag and not from the step count, for both kinds
    // of achievement.
    setText(at(stateTxt, row), unlocked ? "Unlocked" : "Locked");
    if (Text* state = at(stateTxt, row)) state->color = unlocked ? kUnlockedColor : kLockedColor;
}

WL_REGISTER_CLASS(GameServicesOverlay);

}  // namespace wl
