#include "platform/services/PlayGamesClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "unit/engine/store/TemporaryDirectory.h"

namespace wl {
namespace {

// One achievement of each kind: "lucky" is incremental and needs 2000 steps, while "start" has 0
// steps, which marks a plain one that is unlocked in one go.
GameServicesCatalogue testAccount() {
    GameServicesCatalogue account;
    account.leaderboards = {{"leaderboard_top_scorer", "board-1", "Top Scorer"}};
    account.achievements = {{"achievement_lucky_pilot", "lucky", "Lucky Pilot", "", 2000},
                            {"achievement_starting_master", "start", "Starting Master", "", 0}};
    return account;
}

struct ClientFixture : ::testing::Test {
    ClientFixture() {
        log.setEchoToStderr(false);
        client.initialize(PlayGamesClient::defaultConfiguration());
        client.activate();
    }

    // Runs REQUEST and gives its answer once it came; none if it was not delivered.
    std::optional<bool> answerOf(const std::function<void(PlayGamesClient::Completion)>& request) {
        std::optional<bool> answer;
        request([&](bool success) { answer = success; });
        // The first call stands for the frame of the request and must stay silent; the second is
        // the next frame, in which the answer is due.
        client.deliverAnswers();
        EXPECT_FALSE(answer) << "answered in the frame of the request";
        client.deliverAnswers();
        return answer;
    }

    void signIn() {
        client.setSignInSucceeds(true);
        ASSERT_EQ(answerOf([&](auto done) { client.authenticate(done); }), true);
    }

