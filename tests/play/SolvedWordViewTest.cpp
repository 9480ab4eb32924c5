// The solved word's tiles: the blocks in slots, lowest slot first, each on its dock, with the
// margins that join the blocks of one part and no corner marks.
#include "game/play/CorrectWordViewBuilder.h"
#include "game/play/DocksViewBuilder.h"
#include "play/support/PlayViewSet.h"
#include "play/support/PlayWorld.h"

#include <gtest/gtest.h>

namespace {

// Checks the builder's tiles against fixed margins, shifts and colours on one phone and one
// tablet, where only the letters' size differs.
TEST(SolvedWord, TilesFollowTheSlotsAndJoinUpPartByPart) {
    for (const char* device : {"iphone-tall", "ipad"}) {
        SCOPED_TRACE(device);
        playtest::PlayWorld world({.device = device});
        // ICE CREAM cut ICE | CRE AM, placed out of tray order; two decoys stay in the tray.
        const auto state = playtest::puzzle("ICE CREAM", 2, " ",
                                            {{"AM", 3, 3}, {"TEA", -1}, {"ICE", 1, 1}, {"POT", -1}, {"CRE", 2, 2}});
        // The three values match the state: three slots, and a separator index of 2 because slot 2
        // opens the second part.
        const auto docks = play::DocksViewBuilder(world.kit).buildView({3, 2, " "});
        const auto tiles = play::CorrectWordViewBuilder(world.kit).buildView(docks.docks, state);
        ASSERT_EQ(tiles.size(), 3u);
        const double size = world.kit.device.info().model == "iPhone" ? 25 : 28;
        // The margin is the room on each side of the letters, the shift is the text's x inside the
        // tile, and the colour is the block's place in the tray list.
        struct Expected {
            const char* letters;
            double margin, shift;
            int color;
        };
        // ICE fills its part alone and has 7 on each side, a body 14 wider than its text. CRE and
        // AM share a part: 3 on each side, with their letters shifted 2 towards each other. AM,
        // ICE and CRE stand first, third and fifth in the list, hence colours 1, 3 and 5.
        const Expected expected[] = {{"ICE", 7, -1, 3}, {"CRE", 3, 2, 5}, {"AM", 3, -2, 1}};
        for (size_t i = 0; i < tiles.size(); ++i) {
            const auto& tile = *tiles[i];
            // Stops the test on a wrong count, since children 0 to 3 are read below.
            ASSERT_EQ(tile.numChildren(), 4u) << "no corner marks";
            auto body = tile.childAs<engine::Rect>(0);
            auto text = tile.childAs<engine::Text>(1);
            ASSERT_TRUE(body && text);
            EXPECT_EQ(text->text(), expected[i].letters);
            EXPECT_EQ(text->fontSize(), size);
            EXPECT_DOUBLE_EQ(body->width - text->width(), 2 * expected[i].margin) << i;
            EXPECT_DOUBLE_EQ(body->height - text->height(), 20) << i;
            EXPECT_EQ(text->x, expected[i].shift) << i;
            EXPECT_EQ(body->fill, world.color(*shell::BlockColorHelper::bodyKey(expected[i].color))) << i;
            EXPECT_EQ(tile.childAs<engine::Rect>(2)->height, 1);
            EXPECT_EQ(tile.childAs<engine::Rect>(3)->height, 2);
            EXPECT_EQ(tile.x, docks.docks[i]->x) << i;
            EXPECT_EQ(tile.y, docks.docks[i]->y) << i;
        }
    }
}

TEST(SolvedWord, LightGreyTilesHaveDarkLettersAndAnEmptyRowHasNoTile) {
    playtest::PlayWorld world;
    std::vector<playtest::Block> blocks;
    // Only A10 sits in a slot, slot 5. It is a decoy and still gets a tile: the slot decides, not
    // the good index. Its tenth place gives it the light colour.
    for (int i = 1; i <= 10; ++i) blocks.push_back({"A" + std::to_string(i), i <= 5 ? i : -1, i == 10 ? 5 : 0});
    auto state = playtest::puzzle("X", 0, "none", blocks);
    const auto docks = play::DocksViewBuilder(world.kit).buildView({5, 0, "none"});
    const auto tiles = play::CorrectWordViewBuilder(world.kit).buildView(docks.docks, state);
    ASSERT_EQ(tiles.size(), 1u) << "only the block in a slot";
    EXPECT_EQ(tiles[0]->childAs<engine::Text>(1)->fill, (engine::Color{0, 0, 0, 0.5f}));

    // With every block back in the tray, the same docks must give no tile.
    for (auto& block : *state.blockList) block.areaIndex = 0;
    EXPECT_TRUE(play::CorrectWordViewBuilder(world.kit).buildView(docks.docks, state).empty());
}

}  // namespace
