/*
 * Drives the desktop game network through sign-in, unlocks, scores and its two lists, then checks
 * the answers, the banners, the alerts and the JSON record on disk. The fixture owns the queue,
 * the fake system, the log and the record's path, and each network is built over them. A second
 * network made in the same test therefore acts as a restart that reads what the first one stored.
 * Calls must come in order: initialise, sign in, then unlock or submit; the lists can be shown
 * without either step.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/desktop/DesktopGameNetwork.h"
#include "engine/testing/fakes/FakeSystem.h"
#include "platform/TestSupport.h"

using namespace engine;

namespace {

constexpr int64_t kNoon = 1709208000;  // 2024-02-29 12:00:00 UTC

class DesktopGameNetworkTest : public ::testing::Test {
protected:
    std::unique_ptr<DesktopGameNetwork> make(bool signInSucceeds = true) {
        DesktopGameNetwork::Setup setup;
        // The same path for each network made here, which is what carries the record over a
        // restart.
        setup.recordFile = record;
        setup.signInSucceeds = signInSucceeds;
        setup.signInFailure = "Sign-in cancelled";
        // Banners collect in the fixture, not the network, so they can still be read after the
        // network is destroyed.
        setup.showBanner = [this](const std::string& text) { banners.push_back(text); };
        setup.wallClock = [] { return kNoon; };
        return std::make_unique<DesktopGameNetwork>(queue, system, std::move(setup), log.sink());
    }

    // Runs a call and returns its answer, which only the frame loop delivers.
    GameNetworkReply ask(const std::function<void(GameNetworkAnswer)>& call) {
        std::optional<GameNetworkReply> reply;
        call([&](const GameNetworkReply& r) { reply = r; });
        // An answer given inside the call itself would fail here. The lambda holds reply by
        // reference, which is why the queue is drained before this method returns.
        EXPECT_FALSE(reply.has_value());
        queue.drain(0);
        EXPECT_TRUE(reply.has_value());
        // If no answer came, the expectation above has already failed; the default reply merely
        // lets the test go on without reading an empty optional.
        return reply.value_or(GameNetworkReply{});
    }

    nlohmann::json stored() const {
        std::ifstream in(record);
        return nlohmann::json::parse(in);
    }

    platform_test::TempDir temp;
    std::filesystem::path record = temp.path() / "platform" / "gamenetwork.json";
    MainQueue queue;
    FakeSystem system{queue};
    platform_test::CapturedLog log;
    std::vector<std::string> banners;
};

TEST_F(DesktopGameNetworkTest, SignInAnswersAsSetUp) {
    struct Case {
        bool succeeds;
        GameNetworkReply reply;
    };
    for (const auto& c : {Case{true, {true, ""}}, Case{false, {false, "Sign-in cancelled"}}}) {
        SCOPED_TRACE(c.succeeds);
        auto network = make(c.succeeds);
        EXPECT_TRUE(ask([&](auto answer) { network->init("google", answer); }).ok);
        const auto reply = ask([&](auto answer) { network->signIn(answer); });
        EXPECT_EQ(reply.ok, c.reply.ok);
        EXPECT_EQ(reply.error, c.reply.error);
        EXPECT_EQ(network->isSignedIn(), c.succeeds);
    }
}

TEST_F(DesktopGameNetworkTest, NothingIsRecordedBeforeSignIn) {
    auto network = make();
    // A refusal is still an answer: it arrives through the queue with ok false, as a success
    // would.
    EXPECT_FALSE(ask([&](auto answer) { network->signIn(answer); }).ok);  // not initialised
    network->init("google");
    EXPECT_FALSE(ask([&](auto answer) { network->unlockAchievement("CgkI_rank_01", answer); }).ok);
    EXPECT_FALSE(ask([&](auto answer) { network->submitScore("CgkI_board_01", 10, answer); }).ok);
    EXPECT_TRUE(banners.empty());
    // stored() returns a fresh value that may be modified, so a missing key reads as null, and
    // null also counts as empty. These lines accept an empty list and an absent one alike.
    EXPECT_TRUE(stored()["achievements"].empty());
    EXPECT_TRUE(stored()["leaderboards"].empty());
}

TEST_F(DesktopGameNetworkTest, UnlocksAndScoresAreRecordedAndSurviveARestart) {
    {
        auto network = make();
        network->init("google");
        ask([&](auto answer) { network->signIn(answer); });
        EXPECT_TRUE(ask([&](auto answer) { network->unlockAchievement("CgkI_coins_100", answer); }).ok);
        EXPECT_TRUE(ask([&](auto answer) { network->unlockAchievement("CgkI_coins_100", answer); }).ok);
        // The order matters: 120 comes before 90, so the best and the last score differ and each
        // is seen to be kept separately, as best 120 and last 90.
        for (int64_t score : {40, 120, 90})
            EXPECT_TRUE(ask([&](auto answer) { network->submitScore("CgkI_board_01", score, answer); }).ok);
    }
    // Unlocking the same achievement twice shows the banner twice, while the record below keeps a
    // single entry for it.
    EXPECT_EQ(banners, (std::vector<std::string>{"Achievement unlocked", "Achievement unlocked"}));
    const auto file = stored();
    EXPECT_EQ(file["provider"], "google");
    EXPECT_EQ(file["achievements"], (nlohmann::json{{"CgkI_coins_100", "2024-02-29T12:00:00Z"}}));
    EXPECT_EQ(file["leaderboards"]["CgkI_board_01"], (nlohmann::json{{"best", 120}, {"last", 90}}));

    auto network = make();
    network->init("google");
    ask([&](auto answer) { network->signIn(answer); });
    network->showAchievements();
    network->showLeaderboards(LeaderboardScope::Week);
    ASSERT_EQ(system.alerts().size(), 2u);
    EXPECT_EQ(system.alerts()[0].title, "Achievements");
    EXPECT_NE(system.alerts()[0].message.find("CgkI_coins_100"), std::string::npos);
    EXPECT_EQ(system.alerts()[1].title, "Leaderboards (this week)");
    EXPECT_NE(system.alerts()[1].message.find("CgkI_board_01   best 120, last 90"), std::string::npos);
}

TEST_F(DesktopGameNetworkTest, EmptyListsSaySoAndIdentifiersNeverReachTheLog) {
    auto network = make();
    // Neither init nor signIn has been called, yet each list still raises its alert.
    network->showAchievements();
    network->showLeaderboards(LeaderboardScope::AllTime);
    EXPECT_EQ(system.alerts()[0].message, "No achievement unlocked yet.");
    EXPECT_EQ(system.alerts()[1].message, "No score submitted yet.");

    DesktopGameNetwork::Setup setup;  // no banner: the unlock is logged instead
    setup.recordFile = record;
    DesktopGameNetwork logged(queue, system, std::move(setup), log.sink());
    logged.init("google");
    // An empty callback is accepted. The queue isn't drained before the unlock, so signing in has
    // to take effect at once and only its answer may wait.
    logged.signIn({});
    logged.unlockAchievement("CgkI_secret_id");
    EXPECT_TRUE(log.mentions("achievement unlocked"));
    EXPECT_FALSE(log.mentions("CgkI_secret_id"));
}

TEST_F(DesktopGameNetworkTest, ADamagedRecordStartsAfresh) {
    // Opening an output stream doesn't create missing folders, so the record's folder is made
    // first.
    std::filesystem::create_directories(record.parent_path());
    // Three depths of damage: text that isn't JSON, JSON of the wrong outer type, and the right
    // outer keys with wrong types inside them.
    for (const char* text : {"garbage", "[]", "{\"achievements\": [1], \"leaderboards\": {\"b\": {\"best\": \"x\"}}}"}) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the network is made.
        std::ofstream(record) << text;
        auto network = make();
        network->showAchievements();
        network->showLeaderboards(LeaderboardScope::Today);
        // Alerts pile up over the rounds, to 2, 4 and then 6, so the current pair is taken from
        // the end.
        EXPECT_EQ(system.alerts()[system.alerts().size() - 2].message, "No achievement unlocked yet.");
        EXPECT_EQ(system.alerts().back().message, "No score submitted yet.");
    }
}

}  // namespace
