// The tray: one block view per record, in list order, at its home place, carrying its
// record's fields, sized for the device.
#include "game/core/AreaPositionType.h"
#include "game/core/BlockType.h"
#include "game/play/LettersBlocksViewBuilder.h"
#include "game/play/PlayLayout.h"
#include "play/support/PlayViewSet.h"
#include "play/support/PlayWorld.h"

#include <gtest/gtest.h>

namespace {

using play::LettersBlocksViewBuilder;

// The good indexes 1 to 5 spell BLUEBERRIES in order, with a decoy after each. No slot is given,
// so all ten start in the tray.
const std::vector<playtest::Block> kTenBlocks = {{"BL", 1}, {"MAN", -1}, {"UE", 2}, {"GO", -1}, {"BER", 3},
                                                 {"KIW", -1}, {"RI", 4}, {"IPE", -1}, {"ES", 5}, {"AR", -1}};

TEST(Tray, EveryDeviceGetsTenBlocksSixOverFourInsideTheContent) {
    for (const char* device : {"iphone-sd", "iphone-hd", "iphone-tall", "ipad"}) {
        SCOPED_TRACE(device);
        playtest::PlayWorld world({.device = device});
        const auto state = playtest::puzzle("BLUEBERRIES", 0, "none", kTenBlocks);
        // The builder receives a pointer to the list inside the state, so the state has to stay
        // alive through the call.
        const auto views = LettersBlocksViewBuilder(world.kit).buildView({&*state.blockList});
        ASSERT_EQ(views.size(), 10u);
        const double fontSize = world.kit.device.info().model == "iPhone" ? 19 : 17;
        const double base = play::PlayLayout::trayBaseLine(world.kit.screen());
        for (size_t i = 0; i < views.size(); ++i) {
            const auto& view = *views[i];
            EXPECT_EQ(view.text()->fontSize(), fontSize);
            // Blocks 0 to 5 form the upper row, 25 above the base line, and 6 to 9 the lower one,
            // 25 below it.
            EXPECT_EQ(view.y, i < 6 ? base - 25 : base + 25) << i;
            const auto box = view.contentBounds();
            EXPECT_GE(box.xMin, 0) << i;
            EXPECT_LE(box.xMax, world.width()) << i;
            // Blocks 0 and 6 open their rows and have no left neighbour to measure from.
            if (i != 0 && i != 6) {
                // A view's x is its centre, so half a width leads to each edge. Two bodies 40 wide
                // centred at 20 and 63 have facing edges at 40 and 43, a gap of 3.
                const double gap = (view.x - view.body()->width / 2) - (views[i - 1]->x + views[i - 1]->body()->width / 2);
                EXPECT_NEAR(gap, 3, 1e-9) << i;
            }
        }
    }
}

TEST(Tray, EachBlockCarriesItsRecordAndStaysHomeWhereverItSits) {
    playtest::PlayWorld world;
    auto state = playtest::puzzle("BLUEBERRIES", 0, "none", kTenBlocks);
    // Built before any record is changed, these views give the home places that the second build
    // is compared with.
    const auto home = LettersBlocksViewBuilder(world.kit).buildView({&*state.blockList});

    auto& inSlot = (*state.blockList)[2];  // "UE", the word's second block
    // Slot 4 is not this block's own, which is 2, so mixing up the area index with the good index
    // would show.
    inSlot.areaIndex = 4;
    inSlot.areaPosition = core::AreaPositionType::K_TYPE_MAIN;
    // This is "BER", placed in its right slot 3 and marked as shown by the joker, the one block
    // expected to have visible corner marks.
    auto& locked = (*state.blockList)[4];
    locked.areaIndex = 3;
    locked.areaPosition = core::AreaPositionType::K_TYPE_MAIN;
    locked.blockType = core::BlockType::K_TYPE_BLOCK_JOKER_SHOW;
    (*state.blockList)[7].blockType = core::BlockType::K_TYPE_BLOCK_JOKER_REMOVE;
    (*state.blockList)[9].dockIndex = 7;  // a stored home place that is not its place in the list
    const auto views = LettersBlocksViewBuilder(world.kit).buildView({&*state.blockList});

    for (size_t i = 0; i < views.size(); ++i) {
        const auto& record = (*state.blockList)[i];
        const auto& view = *views[i];
        SCOPED_TRACE(record.characters.value());
        // The view's number comes from the place in the list: the last block gets 10 although its
        // record stores 7.
        EXPECT_EQ(view.dockIndex, static_cast<core::Number>(i + 1));
        EXPECT_EQ(view.characters, record.characters);
        EXPECT_EQ(view.text()->text(), record.characters);
        EXPECT_EQ(view.areaIndex, record.areaIndex);
        EXPECT_EQ(view.areaPosition, record.areaPosition);
        EXPECT_EQ(view.dockType, record.dockType);
        EXPECT_EQ(view.goodIndex, record.goodIndex);
        EXPECT_EQ(view.blockType, record.blockType);
        EXPECT_EQ(view.blockColor, record.blockColor);
        EXPECT_EQ(view.x, home[i]->x) << "built at its home place";
        EXPECT_EQ(view.y, home[i]->y);
        // Comparing two truth values checks both directions: the marks must show on block 4 and
        // stay invisible on the rest, including the one marked as removed.
        EXPECT_EQ(view.cornerMarks()->child(0)->alpha > 0, i == 4) << "only the locked block shows its marks";
    }
    // The loop compares each view only with its record. These fixed values would also catch both
    // having changed together.
    EXPECT_EQ(views[2]->areaIndex, 4);
    EXPECT_EQ(views[2]->areaPosition, core::AreaPositionType::K_TYPE_MAIN);
}

TEST(Tray, AnEmptyListBuildsNoBlock) {
    playtest::PlayWorld world;
    // No list is handed over at all, which is a different case from a list with no records.
    EXPECT_TRUE(LettersBlocksViewBuilder(world.kit).buildView({}).empty());
}

}  // namespace
