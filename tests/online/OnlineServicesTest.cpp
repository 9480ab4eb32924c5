// What holds for every online service of the App: answers that come after the App is gone
// do nothing, and no key or identifier of the build ever reaches the log.
#include "online/support/OnlineWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(OnlineServices, AnswersArrivingAfterTheAppIsGoneDoNothing) {
    onlinetest::OnlineWorld world;
    game::App& app = *world.app;
    world.probe(true);
    ASSERT_TRUE(app.internet.isWorking());

    world.fakes.http.route(app.settings.probeUrl, {200, "", 500, std::nullopt});
    int probeAnswers = 0;
    app.internet.updateInternetStatus([&] { ++probeAnswers; });
    world.writeDocument("ratingdata", R"({"visits":2,"rated":"no"})");
    world.fakes.system.answerNextAlert(0);
    app.rating.visitCounter();                      // the prompt, agreed to after the App is gone
    app.achievements.dispatchAchievementWithCoins(100);  // confirmed after the App is gone
    app.achievements.pushRankingToLeaderboard(3, 100);
    world.fakes.gameNetwork.setSignInAnswer({false, "later"});
    app.gameCenter.init();
    const auto ratingBefore = world.document("ratingdata");
    world.app.reset();
    world.settle(1000);
    EXPECT_EQ(probeAnswers, 0);
    EXPECT_TRUE(world.fakes.system.openedUrls().empty());
    EXPECT_EQ(world.document("ratingdata"), ratingBefore);
    EXPECT_FALSE(world.document("achievementen"));
    EXPECT_EQ(world.fakes.system.alerts().size(), 1u);  // the rating prompt only, no "Failed!"
}

TEST(OnlineServices, NoKeyOrIdentifierOfTheBuildReachesTheLog) {
    onlinetest::OnlineWorld world;
    game::App& app = *world.app;
    const game::BuildSettings& s = app.settings;
    // Every failure the services log, and the successes.
    app.videoAds.init();
    world.fakes.ads.emit({"vungle", "init", true});
    world.fakes.gameNetwork.setScoreAnswer({false, "refused"});
    world.fakes.gameNetwork.setUnlockAnswer({false, "refused"});
    world.fakes.gameNetwork.setSignInAnswer({false, "refused"});
    world.writeDocument("achievementerroren", core::Json(std::vector<std::string>{s.gameNetwork.achievementRanking.at(0)}).dump());
    for (int words : {0, 1500, 19500}) app.achievements.pushRankingToLeaderboard(words, 10);
    app.achievements.dispatchAchievementWithCoins(100);
    app.achievements.dispatchRankingAchievementIfNecessary(-1);
    app.gameCenter.init();
    world.settle();
    world.fakes.gameNetwork.setSignInAnswer({true, ""});
    app.gameCenter.init();
    app.internet.updateInternetStatus();
    world.writeDocument("NewGameState/latestState", "{broken");
    app.email.sendEmail();
    world.settle();
    ASSERT_FALSE(world.lines.lines.empty());

    std::vector<std::string> secrets = {s.applicationId, s.restKey, s.analyticsKey, s.videoAdAppId};
    for (const auto& [threshold, id] : s.gameNetwork.leaderboardID) secrets.push_back(id);
    for (const auto& [threshold, id] : s.gameNetwork.achievementRanking) secrets.push_back(id);
    for (const auto& [id, threshold] : s.gameNetwork.achievementCoins) secrets.push_back(id);
    for (const auto& [id, threshold] : s.gameNetwork.achievementWords) secrets.push_back(id);
    // The identifiers share their first 16 characters: no line carries even that.
    secrets.push_back(s.gameNetwork.leaderboardID.at(0).substr(0, 16));
    for (const auto& line : world.lines.lines)
        for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

}  // namespace
