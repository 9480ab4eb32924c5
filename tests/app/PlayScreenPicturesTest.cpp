// The play screen in the middle of a word, drawn at every device profile and saved for a
// person to look at (<build>/screenshots/playscreen-<device>[-raised].png): blocks in their
// slots, one locked by the show joker with its corner dots, the decoys thrown out of the tray,
// two hints shown. A few pixels show that each piece is drawn where it stands.
#include "app/support/PictureProfiles.h"
#include "app/support/PlayScreen.h"
#include "engine/PixelCheck.h"
#include "engine/sdl/Canvas.h"
#include "game/core/BlockType.h"
#include "play/support/PlayViewSet.h"

#include <gtest/gtest.h>

namespace {

using engine::testpixels::near;
using shell::ThemeManager;

// BLUEBERRIES with BL and BER placed, ES locked in slot 5, every decoy thrown out, two hints.
core::GameState1 wordInPlay() {
    auto state = playtest::puzzle("BLUEBERRIES", 0, "none",
                                  {{"BL", 1, 1}, {"MAN", -1}, {"UE", 2}, {"GO", -1}, {"BER", 3, 3},
                                   {"KIW", -1}, {"RI", 4}, {"IPE", -1}, {"ES", 5, 5}, {"AR", -1}},
                                  2);
    state.perfectBonus = true;
    (*state.blockList)[8].blockType = core::BlockType::K_TYPE_BLOCK_JOKER_SHOW;
    for (size_t i : {1, 3, 5, 7, 9}) {
        (*state.blockList)[i].blockType = core::BlockType::K_TYPE_BLOCK_JOKER_REMOVE;
        (*state.blockList)[i].areaPosition = 2;
    }
    return state;
}

class PlayScreenPictures : public ::testing::TestWithParam<const char*> {};

TEST_P(PlayScreenPictures, AWordInPlayIsDrawnWhereItsPiecesStand) {
    const std::string device = GetParam();
    apptest::PlayScreen play({.device = device});
    play.writeCategoryState(wordInPlay());
    play.enter(apptest::PlayScreen::K_CATEGORY, false);
    play.advance(3500);
    const bool isShort = device == "iphone-sd" || device == "iphone-hd";

    // trayWhole: every tray block within the screen (the short screens' low tray reaches a few
    // units past the bottom edge until it is raised).
    auto check = [&](const std::string& name, bool trayWhole) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(play.game.screenshot(name));
        const auto shot = play.game.headless.screenshot();
        auto pixel = [&](engine::Point p) { return play.game.pixelAt(shot.get(), p); };
        const auto& app = play.game.app;
        const unsigned background = apptest::GameHarness::rgbOf(app.theme.getColor(ThemeManager::K_BG));
        // Placed blocks in their colours on their slots, the locked one with a dark corner dot.
        for (size_t i : {0, 4, 8}) {
            const auto& block = play.block(i);
            const auto body = block.body()->contentBounds();
            EXPECT_TRUE(near(pixel({body.xMin + 2, body.center().y}),
                             apptest::GameHarness::rgbOf(*app.blockColors.initBodyColor(static_cast<int>(block.blockColor)))))
                << i;
            EXPECT_EQ(block.x, play.dock(static_cast<int>(block.areaIndex)).x) << i;
        }
        const auto dot = play.block(8).cornerMarks()->child(0)->contentBounds().center();
        const auto lockedColor =
            apptest::GameHarness::rgbOf(*app.blockColors.initBodyColor(static_cast<int>(play.block(8).blockColor)));
        EXPECT_FALSE(near(pixel(dot), lockedColor, 10)) << "the corner dot darkens the body";
        // The thrown-out decoys left their places in the tray empty.
        for (size_t i : {1, 3, 5}) EXPECT_TRUE(near(pixel(play.screen().homePositions()[i]), background)) << i;
        // Tray blocks at home in their colours.
        for (size_t i : {2, 6}) {
            const auto& block = play.block(i);
            const auto body = block.body()->contentBounds();
            EXPECT_TRUE(near(pixel({body.xMin + 2, body.yMin + 4}),
                             apptest::GameHarness::rgbOf(*app.blockColors.initBodyColor(static_cast<int>(block.blockColor)))))
                << i;
            if (trayWhole) {
                EXPECT_LE(body.yMax, app.engine.display().contentHeight()) << i << " stays on the screen";
            }
        }
        // The two hints shown, the others not.
        const auto& hints = play.screen().hints();
        EXPECT_EQ(hints[0]->alpha, 1);
        EXPECT_EQ(hints[1]->alpha, 1);
        EXPECT_EQ(hints[2]->alpha, 0);
        const auto circle = hints[1]->child(0)->contentBounds();
        EXPECT_FALSE(near(pixel({circle.xMin + 4, circle.center().y}), background, 10)) << "hint 2's circle";
    };

    check("playscreen-" + device, !isShort);
    if (isShort) {
        // Low, the jokers are below the screen; raised, they are in sight above the bottom.
        const auto joker = play.screen().jokerGroup()->child(0)->contentBounds();
        EXPECT_GT(joker.yMin, play.game.app.engine.display().contentHeight());
        play.tapNamed("buttonUp", 500);
        check("playscreen-" + device + "-raised", true);
        const auto raised = play.screen().jokerGroup()->child(0)->contentBounds();
        EXPECT_LE(raised.yMax, play.game.app.engine.display().contentHeight());
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, PlayScreenPictures, apptest::pictureProfiles(), apptest::profileTestName);

}  // namespace
