/*
 * Turns the blocks placed in answer slots into a row of drawn tiles. It picks them out of the
 * state, sorts them by slot, asks the layout for each tile's margin and text shift, and stands the
 * tile on the dock of the same position in the row.
 */
#include "game/play/CorrectWordViewBuilder.h"

#include "game/play/LettersBlocksViewBuilder.h"
#include "game/play/PlayLayout.h"
#include "game/shell/FontUtils.h"

#include <algorithm>

namespace play {

std::vector<std::shared_ptr<engine::Group>> CorrectWordViewBuilder::buildView(
    const std::vector<std::shared_ptr<DockView>>& docks, const core::GameState1& state) const {
    // Pointers into state.blockList, used only within this call, so no record is copied.
    std::vector<const core::BlockRecord*> placed;
    if (state.blockList) {
        for (const auto& block : *state.blockList)
            if (block.areaIndex.value_or(0) != 0) placed.push_back(&block);
    }
    // The filter above let through only blocks with an areaIndex, which the comparison
    // dereferences unchecked. Blocks with equal indexes keep their list order.
    std::stable_sort(placed.begin(), placed.end(), [](const core::BlockRecord* a, const core::BlockRecord* b) {
        return *a->areaIndex < *b->areaIndex;
    });

    const double fontSize = PlayLayout::solvedWordFontSize(kit_.screen());
    const core::Number separator = state.separatorIndex.value_or(0);
    const core::Number slots = state.guessBlockNumber.value_or(0);
    std::vector<std::shared_ptr<engine::Group>> row;
    for (size_t i = 0; i < placed.size(); ++i) {
        const core::BlockRecord& block = *placed[i];
        const auto style = PlayLayout::solvedBlockStyle(i + 1, placed.size(), separator, *block.areaIndex, slots);
        auto tile = kit_.display.newGroup();
        tiles_.drawTile(*tile,
                        {.text = block.characters.value_or(""),
                         .font = shell::FontUtils::gameFont_bold,
                         .fontSize = fontSize,
                         .paddingWidth = style.margin,
                         .paddingHeight = PlayLayout::K_SOLVED_PADDING_HEIGHT,
                         .blockColor = smallNumber(block.blockColor)},
                        style.textShift);
        // With more blocks than docks, the surplus tiles stay at the origin.
        if (i < docks.size()) {
            tile->x = docks[i]->x;
            tile->y = docks[i]->y;
        }
        row.push_back(std::move(tile));
    }
    return row;
}

}  // namespace play
