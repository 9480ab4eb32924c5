// One letter block as the tray, the home title and the tutorial ask for it: its five children
// in order, its size from its letters and margins, its colours and its corner marks.
#include "game/core/BlockColorType.h"
#include "game/core/BlockType.h"
#include "game/menus/LetterBlockViewBuilder.h"
#include "game/shell/FontUtils.h"
#include "play/support/PlayWorld.h"

#include <gtest/gtest.h>

namespace {

using menus::LetterBlockParams;
using menus::LetterBlockView;
using menus::LetterBlockViewBuilder;

// Gives each test a new world and a builder on that world's display and block colours, so nothing
// carries over between tests.
class LetterBlock : public ::testing::Test {
protected:
    // Must stay declared before the builder: members are initialised in the order of declaration,
    // and the builder takes its arguments from the world.
    playtest::PlayWorld world;
    LetterBlockViewBuilder builder{world.kit.display, world.kit.blockColors};

    std::shared_ptr<LetterBlockView> block(const LetterBlockParams& params) { return builder.initLetterBlock(params); }
};

// The body has no fixed size, so the margins are checked as the difference between body and text,
// which holds for any letters and font size.
TEST_F(LetterBlock, IsAsLargeAsItsLettersAndMarginsWithItsEdgesAgainstTheBody) {
    struct Case {
        const char* caller;
        const char* text;
        double size, padWidth, padHeight;
    };
    for (const Case& c : {Case{"tray", "QU", 17, 7, 10}, Case{"tray on a phone", "ÉTÉ", 19, 7, 10},
                          Case{"home title", "OR", 30, 8, 7}, Case{"tutorial", "AR", 20, 7, 10}}) {
        SCOPED_TRACE(c.caller);
        auto view = block({.text = c.text, .fontSize = c.size, .paddingWidth = c.padWidth,
                           .paddingHeight = c.padHeight, .blockColor = 3});
        // Checked before the accessors are used, so that a block with a child too few or too many
        // stops the case here.
        ASSERT_EQ(view->numChildren(), 5u);
        auto body = view->body();
        auto text = view->text();
        ASSERT_TRUE(body && text && view->upperEdge() && view->lowerEdge() && view->cornerMarks());
        EXPECT_EQ(text->text(), c.text);
        EXPECT_EQ(text->fontSize(), c.size);
        EXPECT_EQ(text->font(), shell::FontUtils::gameFont_bold);
        // The margin counts on both sides: the tray's 7 and 10 make the body 14 wider and 20
        // higher than the letters, the home title's 8 and 7 make it 16 and 14.
        EXPECT_DOUBLE_EQ(body->width - text->width(), 2 * c.padWidth);
        EXPECT_DOUBLE_EQ(body->height - text->height(), 2 * c.padHeight);
        EXPECT_EQ(body->x, 0);
        EXPECT_EQ(body->y, 0);
        // Body and text share the centre 0, 0, which splits the difference in size evenly between
        // opposite sides.
        EXPECT_EQ(text->x, 0);
        EXPECT_EQ(text->y, 0);

        const auto upper = view->upperEdge()->localBounds();
        EXPECT_EQ(view->upperEdge()->width, body->width);
        EXPECT_EQ(view->upperEdge()->height, 1);
        // Local bounds are measured from the edge's own origin, so adding its y brings them into
        // the block's coordinates. For a body 40 high the upper edge must end at -20 and the lower
        // one begin at 20.
        EXPECT_DOUBLE_EQ(view->upperEdge()->y + upper.yMax, -body->height / 2) << "directly above";
        const auto lower = view->lowerEdge()->localBounds();
        EXPECT_EQ(view->lowerEdge()->width, body->width);
        EXPECT_EQ(view->lowerEdge()->height, 2);
        EXPECT_DOUBLE_EQ(view->lowerEdge()->y + lower.yMin, body->height / 2) << "directly below";
        // 0.1 has no exact binary form, so both sides are compared as floats.
        EXPECT_FLOAT_EQ(static_cast<float>(view->lowerEdge()->alpha), 0.1f);
    }
}

TEST_F(LetterBlock, TakesTheThemeColoursOfItsNumberAndDarkLettersOnLightGreyOnly) {
    // Read once outside the loop because the lower edge has the same colour for every block
    // number.
    const auto lowerColor = world.color(shell::ThemeManager::K_GAME_PLAYGROUN_LOWER_BORDER);
    for (int color = 1; color <= 12; ++color) {
        auto view = block({.text = "AB", .blockColor = color});
        // The key is used without a check, so the helper must know each number from 1 to 12.
        EXPECT_EQ(view->body()->fill, world.color(*shell::BlockColorHelper::bodyKey(color))) << color;
        EXPECT_EQ(view->upperEdge()->fill, world.color(*shell::BlockColorHelper::upperBorderKey(color))) << color;
        EXPECT_EQ(view->lowerEdge()->fill, lowerColor) << color;
        const engine::Color letters = view->text()->fill;
        if (color == core::BlockColorType::K_TYPE_LIGHT_GREY) {
            // Half-transparent black, so the body's grey shows through the letters.
            EXPECT_EQ(letters, (engine::Color{0, 0, 0, 0.5f}));
        } else {
            EXPECT_EQ(letters, engine::Color::white()) << color;
        }
    }
}

// The marks are built for each type of block, and only their alpha tells a locked block from the
// others.
TEST_F(LetterBlock, ShowsItsCornerMarksOnlyWhenTheShowJokerLockedIt) {
    struct Case {
        const char* name;
        // Empty when the caller gives no type; such a block must look like an ordinary one.
        std::optional<int> type;
        double alpha;
    };
    for (const Case& c : {Case{"show joker", core::BlockType::K_TYPE_BLOCK_JOKER_SHOW, 0.3},
                          Case{"ordinary", core::BlockType::K_TYPE_BLOCK_PLAYER1, 0},
                          Case{"removed", core::BlockType::K_TYPE_BLOCK_JOKER_REMOVE, 0},
                          Case{"no type (home title)", std::nullopt, 0}}) {
        SCOPED_TRACE(c.name);
        auto view = block({.text = "ABC", .blockColor = 1, .blockType = c.type});
        auto marks = view->cornerMarks();
        ASSERT_EQ(marks->numChildren(), 4u);
        // The marks sit 5 inside the body's edges: a body 60 wide and 40 high has them at 25 and
        // 15 from its centre.
        const double dx = view->body()->width / 2 - 5, dy = view->body()->height / 2 - 5;
        // Clockwise from the upper left, in the order of the group's children; the loop pairs them
        // by index.
        const std::vector<engine::Point> corners = {{-dx, -dy}, {dx, -dy}, {dx, dy}, {-dx, dy}};
        for (size_t i = 0; i < 4; ++i) {
            auto dot = marks->childAs<engine::Image>(i);
            ASSERT_TRUE(dot);
            EXPECT_NE(dot->file().filename().string().find("plonkett-dot"), std::string::npos);
            EXPECT_EQ(dot->width, 8);
            // The image is 8 wide and drawn at half scale, which gives a mark of 4.
            EXPECT_EQ(dot->xScale, 0.5);
            EXPECT_EQ(dot->fill, engine::Color::black());
            const engine::Point at{dot->x, dot->y};
            EXPECT_EQ(at, corners[i]) << i;
            // The alpha is read from each dot, not from the group that holds them.
            EXPECT_NEAR(dot->alpha, c.alpha, 1e-6) << i;
        }
    }
}

}  // namespace
