// The title's hop-in on the virtual clock: when each half shows, how its tiles leap-frog, when
// it ends and where every tile comes to rest.
#include "app/support/GameHarness.h"
#include "game/menus/HomeSceneAnimation.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using menus::HomeSceneAnimation;

struct TitleHops : ::testing::Test {
    apptest::GameHarness game;
    engine::Lifeline lifeline;
    HomeSceneAnimation animation{{game.app.timers, game.app.transitions, lifeline.ref()}};

    // A tile of that width at its place on the line, invisible as the home screen builds it.
    std::shared_ptr<engine::Rect> tile(double width, double x, double line) {
        auto t = engine::Rect::create(width, 40);
        t->x = x;
        t->y = line;
        t->alpha = 0;
        return t;
    }
};

TEST_F(TitleHops, EachHalfLeapFrogsInAndRestsOnTheLine) {
    struct Case {
        const char* name;
        bool quor;
        double direction;    // +1: comes from the left
        int64_t firstHop;    // ms after the call
        int64_t completion;  // ms after the call
    };
    for (const Case c : {Case{"quor", true, 1, 50, 1010}, Case{"vane", false, -1, 0, 960}}) {
        const double line = 120;
        auto first = tile(56, 100, line), second = tile(48, 160, line);
        const int64_t start = game.headless.now();
        std::optional<int64_t> done;
        auto run = [&] { done = game.headless.now(); };
        if (c.quor) {
            animation.animateQuor2(first, second, run);
        } else {
            animation.animateVane2(first, second, run);
        }
        // Three widths out on its side, the first tile raised.
        EXPECT_DOUBLE_EQ(first->x, 100 - c.direction * 3 * 56) << c.name;
        EXPECT_DOUBLE_EQ(second->x, 160 - c.direction * 3 * 48) << c.name;
        EXPECT_DOUBLE_EQ(first->y, line - 50) << c.name;
        EXPECT_DOUBLE_EQ(second->y, line) << c.name;

        std::optional<int64_t> shown;
        int secondRaised = 0;  // frames at which the second tile stood fully raised
        while (game.headless.now() - start < 1200) {
            game.advance(20);
            const int64_t at = game.headless.now() - start;
            if (!shown && first->alpha == 1 && second->alpha == 1) shown = at;
            if (first->alpha == 0 || second->alpha == 0) {
                EXPECT_LT(at, c.firstHop + 20) << c.name;
            }
            // They leap-frog: while the second tile is up and enlarged, the first is on the line.
            if (second->y == line - 50) {
                ++secondRaised;
                EXPECT_EQ(first->y, line) << c.name << " at " << at;
                EXPECT_EQ(second->xScale, 1.2) << c.name << " at " << at;
            }
        }
        EXPECT_EQ(secondRaised, 3) << c.name;
        ASSERT_TRUE(shown) << c.name;
        EXPECT_LE(*shown - c.firstHop, 20) << c.name;
        ASSERT_TRUE(done) << c.name;
        EXPECT_NEAR(*done - start, c.completion, 20) << c.name;
        for (const auto& [t, rest] : {std::pair{first, 100.0}, std::pair{second, 160.0}}) {
            EXPECT_EQ(t->x, rest) << c.name;
            EXPECT_EQ(t->y, line) << c.name;
            EXPECT_EQ(t->xScale, 1) << c.name;
            EXPECT_EQ(t->yScale, 1) << c.name;
        }
    }
}

TEST_F(TitleHops, NothingRunsOnOnceTheScreenIsGone) {
    auto first = tile(56, 100, 120), second = tile(48, 160, 120);
    bool done = false;
    animation.animateVane2(first, second, [&] { done = true; });
    game.advance(400);
    lifeline.cut();
    game.advance(1000);
    EXPECT_FALSE(done);
    // The home screen's destroy stops the hops that had not started yet.
    engine::Lifeline next;
    HomeSceneAnimation again{{game.app.timers, game.app.transitions, next.ref()}};
    auto third = tile(56, 100, 120), fourth = tile(48, 160, 120);
    again.animateQuor2(third, fourth, [&] { done = true; });
    game.app.timers.stopCurrentTimersForScene(shell::SharedTimerManager::K_SCENE_HOME);
    game.advance(1200);
    EXPECT_FALSE(done);
    EXPECT_EQ(third->alpha, 0);
}

}  // namespace
