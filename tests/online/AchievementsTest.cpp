// Achievements and leaderboards: which totals earn which achievement, where the player's
// points go, and the done and waiting lists that the network's answers fill.
#include "online/support/NetworkIds.h"
#include "online/support/OnlineWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
constexpr const char* kDone = "achievementen";
constexpr const char* kWaiting = "achievementerroren";
// Read by the flush after sign-in, but a refused unlock from this list goes back into kWaiting.
constexpr const char* kWaitingFr = "achievementerrorfr";

// Fixture shared by the tests below: a fake online world, with shortcuts to the running app, the
// stored lists and the unlocks that the fake network has received.
class Achievements : public ::testing::Test {
protected:
    // Looked up on every call, so helper() and ids() follow the app that world.app holds after a
    // launch().
    game::App& app() { return *world.app; }
    online::AchievementHelper& helper() { return app().achievements; }
    onlinetest::NetworkIds ids() { return {app().settings.gameNetwork}; }

    void probe(bool connected) { world.probe(connected); }
    // A stored list of identifiers, or none when the file does not exist.
    std::optional<Strings> list(const char* name) const {
        // A missing file gives nullopt, not an empty list, so EXPECT_FALSE(list(...)) checks that
        // no file was written at all.
        if (!world.document(name)) return std::nullopt;
        return world.documentJson(name).get<Strings>();
    }
    void store(const char* name, const Strings& ids) { world.writeDocument(name, core::Json(ids).dump()); }
    const Strings& unlocks() const { return world.fakes.gameNetwork.unlocks(); }

    onlinetest::OnlineWorld world;
};

TEST_F(Achievements, OnlyAnExactTotalEarnsItsAchievement) {
    enum Kind { Points, Words };
    struct Case {
        Kind kind;
        core::Number total;
        std::optional<int> earns;  // the threshold whose achievement is unlocked
    };
    // Passing a threshold is not enough: 95 and 105 points earn nothing while 100 does, and 4999
    // words earn nothing while 5000 do. Zero and negative totals earn nothing either.
    const Case cases[] = {
        {Points, 100, 100}, {Points, 95, std::nullopt}, {Points, 105, std::nullopt}, {Points, 10, 10},
        {Points, 2048, 2048}, {Points, 5000, 5000}, {Points, 0, std::nullopt}, {Points, -10, std::nullopt},
        {Words, 1, 1}, {Words, 0, std::nullopt}, {Words, 60, 60}, {Words, 5000, 5000}, {Words, 4999, std::nullopt},
    };
    // Without a positive probe the helper would queue the identifiers in the waiting list instead
    // of sending them, and nothing would show up in unlocks().
    probe(true);
    for (const auto& c : cases) {
        SCOPED_TRACE((c.kind == Points ? "points " : "words ") + std::to_string(c.total));
        // The fake keeps every unlock of the test, so only the entries added after this count
        // belong to the current case.
        const size_t before = unlocks().size();
        if (c.kind == Points) helper().dispatchAchievementWithCoins(c.total);
        else helper().dispatchAchivementForWords(c.total);
        const Strings sent(unlocks().begin() + static_cast<long>(before), unlocks().end());
        // The 0 only lets the identifier be built when nothing is earned; the next line then
        // compares with an empty list and ignores it.
        const auto id = c.kind == Points ? ids().coins(c.earns.value_or(0)) : ids().words(c.earns.value_or(0));
        EXPECT_EQ(sent, c.earns ? Strings{id} : Strings{});
    }
}

TEST_F(Achievements, ARankIsRequestedOnlyOneWordBeforeItsThreshold) {
    struct Case {
        core::Number n;
        std::optional<int> rank;
    };
    // The count is the one before the next word: 1499 + 1 asks for rank 1500 and -1 + 1 for rank
    // 0. Reaching 1500 itself, or going far past the last threshold, asks for nothing.
    const Case cases[] = {
        {-1, 0},       {-2, std::nullopt}, {0, std::nullopt},   {1, std::nullopt},     {1498, std::nullopt},
        {1499, 1500},  {1500, std::nullopt}, {2999, 3000},      {7499, 7500},          {19499, 19500},
        {19500, std::nullopt}, {100000, std::nullopt},
    };
    probe(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const size_t before = unlocks().size();
        helper().dispatchRankingAchievementIfNecessary(c.n);
        const Strings sent(unlocks().begin() + static_cast<long>(before), unlocks().end());
        EXPECT_EQ(sent, c.rank ? Strings{ids().rank(*c.rank)} : Strings{});
    }
}

TEST_F(Achievements, PointsGoToTheLeaderboardOfTheRankWhateverTheConnectivity) {
    struct Case {
        core::Number words;
        std::optional<int> board;
    };
    // The board is that of the highest rank already reached: 1499 words still belong to board 0,
    // 3999 to board 3000, and 25000 stay on 19500. A negative count has no board, so no score is
    // sent.
    const Case cases[] = {{0, 0},       {1499, 0},     {1500, 1500},  {3999, 3000},
                          {19500, 19500}, {25000, 19500}, {-1, std::nullopt}};
    // Unlike an unlock, a score is sent without regard to the probe, so both states must give the
    // same results.
    for (bool connected : {false, true}) {
        probe(connected);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.words) + (connected ? " online" : " offline"));
            const size_t before = world.fakes.gameNetwork.scores().size();
            helper().pushRankingToLeaderboard(c.words, 321);
            const auto& scores = world.fakes.gameNetwork.scores();
            // Fatal on purpose: scores.back() below needs the new entry, and would otherwise read
            // an older case's score or an empty list.
            ASSERT_EQ(scores.size() - before, c.board ? 1u : 0u);
            if (c.board) {
                EXPECT_EQ(scores.back(), std::make_pair(ids().board(*c.board), int64_t{321}));
            }
        }
    }
}

