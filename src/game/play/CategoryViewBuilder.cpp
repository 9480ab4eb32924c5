/*
 * Draws a name on a coloured band whose width follows the text. The text is made first, because
 * the band and both lines take their width from it, while the screen profile settles font size and
 * height.
 */
#include "game/play/CategoryViewBuilder.h"

#include "game/play/PlayLayout.h"
#include "game/shell/FontUtils.h"

namespace play {

std::shared_ptr<engine::Group> CategoryViewBuilder::buildView(const core::CategoryModel& model) const {
    using shell::ThemeManager;
    const ScreenProfile screen = kit_.screen();
    const engine::Display& display = kit_.display;
    auto name = display.newText({.text = model.categoryName,
                                 .font = shell::FontUtils::gameFont_light,
                                 .fontSize = PlayLayout::bannerFontSize(screen)});
    const double width = name->width() + PlayLayout::K_BANNER_EXTRA_WIDTH;
    const double height = PlayLayout::bannerHeight(screen);

    auto banner = display.newGroup();
    banner->insert(display.newRect(width, height))->fill = kit_.color(ThemeManager::K_GAME_PLAYGROUN_CATEGORY_BG);
    // The band is centred on the group's origin, so its edges lie at half the width and height
    // either side.
    banner->insert(display.newLine(-width / 2, -height / 2, width / 2, -height / 2))->stroke =
        kit_.color(ThemeManager::K_GAME_PLAYGROUN_CATEGORY_UPPER);
    banner->insert(display.newLine(-width / 2, height / 2, width / 2, height / 2))->stroke =
        kit_.color(ThemeManager::K_GAME_PLAYGROUN_CATEGORY_LOWER);
    name->fill = kit_.color(ThemeManager::K_GAME_PLAYGROUN_CATEGORY);
    // Inserted last, so that the band does not cover it.
    banner->insert(name);
    return banner;
}

}  // namespace play
