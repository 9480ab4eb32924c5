// The short phone screens: the tray and the jokers built lower, the toggle that raises and
// lowers them, and what a hint does to raised controls.
#include "app/support/PlayScreen.h"
#include "game/play/PlayGroundViews.h"
#include "play/support/PlayViewSet.h"

#include <gtest/gtest.h>

namespace {

using apptest::PlayScreen;

// A long word in two parts: slots 1-3 on the upper row, 4-6 on the lower, five hints shown.
core::GameState1 sunflowerSeeds(core::Number hints = 5) {
    auto state = playtest::puzzle("SUNFLOWER SEEDS", 4, " ",
                                  {{"SUN", 1}, {"MAN", -1}, {"FLO", 2}, {"GO", -1}, {"WER", 3},
                                   {"KIW", -1}, {"SE", 4}, {"IPE", -1}, {"E", 5}, {"DS", 6}},
                                  hints);
    state.perfectBonus = true;
    return state;
}

struct ShortScreen : PlayScreen {
    explicit ShortScreen(std::string device = "iphone-sd") : PlayScreen({.device = device}) {}
    void enterWith(const core::GameState1& state) {
        writeCategoryState(state);
        enter(K_CATEGORY, false);
        advance(3000);
    }
    // Where the tray's builder puts each block of the word in play.
    std::vector<engine::Point> builderPlaces() {
        const play::PlayViewKit kit{game.app.engine.display(), game.app.theme,         game.app.blockColors,
                                    game.app.device,           game.app.localization, game.app.selection};
        const core::PlayGroundServices services(&state(), nullptr, std::nullopt, kit.texts, "en");
        std::vector<engine::Point> places;
        for (const auto& view : play::PlayGroundViews(kit).getLettersBlocksView(services)) places.push_back({view->x, view->y});
        return places;
    }
    play::ButtonUpView& toggle() const { return *screen().toggle(); }
    void tapToggle() { tapNamed("buttonUp", 400); }
    double jokersY() const { return screen().jokerGroup()->y; }
};

TEST(PlayShortScreen, TheTrayAndTheJokersAreBuiltLowerOnlyOnShortScreens) {
    struct Case {
        const char* device;
        double trayShift, jokerShift;
        float toggleAlpha;
    };
    for (const Case& c : {Case{"iphone-sd", 50, 100, 0.5f}, Case{"iphone-hd", 50, 100, 0.5f},
                          Case{"iphone-tall", 0, 0, 0}, Case{"ipad", 0, 0, 0}}) {
        SCOPED_TRACE(c.device);
        ShortScreen play(c.device);
        play.enterWith(sunflowerSeeds());
        const auto built = play.builderPlaces();
        const auto& homes = play.screen().homePositions();
        for (size_t i = 0; i < homes.size(); ++i) {
            EXPECT_DOUBLE_EQ(homes[i].y, built[i].y + c.trayShift) << i;
            EXPECT_DOUBLE_EQ(play.block(i).y, homes[i].y) << i;
        }
        EXPECT_DOUBLE_EQ(play.jokersY(), c.jokerShift);
        EXPECT_FLOAT_EQ(static_cast<float>(play.toggle().alpha), c.toggleAlpha);
        EXPECT_DOUBLE_EQ(play.toggle().y, homes[6].y);
        EXPECT_DOUBLE_EQ(play.toggle().contentBounds().xMax, play.game.app.engine.display().contentWidth());
        // Where the toggle cannot be seen it cannot be tapped.
        play.tapToggle();
        EXPECT_EQ(play.toggle().direction, c.toggleAlpha > 0 ? "down" : "up");
    }
}

TEST(PlayShortScreen, RaisingAndLoweringMoveEachControlAndBringItBack) {
    ShortScreen play;
    auto state = sunflowerSeeds();
    (*state.blockList)[0].areaIndex = 1;  // SUN sits in slot 1
    (*state.blockList)[0].areaPosition = 2;
    play.enterWith(state);
    const auto homes = play.screen().homePositions();
    const double toggleY = play.toggle().y;
    auto& hints = play.screen().hints();

    play.tapToggle();
    EXPECT_EQ(play.toggle().direction, "down");
    EXPECT_DOUBLE_EQ(play.toggle().child(play::ButtonUpView::K_ARROW)->rotation, 180);
    EXPECT_DOUBLE_EQ(play.toggle().y, toggleY - 50);
    EXPECT_DOUBLE_EQ(play.jokersY(), 0);
    for (size_t i = 0; i < homes.size(); ++i) EXPECT_DOUBLE_EQ(play.screen().homePositions()[i].y, homes[i].y - 50) << i;
    EXPECT_DOUBLE_EQ(play.block(1).y, homes[1].y - 50);          // in the tray: up with it
    EXPECT_DOUBLE_EQ(play.block(0).y, play.dock(1).y);           // in its slot: stays
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(hints[i]->alpha, 1) << i;  // the upper row's hints stay
    for (size_t i = 3; i < 5; ++i) EXPECT_EQ(hints[i]->alpha, 0) << i;  // the lower row's go under the tray

    // A block sent home while raised goes to its raised home.
    play.tapBlock(0);
    EXPECT_DOUBLE_EQ(play.block(0).y, homes[0].y - 50);

    play.tapToggle();
    EXPECT_EQ(play.toggle().direction, "up");
    EXPECT_DOUBLE_EQ(play.toggle().child(play::ButtonUpView::K_ARROW)->rotation, 0);
    EXPECT_DOUBLE_EQ(play.toggle().y, toggleY);
    EXPECT_DOUBLE_EQ(play.jokersY(), 100);
    for (size_t i = 0; i < homes.size(); ++i) {
        EXPECT_DOUBLE_EQ(play.screen().homePositions()[i].y, homes[i].y) << i;
        EXPECT_DOUBLE_EQ(play.block(i).y, homes[i].y) << i;
    }
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(hints[i]->alpha, 1) << i;
}

TEST(PlayShortScreen, ATrayBuiltWhileRaisedStandsAtTheBuildersHeightAndComesDownWithTheRest) {
    ShortScreen play;
    play.enterAndSettle();
    play.tapToggle();
    play.tapJoker(3, 4000);  // a skip builds a new tray
    const auto built = play.builderPlaces();
    for (size_t i = 0; i < built.size(); ++i) {
        EXPECT_DOUBLE_EQ(play.screen().homePositions()[i].y, built[i].y) << i;
        EXPECT_DOUBLE_EQ(play.block(i).y, built[i].y) << i;
    }
    play.tapToggle();
    for (size_t i = 0; i < built.size(); ++i) EXPECT_DOUBLE_EQ(play.block(i).y, built[i].y + 50) << i;
    EXPECT_DOUBLE_EQ(play.jokersY(), 100);
}

// After a hint, raised controls come down so the hint can be read; controls at rest stay put.
TEST(PlayShortScreen, AHintBringsRaisedControlsDownAndNeverLower) {
    struct Case {
        const char* name;
        bool raised;
        core::Number hintsBefore;  // 6: every hint is shown and the notice opens
    };
    for (const Case& c : {Case{"raised", true, 3}, Case{"at rest", false, 3}, Case{"raised, no hint left", true, 6},
                          Case{"at rest, no hint left", false, 6}}) {
        SCOPED_TRACE(c.name);
        ShortScreen play;
        play.enterWith(sunflowerSeeds(c.hintsBefore));
        const auto homes = play.screen().homePositions();
        const double toggleY = play.toggle().y;
        if (c.raised) play.tapToggle();
        play.tapJoker(0, 900);
        if (c.hintsBefore == 6) {
            ASSERT_EQ(play.game.overlay(), shell::SceneNames::K_POP_UP);
            play.tapNamed("buttonOk", 2500);  // its OK runs the same step
        } else {
            EXPECT_EQ(play.state().hintViewed, c.hintsBefore + 1);
        }
        EXPECT_EQ(play.toggle().direction, "up");
        EXPECT_DOUBLE_EQ(play.toggle().y, toggleY);
        EXPECT_DOUBLE_EQ(play.jokersY(), 100);
        for (size_t i = 0; i < homes.size(); ++i) {
            EXPECT_DOUBLE_EQ(play.screen().homePositions()[i].y, homes[i].y) << i;
            EXPECT_DOUBLE_EQ(play.block(i).y, homes[i].y) << i;
        }
        // The hint just shown can be read.
        const auto shown = static_cast<size_t>(play.state().hintViewed.value_or(0));
        EXPECT_EQ(play.screen().hints()[shown - 1]->alpha, 1);
    }
}

}  // namespace
