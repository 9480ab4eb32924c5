/*
 * Turns the records of the block list into tray views in two passes. The first copies each
 * record's fields into a view and draws it, which yields its width; the second hands all widths to
 * the layout and applies the places it returns. Views, widths and places share one index, so their
 * order must stay the same throughout.
 */
#include "game/play/LettersBlocksViewBuilder.h"

#include "game/play/PlayLayout.h"
#include "game/shell/FontUtils.h"

#include <limits>

namespace play {

// The range is checked before the cast, so 3000000000 gives none instead of a wrapped number where
// int has 32 bits. Zero and negative values within the range pass.
std::optional<int> smallNumber(const std::optional<core::Number>& value) {
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

std::vector<std::shared_ptr<TrayBlockView>> LettersBlocksViewBuilder::buildView(
    const core::LettersBlocksModel& model) const {
    const ScreenProfile screen = kit_.screen();
    const double fontSize = PlayLayout::trayFontSize(screen);
    std::vector<std::shared_ptr<TrayBlockView>> views;
    std::vector<double> widths;
    for (const auto& record : model.blocks()) {
        // The size is read before the push, so the first block gets position 1.
        views.push_back(buildBlock(record, views.size() + 1, fontSize));
        widths.push_back(views.back()->body()->width);
    }
    const auto places = PlayLayout::layoutTray(widths, screen);
    for (size_t i = 0; i < views.size(); ++i) {
        views[i]->x = places[i].x;
        views[i]->y = places[i].y;
    }
    return views;
}

std::shared_ptr<TrayBlockView> LettersBlocksViewBuilder::buildBlock(const core::BlockRecord& record, size_t position,
                                                                    double fontSize) const {
    auto view = TrayBlockView::create();
    view->dockIndex = static_cast<core::Number>(position);
    view->characters = record.characters.value_or("");
    view->areaIndex = record.areaIndex.value_or(0);
    view->areaPosition = record.areaPosition.value_or(core::AreaPositionType::K_TYPE_DOCK);
    view->dockType = record.dockType.value_or(-1);
    // Slots count from 1, so the default of -1 matches none of them.
    view->goodIndex = record.goodIndex.value_or(-1);
    view->blockType = record.blockType.value_or(core::BlockType::K_TYPE_BLOCK_PLAYER1);
    view->blockColor = record.blockColor.value_or(0);
    // The drawing gets the record's own optional colour and type, not the view's defaults: a
    // missing colour arrives here as none, although view->blockColor reads 0.
    blocks_.drawLetterBlock(*view, {.text = view->characters,
                                    .font = shell::FontUtils::gameFont_bold,
                                    .fontSize = fontSize,
                                    .paddingWidth = PlayLayout::K_TRAY_PADDING_WIDTH,
                                    .paddingHeight = PlayLayout::K_TRAY_PADDING_HEIGHT,
                                    .blockColor = smallNumber(record.blockColor),
                                    .blockType = smallNumber(record.blockType)});
    return view;
}

}  // namespace play