    // The order matters: the client is built from the records and the log, and the records from
    // the store, so each must exist before its user and outlive it.
    Log log;
    MemoryStore store;
    GameServicesRecords records{store};
    PlayGamesClient client{testAccount(), records, log};
};

TEST_F(ClientFixture, SignInAnswersInALaterFrameAsTheSettingSays) {
    client.setSignInSucceeds(false);
    EXPECT_EQ(answerOf([&](auto done) { client.authenticate(done); }), false);
    EXPECT_FALSE(client.isAuthenticated());
    client.setSignInSucceeds(true);
    EXPECT_EQ(answerOf([&](auto done) { client.authenticate(done); }), true);
    EXPECT_TRUE(client.isAuthenticated());
    client.signOut();
    EXPECT_FALSE(client.isAuthenticated());
}

// The fixture's client is activated, so a second one is made here without that step. Its request
// is still answered, with false, so a caller waiting for the callback is not left hanging, and the
// mistake is logged once.
TEST_F(ClientFixture, NothingWorksBeforeTheClientIsActivated) {
    PlayGamesClient idle(testAccount(), records, log);
    std::optional<bool> answer;
    idle.authenticate([&](bool success) { answer = success; });
    idle.deliverAnswers();
    idle.deliverAnswers();
    EXPECT_EQ(answer, false);
    EXPECT_EQ(log.errorCount(), 1u);
}

// One report and the state expected after it. The name in what also becomes part of the test's
// name, so it must be unique and made of letters, digits and underscores. An empty best means that
// the board has no score, which differs from a score of 0.
struct ReportCase {
    const char* what;
    bool signedIn;
    std::function<void(PlayGamesClient&, PlayGamesClient::Completion)> report;
    bool success;
    std::optional<std::int64_t> best;
    int luckySteps;
    bool startUnlocked;
};

// Takes only the parameter interface, as ClientFixture already brings in the one ::testing::Test
// base that a test may have.
class ClientReportTest : public ClientFixture, public ::testing::WithParamInterface<ReportCase> {};

// Each case checks the score and both achievements, not just the one it reports to, so a report
// that changes the wrong record fails too.
TEST_P(ClientReportTest, RecordsWhatTheAccountTakes) {
    const ReportCase& c = GetParam();
    if (c.signedIn) signIn();
    EXPECT_EQ(answerOf([&](auto done) { c.report(client, done); }), c.success);
    EXPECT_EQ(client.bestScore("board-1"), c.best);
    EXPECT_EQ(client.steps(*client.catalogue().achievementWithId("lucky")), c.luckySteps);
    EXPECT_EQ(client.unlocked(*client.catalogue().achievementWithId("start")), c.startUnlocked);
}

using C = PlayGamesClient;
// Increments stop at the total: 2147483647 steps on "lucky" leave 2000. An increment of 0, or one
// on a plain achievement, is refused. Progress is a percentage: 25 on "lucky" means 2000 * 25 /
// 100 = 500 steps, while a plain achievement unlocks at 100 and not at 99.9. That last report
// still succeeds, so success means that the report was accepted, not that something was unlocked.
// NAN is refused before it can become a step count.
INSTANTIATE_TEST_SUITE_P(
    Reports, ClientReportTest,
    ::testing::Values(
        ReportCase{"score", true, [](C& c, auto d) { c.reportScore(3, "board-1", d); }, true, 3, 0,
                   false},
        ReportCase{"zero_score", true, [](C& c, auto d) { c.reportScore(0, "board-1", d); }, true,
                   0, 0, false},
        ReportCase{"score_signed_out", false, [](C& c, auto d) { c.reportScore(3, "board-1", d); },
                   false, std::nullopt, 0, false},
        ReportCase{"score_to_unknown_board", true,
                   [](C& c, auto d) { c.reportScore(3, "nope", d); }, false, std::nullopt, 0,
                   false},
        ReportCase{"increment", true, [](C& c, auto d) { c.incrementAchievement("lucky", 500, d); },
                   true, std::nullopt, 500, false},
        ReportCase{"increment_past_total", true,
                   [](C& c, auto d) { c.incrementAchievement("lucky", 2147483647, d); }, true,
                   std::nullopt, 2000, false},
        ReportCase{"increment_of_zero", true,
                   [](C& c, auto d) { c.incrementAchievement("lucky", 0, d); }, false, std::nullopt,
                   0, false},
        ReportCase{"increment_of_plain", true,
                   [](C& c, auto d) { c.incrementAchievement("start", 1, d); }, false, std::nullopt,
                   0, false},
        ReportCase{"increment_signed_out", false,
                   [](C& c, auto d) { c.incrementAchievement("lucky", 5, d); }, false, std::nullopt,
                   0, false},
        ReportCase{"progress_unlocks_plain", true,
                   [](C& c, auto d) { c.reportProgress("start", 100, d); }, true, std::nullopt, 0,
                   true},
        ReportCase{"progress_short_of_plain", true,
                   [](C& c, auto d) { c.reportProgress("start", 99.9, d); }, true, std::nullopt, 0,
                   false},
        ReportCase{"progress_of_incremental", true,
                   [](C& c, auto d) { c.reportProgress("lucky", 25, d); }, true, std::nullopt, 500,
                   false},
        ReportCase{"progress_not_a_number", true,
                   [](C& c, auto d) { c.reportProgress("lucky", NAN, d); }, false, std::nullopt, 0,
                   false},
        ReportCase{"progress_unknown", true, [](C& c, auto d) { c.reportProgress("nope", 100, d); },
                   false, std::nullopt, 0, false}),
    [](const auto& info) { return std::string(info.param.what); });

// The results are read without a call to deliverAnswers(): records change during the request, and
// only the answer waits. A null callback is allowed. Of the scores 1, 5 and 2 the best stays 5,
// although 2 came last. 1500 steps are short of 2000; another 1500 would make 3000, which is held
// at 2000 and unlocks the achievement.
TEST_F(ClientFixture, TheLeaderboardKeepsTheBestScoreAndTheAchievementItsSteps) {
    signIn();
    for (std::int64_t score : {1, 5, 2}) client.reportScore(score, "board-1", nullptr);
    EXPECT_EQ(client.bestScore("board-1"), 5);
    EXPECT_EQ(client.rank("board-1"), 1);
    // An unknown board has no rank at all, not a rank of 0.
    EXPECT_EQ(client.rank("nope"), std::nullopt);
    client.incrementAchievement("lucky", 1500, nullptr);
    EXPECT_FALSE(client.unlocked(*client.catalogue().achievementWithId("lucky")));
    client.incrementAchievement("lucky", 1500, nullptr);
    EXPECT_TRUE(client.unlocked(*client.catalogue().achievementWithId("lucky")));
    EXPECT_EQ(client.steps(*client.catalogue().achievementWithId("lucky")), 2000);
}

TEST_F(ClientFixture, ScreensShowOnlyToASignedInPlayer) {
    // Asking while signed out is simply ignored: no screen opens, then or after the later sign-in.
    client.showLeaderboardUI();
    EXPECT_EQ(client.screenOnShow(), std::nullopt);
    signIn();
    client.showAchievementsUI();
    EXPECT_EQ(client.screenOnShow(), PlayGamesClient::Screen::Achievements);
    client.closeScreen();
    client.showLeaderboardUI();
    EXPECT_EQ(client.screenOnShow(), PlayGamesClient::Screen::Leaderboards);
    // Signing out also closes a screen that is still open.
    client.signOut();
    EXPECT_EQ(client.screenOnShow(), std::nullopt);
}

// Both answers fall due in the same frame. The exception from the first callback has to be caught
// around that callback alone, or the second would be lost with it.
TEST_F(ClientFixture, AFailingCallbackIsLoggedAndTheOthersStillCome) {
    signIn();
    bool second = false;
    client.reportScore(1, "board-1", [](bool) { throw std::runtime_error("boom"); });
    client.reportScore(2, "board-1", [&](bool) { second = true; });
    client.deliverAnswers();
    client.deliverAnswers();
    EXPECT_TRUE(second);
    EXPECT_NE(log.recordText().find("a completion callback failed: boom"), std::string::npos);
}

// The account's records live in services.db beside the profile, kept the same way.
TEST(GameServicesRecordsTest, RecordsSurviveARestart) {
    test::TemporaryDirectory directory;
    const auto file = directory.path() / "services.db";
    {
        auto opened = SqliteStore::open(file);
        GameServicesRecords records(*opened.store);
        // Too large for 32 bits, so a narrower type anywhere on the way to the file and back would
        // show.
        records.submitScore("board-1", 9'000'000'000LL);
        records.setSteps("lucky", 2000);
        records.unlock("start");
    }
    // The first store was closed at the end of the block above, so what is read now comes from the
    // file.
    auto reopened = SqliteStore::open(file);
    ASSERT_FALSE(reopened.error);
    GameServicesRecords records(*reopened.store);
    EXPECT_EQ(records.bestScore("board-1"), 9'000'000'000LL);
    // False tells that the stored best was kept, since 3 does not beat it.
    EXPECT_FALSE(records.submitScore("board-1", 3));
    EXPECT_EQ(records.steps("lucky"), 2000);
    EXPECT_TRUE(records.unlocked("start"));
    // Steps and unlocking are separate records: storing 2000 steps does not by itself mark "lucky"
    // as unlocked.
    EXPECT_FALSE(records.unlocked("lucky"));
}

TEST(GameServicesRecordsTest, ADamagedFileIsKeptAsideAndTheRecordsStartEmpty) {
    test::TemporaryDirectory directory;
    const auto file = directory.path() / "services.db";
    std::ofstream(file, std::ios::binary) << std::string(8192, '\x5a');
    auto opened = SqliteStore::open(file);
    // An error does not mean that there is no store: open() reports the damage and still gives an
    // empty, working store, which is used below.
    ASSERT_TRUE(opened.error);
    EXPECT_NE(opened.error->find("services.db.corrupt-"), std::string::npos) << *opened.error;
    GameServicesRecords records(*opened.store);
    EXPECT_EQ(records.bestScore("board-1"), std::nullopt);
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path()))
        kept += entry.path().filename().string().rfind("services.db.corrupt-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(kept, 1);
}

TEST(GameServicesRecordsTest, AScoreThatIsNoNumberReadsAsNone) {
    MemoryStore store;
    // Written straight into the store under the key that the records use for this board.
    store.setString("score:board-1", "12abc");
    GameServicesRecords records(store);
    EXPECT_EQ(records.bestScore("board-1"), std::nullopt);
    // 4 is taken as a new best, which shows that the text was not read as its leading 12.
    EXPECT_TRUE(records.submitScore("board-1", 4));
    EXPECT_EQ(records.bestScore("board-1"), 4);
}

TEST(GameServicesCatalogueTest, TheGamesAccountReadsAndABadOneNamesItsProblems) {
    const auto account =
        GameServicesCatalogue::read(WL_TEST_FIXTURE_DIR "/../../assets/data/playGames.json");
    ASSERT_EQ(account.leaderboards.size(), 1u);
    EXPECT_EQ(account.achievements.size(), 10u);
    ASSERT_NE(account.achievementNamed("achievement_lucky_pilot"), nullptr);
    EXPECT_EQ(account.achievementNamed("achievement_lucky_pilot")->totalSteps, 2000);
    test::TemporaryDirectory directory;
    const auto bad = directory.path() / "playGames.json";
    std::ofstream(bad)
        << R"({"leaderboards": [], "achievements": [{"name": "a", "title": "A", "description": "", "steps": -1}]})";
    // Caught by hand because the message matters: it has to point to the faulty value by its path
    // in the JSON, here the steps of the first achievement, index 0.
    try {
        GameServicesCatalogue::read(bad);
        FAIL() << "a negative step count was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("#/achievements/0/steps"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace wl
