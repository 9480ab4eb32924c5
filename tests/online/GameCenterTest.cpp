// Signing in to the game network: the provider, the sign-in state, the alert of a refusal, and
// the waiting achievements that only a successful sign-in sends.
#include "online/support/OnlineWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(GameCenter, SignsInOnceInitialisedAndSendsTheWaitingAchievementsOnlyWhenSignedIn) {
    struct Case {
        const char* name;
        engine::GameNetworkReply signIn;
        bool logged;
        std::vector<std::string> sent;
        std::vector<engine::FakeSystem::Alert> alerts;
    };
    const Case cases[] = {
        {"signed in", {true, ""}, true, {"waitingOne"}, {}},
        {"refused", {false, "No account on this device."}, false, {}, {{"Failed!", "No account on this device.", {"OK"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        onlinetest::OnlineWorld world;
        game::App& app = *world.app;
        world.writeDocument("achievementerroren", R"(["waitingOne"])");
        world.fakes.gameNetwork.setSignInAnswer(c.signIn);
        app.gameCenter.isLogged = !c.logged;  // as the more-games screen may have left it
        app.gameCenter.init();
        world.settle();
        EXPECT_EQ(world.fakes.gameNetwork.providers(), std::vector<std::string>{"google"});
        EXPECT_EQ(world.fakes.gameNetwork.signIns(), 1);
        EXPECT_EQ(app.gameCenter.isLogged, c.logged);
        EXPECT_EQ(world.fakes.gameNetwork.unlocks(), c.sent);
        EXPECT_EQ(world.document("achievementerroren").has_value(), !c.logged);
        ASSERT_EQ(world.fakes.system.alerts().size(), c.alerts.size());
        for (size_t i = 0; i < c.alerts.size(); ++i) {
            EXPECT_EQ(world.fakes.system.alerts()[i].title, c.alerts[i].title);
            EXPECT_EQ(world.fakes.system.alerts()[i].message, c.alerts[i].message);
            EXPECT_EQ(world.fakes.system.alerts()[i].buttons, c.alerts[i].buttons);
        }
    }
}

}  // namespace
