// Tile colours by colour number, from the current theme.
#include "game/shell/BlockColorHelper.h"
#include "shell/support/ShellWorld.h"

#include <gtest/gtest.h>

namespace {

using shell::ThemeManager;

// Looks tile colours up by number and compares them with what the theme returns for the matching
// keys. The store feeds the preferences, these feed the theme, and the theme feeds the helper, so
// the fields must stay in this order. SetUp loads the recorded theme before any colour is asked
// for.
struct TileColours : ::testing::Test {
    shelltest::ShellWorld world;
    shell::PreferenceServices preferences{world.store};
    shell::ThemeManager theme{preferences, world.log};
    shell::BlockColorHelper colours{theme};

    void SetUp() override { theme.loadRecordedTheme(); }
};

TEST_F(TileColours, EachNumberHasItsBodyAndBorderKeys) {
    struct Case {
        int type;
        int body;
        int border;
    };
    // The expected colours are read from the same theme and not written out, so a change of
    // palette leaves the test valid; only the pairing of number and key is checked. Both ends of
    // the range, 1 and 12, are in the sample.
    for (const Case c : {Case{1, ThemeManager::K_GAME_PLAYGROUND_GRAPEFRUIT, ThemeManager::K_GAME_PLAYGROUND_GRAPEFRUIT_BORDER},
                         Case{4, ThemeManager::K_GAME_PLAYGROUND_GRASS, ThemeManager::K_GAME_PLAYGROUND_GRASS_BORDER},
                         Case{7, ThemeManager::K_GAME_PLAYGROUND_JEANS, ThemeManager::K_GAME_PLAYGROUND_JEANS_BORDER},
                         Case{9, ThemeManager::K_GAME_PLAYGROUND_ROSE, ThemeManager::K_GAME_PLAYGROUND_ROSE_BORDER},
                         Case{11, ThemeManager::K_GAME_PLAYGROUND_MIDIUM_GREY, ThemeManager::K_GAME_PLAYGROUND_MIDIUM_GREY_BORDER},
                         Case{12, ThemeManager::K_GAME_PLAYGROUND_DARK_GREY, ThemeManager::K_GAME_PLAYGROUND_DARK_GREY_BORDER}}) {
        EXPECT_EQ(colours.initBodyColor(c.type), theme.getColor(c.body)) << c.type;
        EXPECT_EQ(colours.initUpperBorderColor(c.type), theme.getColor(c.border)) << c.type;
    }
    // The lower border takes no number: one colour serves all tiles.
    EXPECT_EQ(colours.initLowerBorderColor(), theme.getColor(ThemeManager::K_GAME_PLAYGROUN_LOWER_BORDER));
}

TEST_F(TileColours, NumbersOutsideTheTwelveHaveNoColour) {
    // 0 and 13 lie just outside the range at either end. The last entry is an empty optional, a
    // tile without a number, which must give no colour rather than fail.
    for (const std::optional<int> type : {std::optional<int>(0), std::optional<int>(13), std::optional<int>(-1),
                                          std::optional<int>()}) {
        EXPECT_EQ(colours.initBodyColor(type), std::nullopt);
        EXPECT_EQ(colours.initUpperBorderColor(type), std::nullopt);
    }
}

}  // namespace
