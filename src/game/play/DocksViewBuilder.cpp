/*
 * Turns a computed slot layout into display objects. The layout gives the positions from the model
 * and the screen's metrics; one dock is built per position, and the separator glyph is added for a
 * word in two parts.
 */
#include "game/play/DocksViewBuilder.h"

#include "game/play/PlayLayout.h"
#include "game/shell/FontUtils.h"
#include "game/shell/PictureUtils.h"

namespace play {

DocksViews DocksViewBuilder::buildView(const core::DocksModel& model) const {
    const auto places = PlayLayout::layoutDocks(model, PlayLayout::dockMetrics(kit_.screen()));
    DocksViews out;
    // Docks are numbered from 1 while places.slots counts from 0: slots[0] becomes dock 1.
    for (size_t i = 0; i < places.slots.size(); ++i)
        out.docks.push_back(buildDock(static_cast<core::Number>(i + 1), places.slots[i]));
    // An index of 0 stands for a word in one part and leaves out.separator null, so callers must
    // check it.
    if (model.separatorIndex != 0) out.separator = buildSeparator(model, places.separator, places.separatorShown);
    return out;
}

std::shared_ptr<DockView> DocksViewBuilder::buildDock(core::Number index, engine::Point at) const {
    auto dock = DockView::create();
    dock->index = index;
    dock->x = at.x;
    dock->y = at.y;
    dock->alpha = 0;
    auto square = dock->insert(kit_.display.newRect(K_DOCK_SIZE, K_DOCK_SIZE));
    square->fill = engine::Color::transparent();
    auto dot = dock->insert(shell::PictureUtils::newPicture(kit_.display, K_DOT_PICTURE, K_DOT_SIZE, K_DOT_SIZE));
    dot->fill = kit_.color(shell::ThemeManager::K_GAME_PLAYGROUN_CIRCLE);
    return dock;
}

std::shared_ptr<engine::Text> DocksViewBuilder::buildSeparator(const core::DocksModel& model, engine::Point at,
                                                               bool shown) const {
    auto glyph = kit_.display.newText(
        {.text = model.separatorType, .font = shell::FontUtils::gameFont_bold, .fontSize = K_SEPARATOR_SIZE});
    glyph->x = at.x;
    glyph->y = at.y;
    glyph->fill = kit_.color(shell::ThemeManager::K_GAME_PLAYGROUND_MIDIUM_GREY);
    // Hidden, not left out: the caller still gets a glyph with its position.
    glyph->isVisible = shown;
    return glyph;
}

}  // namespace play
