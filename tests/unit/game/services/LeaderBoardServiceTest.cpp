/*
 * Checks the wrapper between the game and the Play Games client. It turns a game constant into an
 * account id through the settings, passes scores and steps to the client and logs the answers.
 * Requests are answered only when deliverAnswers is called, so tests make a request, let frames
 * pass and then look at the login state, the log or the client's records. Posts need a signed-in
 * player; without one they are dropped and not queued.
 */
#include "game/services/LeaderBoardService.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runtime/Settings.h"
#include "engine/store/MemoryStore.h"
#include "game/services/GPGSIds.h"

namespace wl {
namespace {

struct WrapperFixture : ::testing::Test {
    WrapperFixture() {
        // Failures are provoked on purpose, so the log is kept off stderr and read back from its
        // record.
        log.setEchoToStderr(false);
        for (std::string_view constant : GPGSIds::all)
            settings.set(GPGSIds::settingKey(constant), "id-" + std::string(constant));
        // The account is filled before the client is created from it. Its ids match the "id-"
        // settings above, which is what lets a constant find its entry.
        account.leaderboards = {{"leaderboard_top_scorer", "id-leaderboard_top_scorer", "Top"}};
        account.achievements = {
            {"achievement_lucky_pilot", "id-achievement_lucky_pilot", "Lucky", "", 2000},
            {"achievement_starting_master", "id-achievement_starting_master", "Start", "", 0}};
        client = std::make_unique<PlayGamesClient>(account, records, log);
        wrapper = std::make_unique<LeaderBoardService>(*client, settings, profile, log);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) client->deliverAnswers();
    }
    // Clears the log after signing in, so that a test sees only lines of its own posts. A failed
    // ASSERT_TRUE leaves just this helper, and the calling test goes on, already marked as failed.
    void startSignedIn() {
        wrapper->startUp();
        frames(2);
        ASSERT_TRUE(wrapper->isLogin());
        log.clearRecord();
    }
    int luckySteps() { return client->steps(*account.achievementNamed("achievement_lucky_pilot")); }

