// The connectivity probe: any answer of the web site means connected, no answer means
// offline, and nothing is known before the first answer.
#include "online/support/OnlineWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::FakeRoute;
using engine::HttpOutcome;

TEST(Connectivity, AnyAnswerOfTheSiteCountsAsConnectedAndNoAnswerAsOffline) {
    struct Case {
        const char* name;
        FakeRoute route;
        bool routed;
        bool connected;
    };
    // What counts is whether the site answered, not what it said: 404, 503 and an oversized body
    // are all connected. The last case sets no route, so the address leads nowhere.
    const Case cases[] = {
        {"ok", {200, "<html></html>", 40, std::nullopt}, true, true},
        {"not found", {404, "", 40, std::nullopt}, true, true},
        {"server error", {503, "", 40, std::nullopt}, true, true},
        {"body over the cap", {200, "", 40, HttpOutcome::TooLarge}, true, true},
        {"network error", {0, "", 40, HttpOutcome::NetworkError}, true, false},
        {"timed out", {0, "", 40, HttpOutcome::TimedOut}, true, false},
        {"unknown host", {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        onlinetest::OnlineWorld world;
        game::App& app = *world.app;
        if (c.routed) world.fakes.http.route(app.settings.probeUrl, c.route);
        int answers = 0;
        // Starts as the opposite of the expected value, so the check below fails unless the
        // callback has run and read the new state.
        bool seen = !c.connected;
        app.internet.updateInternetStatus([&] {
            ++answers;
            seen = app.internet.isWorking();
        });
        EXPECT_FALSE(app.internet.isWorking());  // before any answer
        world.settle(20);
        // Only a routed answer has the 40 ms delay; the unknown host may fail sooner. The two
        // waits add up to 120 ms, enough for every case.
        if (c.routed) {
            EXPECT_EQ(answers, 0);  // the answer takes its 40 ms
        }
        world.settle(100);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(seen, c.connected);  // already set when the callback runs
        ASSERT_EQ(world.fakes.http.sent().size(), 1u);
        EXPECT_EQ(world.fakes.http.sent()[0].url, app.settings.probeUrl);
    }
}

TEST(Connectivity, EachProbeSetsTheResultWhenItAnswers) {
    onlinetest::OnlineWorld world;
    game::App& app = *world.app;
    // Connected first, so that the offline result at the end is a real change and not the initial
    // state.
    world.probe(true);
    EXPECT_TRUE(app.internet.isWorking());
    world.fakes.http.route(app.settings.probeUrl, {0, "", 0, HttpOutcome::NetworkError});
    int answers = 0;
    // Two probes under way at once: neither replaces the other, and each calls its own callback.
    app.internet.updateInternetStatus([&] { ++answers; });
    app.internet.updateInternetStatus([&] { ++answers; });
    world.settle();
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(app.internet.isWorking());
}

}  // namespace
