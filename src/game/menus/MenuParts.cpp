/*
 * Checks a banner list for content, loads pictures that must exist, and puts together the back
 * arrow, whose own picture goes through that same loading check.
 */
#include "game/menus/MenuParts.h"

#include "game/online/MoreGameBannerView.h"
#include "game/shell/EventListenerUtils.h"

#include <stdexcept>
#include <string>

namespace menus::MenuParts {

namespace {

constexpr double kBackSize = 18;
// The arrow's centre, from the corner: the hit area around it stays inside the screen.
constexpr double kBackCentre = 20;

}  // namespace

bool firstBannerHasContent(const engine::Group& list) {
    if (list.numChildren() == 0) return false;
    // The cast gives null for a child that is not a banner view, and such a list counts as having
    // no content.
    const auto first = list.childAs<online::MoreGameBannerView>(0);
    return first && first->hasContent();
}

std::shared_ptr<engine::Image> picture(const engine::Display& display, std::string_view path, double width,
                                       double height) {
    auto image = display.newImage(path, width, height);
    if (!image) throw std::runtime_error("the game's picture " + std::string(path) + " is missing");
    return image;
}

BackButton backButton(const engine::Display& display, const shell::ThemeManager& theme) {
    BackButton button;
    button.group = display.newGroup();
    button.group->name = "back";
    button.image = picture(display, K_BACK_IMAGE, kBackSize, kBackSize);
    button.image->x = button.image->y = kBackCentre;
    button.image->fill = theme.getColor(shell::ThemeManager::K_GAME_PLAYGROUN_BUTTON_BACK);
    // The arrow must be placed before this call, since the hit area is derived from it: 18 x 1.8 =
    // 32.4 around a centre of 20 covers 3.8 to 36.2 both ways.
    button.hitArea = shell::EventListenerUtils::getTouchableArea(
        theme.currentTheme().value().at(shell::ThemeManager::K_BG), *button.image);
    button.hitArea->alpha = 0.01;
    button.hitArea->name = "backButton";
    // The hit area goes in first so that the arrow is drawn over it.
    button.group->insert(button.hitArea);
    button.group->insert(button.image);
    return button;
}

}  // namespace menus::MenuParts