    // The order of the members matters: records refers to accountStore, and the client and wrapper
    // are built from the members above them. Destruction runs in reverse, so the wrapper goes
    // before the client it uses.
    Log log;
    Settings settings;
    MemoryStore profile;
    MemoryStore accountStore;
    GameServicesRecords records{accountStore};
    GameServicesCatalogue account;
    std::unique_ptr<PlayGamesClient> client;
    std::unique_ptr<LeaderBoardService> wrapper;
};

TEST_F(WrapperFixture, StartUpSignsInWithTheLogLineTheAnswerGives) {
    client->setSignInSucceeds(false);
    wrapper->startUp();
    frames(2);
    EXPECT_FALSE(wrapper->isLogin());
    EXPECT_NE(log.recordText().find("Login failed "), std::string::npos) << log.recordText();
    // The same wrapper tries again, which shows that a failed sign-in does not block a later one.
    client->setSignInSucceeds(true);
    wrapper->logIn();
    frames(2);
    EXPECT_TRUE(wrapper->isLogin());
    EXPECT_NE(log.recordText().find("Login Sucess "), std::string::npos) << log.recordText();
}

TEST_F(WrapperFixture, PostsWhileSignedOutAreDroppedWithoutAWord) {
    client->setSignInSucceeds(false);
    wrapper->startUp();
    frames(2);
    log.clearRecord();
    wrapper->postScore(GPGSIds::leaderboard_top_scorer, 3);
    wrapper->incrementAchievement(GPGSIds::achievement_lucky_pilot, 2000);
    wrapper->reportAchievementProgress(GPGSIds::achievement_starting_master, 100);
    frames(2);
    EXPECT_EQ(log.recordText(), "");
    EXPECT_EQ(client->pendingAnswers(), 0u) << "a post started a request";
    EXPECT_EQ(client->bestScore("id-leaderboard_top_scorer"), std::nullopt);
    EXPECT_EQ(luckySteps(), 0);
    // Signing in later does not send them.
    client->setSignInSucceeds(true);
    wrapper->logIn();
    frames(2);
    EXPECT_EQ(luckySteps(), 0);
}

TEST_F(WrapperFixture, ScoresAreLoggedWithTheirAnswerAndStepsAdvance) {
    startSignedIn();
    // Posts four scores, 0 to 3, before any answer arrives. Each answer must therefore carry its
    // own score into the log line, and a score of 0 counts as a real post.
    for (int wins = 0; wins <= 3; ++wins) wrapper->postScore(GPGSIds::leaderboard_top_scorer, wins);
    wrapper->incrementAchievement(GPGSIds::achievement_lucky_pilot, 2000);
    frames(2);
    for (const char* line :
         {"Update Score Success 0", "Update Score Success 1", "Update Score Success 3"})
        EXPECT_NE(log.recordText().find(line), std::string::npos) << line;
    EXPECT_EQ(client->bestScore("id-leaderboard_top_scorer"), 3);
    EXPECT_EQ(luckySteps(), 2000);
}

TEST_F(WrapperFixture, AScoreTheAccountRefusesIsLoggedAsAFailure) {
    // The wrapper already exists, so this works only because ids are looked up after construction.
    // The id is one that the account does not list.
    settings.set(GPGSIds::settingKey(GPGSIds::leaderboard_top_scorer), "id-unknown");
    startSignedIn();
    wrapper->postScore(GPGSIds::leaderboard_top_scorer, 7);
    frames(2);
    EXPECT_NE(log.recordText().find("Update Score Fail 7"), std::string::npos) << log.recordText();
}

TEST_F(WrapperFixture, AConstantWithNoIdIsOneErrorLineAndNothingIsPosted) {
    settings.set(GPGSIds::settingKey(GPGSIds::achievement_lucky_pilot), "");
    startSignedIn();
    // Three tries with the same constant give one error line, and the unknown leaderboard below
    // adds the second, hence a count of 2.
    for (int i = 0; i < 3; ++i)
        wrapper->incrementAchievement(GPGSIds::achievement_lucky_pilot, 2000);
    wrapper->postScore("leaderboard_nobody_made", 1);
    frames(2);
    EXPECT_EQ(log.errorCount(), 2u) << log.recordText();
    EXPECT_NE(log.recordText().find("no id for achievement_lucky_pilot (setting "
                                    "services.achievement_lucky_pilot)"),
              std::string::npos)
        << log.recordText();
    EXPECT_EQ(client->pendingAnswers(), 0u);
    EXPECT_EQ(luckySteps(), 0);
}

TEST_F(WrapperFixture, AScreenAskedForWhileSignedOutSignsInFirst) {
    client->setSignInSucceeds(false);
    wrapper->startUp();
    frames(2);
    client->setSignInSucceeds(true);
    // The request is not remembered: this press starts a sign-in, and once it has succeeded the
    // screen must be asked for again.
    wrapper->showLeaderboard();
    EXPECT_EQ(client->screenOnShow(), std::nullopt);
    frames(2);
    EXPECT_TRUE(wrapper->isLogin());
    EXPECT_EQ(client->screenOnShow(), std::nullopt) << "the first press only signs in";
    wrapper->showLeaderboard();
    EXPECT_EQ(client->screenOnShow(), PlayGamesClient::Screen::Leaderboards);
    wrapper->showAchievements();
    EXPECT_EQ(client->screenOnShow(), PlayGamesClient::Screen::Achievements);
}

TEST_F(WrapperFixture, SigningOutClearsTheFlagAndLaterPostsAreDropped) {
    startSignedIn();
    // The flag is set by hand so that the 0 after logging out shows it was cleared, and not merely
    // never written.
    profile.setInt("wasUserLogin", 1);
    wrapper->logOut();
    EXPECT_FALSE(wrapper->isLogin());
    EXPECT_EQ(profile.getInt("wasUserLogin"), 0);
    wrapper->postScore(GPGSIds::leaderboard_top_scorer, 5);
    frames(2);
    EXPECT_EQ(client->bestScore("id-leaderboard_top_scorer"), std::nullopt);
}

}  // namespace
}  // namespace wl