TEST_F(Achievements, AFailedScoreIsOnlyLogged) {
    // The refusal must be in place before the push, which gets its answer during settle().
    world.fakes.gameNetwork.setScoreAnswer({false, "leaderboard closed"});
    helper().pushRankingToLeaderboard(10, 50);
    world.settle();
    EXPECT_TRUE(world.lines.saw("game network: score not accepted: leaderboard closed"));
    // A refused unlock is queued for later, but a refused score leaves no waiting list, and the
    // single entry in scores() shows that it was not retried.
    EXPECT_FALSE(list(kWaiting));
    EXPECT_EQ(world.fakes.gameNetwork.scores().size(), 1u);
}

TEST_F(Achievements, TheProbeAndTheNetworksAnswerChooseTheList) {
    struct Case {
        const char* name;
        std::optional<bool> probed;  // none: the probe has not answered yet
        bool accepted;
        size_t sent;
        std::optional<Strings> done, waiting;
    };
    // Held as a string of its own, so it stays usable while each case launches another app.
    const std::string id = ids().coins(100);
    const Case cases[] = {
        {"online, confirmed", true, true, 1, Strings{id}, std::nullopt},
        {"online, refused", true, false, 1, std::nullopt, Strings{id}},
        {"offline", false, true, 0, std::nullopt, Strings{id}},
        {"before the probe has answered", std::nullopt, true, 0, std::nullopt, Strings{id}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored files and recorded unlocks outlive a launch, which is why the lists are removed
        // here and the unlocks are counted from a starting size.
        world.launch();  // the probe has not answered yet
        world.fakes.files.remove(engine::Directory::Documents, kDone);
        world.fakes.files.remove(engine::Directory::Documents, kWaiting);
        world.fakes.gameNetwork.setUnlockAnswer({c.accepted, c.accepted ? "" : "refused"});
        if (c.probed) probe(*c.probed);
        const size_t before = unlocks().size();
        helper().dispatchAchievementWithCoins(100);
        // The done list is written when the network confirms and the waiting list when it refuses,
        // so both must be read after the answer has come in.
        world.settle();
        EXPECT_EQ(unlocks().size() - before, c.sent);
        EXPECT_EQ(list(kDone), c.done);
        EXPECT_EQ(list(kWaiting), c.waiting);
    }
}

TEST_F(Achievements, AConfirmedAchievementIsNeverSentAgain) {
    probe(true);
    // One confirmed identifier for each kind of achievement; 1499 words map to rank 1500. The 200
    // points are not in the list, and their unlock proves that sending works and that the other
    // three were held back by it.
    store(kDone, {"someOtherOne", ids().coins(100), ids().words(5), ids().rank(1500)});
    helper().dispatchAchievementWithCoins(100);
    helper().dispatchAchivementForWords(5);
    helper().dispatchRankingAchievementIfNecessary(1499);
    helper().dispatchAchievementWithCoins(200);
    world.settle();
    EXPECT_EQ(unlocks(), Strings{ids().coins(200)});
}

TEST_F(Achievements, EveryOfflineCallQueuesACopyThatTheNextLaunchSendsAfterSigningIn) {
    probe(false);
    const std::string id = ids().coins(100);
    // The waiting list is not checked for duplicates: three calls for the same total leave three
    // entries, and the flush sends all three.
    for (int move = 0; move < 3; ++move) helper().dispatchAchievementWithCoins(100);
    EXPECT_EQ(list(kWaiting), (Strings{id, id, id}));
    EXPECT_TRUE(unlocks().empty());

    game::App& next = world.launch();
    // The sign-in triggers the flush, so init() has to come before settle() for the queued unlocks
    // to go out and be answered.
    next.gameCenter.init();
    world.settle();
    EXPECT_TRUE(next.gameCenter.isLogged);
    EXPECT_EQ(unlocks(), (Strings{id, id, id}));
    EXPECT_FALSE(list(kWaiting));
    // Each confirmation adds its own entry, so the copies carry over to the done list as well.
    EXPECT_EQ(list(kDone), (Strings{id, id, id}));
    next.achievements.dispatchAchievementWithCoins(100);  // confirmed now, even offline
    EXPECT_FALSE(list(kWaiting));
}

TEST_F(Achievements, TheFlushSendsTheFrenchListThenTheEnglishOneAndDeletesThemBeforeTheAnswers) {
    // Both lists must be on disk before init(), as the flush reads them once the sign-in is
    // answered.
    store(kWaitingFr, {"frOne", "frTwo"});
    store(kWaiting, {"enOne"});
    world.fakes.gameNetwork.setUnlockAnswer({false, "busy"});
    app().gameCenter.init();
    // One frame is enough for the sign-in but not for the unlocks' answers. Calling settle() here
    // would run both stages and hide that the files are already deleted while the answers are
    // pending.
    world.headless.frames(1);  // the sign-in's answer: the flush
    EXPECT_EQ(unlocks(), (Strings{"frOne", "frTwo", "enOne"}));
    EXPECT_FALSE(list(kWaitingFr));
    EXPECT_FALSE(list(kWaiting));
    world.settle();  // the unlocks' answers: refused again, into a new waiting list
    EXPECT_EQ(list(kWaiting), (Strings{"frOne", "frTwo", "enOne"}));
    EXPECT_FALSE(list(kWaitingFr));
    EXPECT_FALSE(list(kDone));
}

}  // namespace
