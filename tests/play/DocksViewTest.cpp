// The answer slots as built: their children, fields and places, and the glyph of a word in two
// parts, shown only when the word stands in one row.
#include "game/play/DocksViewBuilder.h"
#include "game/play/PlayLayout.h"
#include "game/shell/FontUtils.h"
#include "play/support/PlayWorld.h"

#include <gtest/gtest.h>

namespace {

using play::DocksViewBuilder;

// Builds one set of views from a model of five slots whose separator index is 0, then reads back
// what each slot holds. The size is asserted before the loop because the loop indexes the list.
TEST(Docks, EachSlotIsATransparentSquareWithADotNumberedInOrderAndIdle) {
    playtest::PlayWorld world;
    const auto views = DocksViewBuilder(world.kit).buildView({5, 0, "none"});
    ASSERT_EQ(views.docks.size(), 5u);
    EXPECT_EQ(views.separator, nullptr) << "a word in one part has no glyph";
    for (size_t i = 0; i < 5; ++i) {
        const auto& dock = *views.docks[i];
        // Slots are numbered from 1 while the list counts from 0, so docks[0] carries index 1 and
        // docks[4] carries 5.
        EXPECT_EQ(dock.index, static_cast<core::Number>(i + 1));
        EXPECT_TRUE(dock.isIdle);
        EXPECT_EQ(dock.alpha, 0) << "the play screen pops the slots in";
        ASSERT_EQ(dock.numChildren(), 2u);
        auto square = dock.childAs<engine::Rect>(0);
        ASSERT_TRUE(square);
        EXPECT_EQ(square->width, 20);
        EXPECT_EQ(square->height, 20);
        EXPECT_EQ(square->fill, engine::Color::transparent());
        auto dot = dock.childAs<engine::Image>(1);
        ASSERT_TRUE(dot);
        EXPECT_EQ(dot->width, 8);
        EXPECT_EQ(dot->fill, world.color(shell::ThemeManager::K_GAME_PLAYGROUN_CIRCLE));
    }
}

// The expected heights come from the layout's own metrics for the device, so this ties the builder
// to the layout rather than to fixed numbers.
TEST(Docks, StandWhereTheLayoutPutsThemWithTheGlyphOnlyInOneRow) {
    struct Case {
        const char* name;
        core::DocksModel model;
        // Its length is also the number of slots the builder must return.
        std::vector<int> rowOfSlot;  // 0 upper, 1 lower
        bool glyphShown;
    };
    for (const char* device : {"iphone-tall", "ipad"}) {
        playtest::PlayWorld world({.device = device});
        const auto metrics = play::PlayLayout::dockMetrics(world.kit.screen());
        // The separator index names the slot that follows the glyph: 4 of six slots puts 1 to 3 in
        // the upper row and 4 to 6 in the lower. Four slots are too few for two rows, so the
        // hyphen case stays in one.
        for (const Case& c : {Case{"five, one part", {5, 0, "none"}, {0, 0, 0, 0, 0}, false},
                              Case{"four with a hyphen after two", {4, 3, "-"}, {0, 0, 0, 0}, true},
                              Case{"six with a space after three", {6, 4, " "}, {0, 0, 0, 1, 1, 1}, false}}) {
            SCOPED_TRACE(std::string(device) + ": " + c.name);
            const auto views = DocksViewBuilder(world.kit).buildView(c.model);
            ASSERT_EQ(views.docks.size(), c.rowOfSlot.size());
            for (size_t i = 0; i < views.docks.size(); ++i) {
                // With a row distance of 70 the rows lie 35 above and 35 below y0. A word in one
                // row takes the upper place, not y0 itself.
                const double rowY = metrics.y0 + (c.rowOfSlot[i] ? 1 : -1) * metrics.rowDistance / 2;
                EXPECT_EQ(views.docks[i]->y, rowY) << i;
            }
            // The checks after this read through the separator, which is null for a word in one
            // part, so the case must end here.
            if (c.model.separatorIndex == 0) {
                EXPECT_EQ(views.separator, nullptr);
                continue;
            }
            ASSERT_TRUE(views.separator);
            EXPECT_EQ(views.separator->text(), c.model.separatorType);
            EXPECT_EQ(views.separator->font(), shell::FontUtils::gameFont_bold);
            EXPECT_EQ(views.separator->fontSize(), 18);
            EXPECT_EQ(views.separator->fill, world.color(shell::ThemeManager::K_GAME_PLAYGROUND_MIDIUM_GREY));
            // A word in two rows still gets its glyph, with text, font and colour set; only the
            // visibility flag differs.
            EXPECT_EQ(views.separator->isVisible, c.glyphShown);
        }
    }
}

TEST(Docks, AHyphenAfterTwoOfFourSlotsStandsInTheThirdOfFivePlaces) {
    playtest::PlayWorld world;
    const auto views = DocksViewBuilder(world.kit).buildView({4, 3, "-"});
    const double spacing = play::PlayLayout::dockMetrics(world.kit.screen()).spacing;
    // The places from left to right: the glyph, before slot 3, comes between docks[1] and
    // docks[2].
    const std::vector<double> xs = {views.docks[0]->x, views.docks[1]->x, views.separator->x, views.docks[2]->x,
                                    views.docks[3]->x};
    // Equal steps show that the glyph takes a full place. With a spacing of 62 the five stand at
    // -124, -62, 0, 62 and 124 from the middle.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], spacing, 1e-9) << i;
    EXPECT_NEAR(xs[2], world.width() / 2, 1e-9);
    EXPECT_EQ(views.separator->y, views.docks[0]->y);
}

}  // namespace
