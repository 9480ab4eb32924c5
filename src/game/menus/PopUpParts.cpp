/*
 * Supplies the pieces the pop-ups share: the button size and its drawing, a screen-wide cover and
 * the text lookup. Sizes derive from the content area on each call and colours from the theme, so
 * nothing is cached between calls.
 */
#include "game/menus/PopUpParts.h"

#include "game/shell/FontUtils.h"

namespace menus::PopUpParts {

double buttonWidth(const engine::Display& display) { return 0.23 * display.contentWidth(); }
double buttonHeight(const engine::Display& display) { return 0.05 * display.contentHeight(); }

std::shared_ptr<engine::Group> makeButton(const PopUpServices& s, const PopUpButtonStyle& style) {
    const double width = buttonWidth(s.display), height = buttonHeight(s.display);
    auto button = s.display.newGroup();
    auto bar = button->insert(s.display.newRect(width, height));
    bar->fill = s.theme.getColor(style.colorKey);
    auto top = button->insert(s.display.newRect(width, style.topLineHeight));
    // The line is centred on the bar's edge, so half of its thickness lies outside the bar.
    top->y = -height / 2;
    top->fill = s.theme.getColor(style.borderKey);
    auto bottom = button->insert(s.display.newRect(width, 2));
    bottom->y = height / 2;
    bottom->fill = s.theme.getColor(shell::ThemeManager::K_GAME_PLAYGROUN_LOWER_BORDER).withAlpha(0.1f);
    auto label = button->insert(s.display.newText(
        {.text = style.label, .font = shell::FontUtils::gameFont_light, .fontSize = style.labelSize}));
    // y grows downwards, so a positive lift has to be subtracted.
    label->y = -style.labelLift;
    return button;
}

std::shared_ptr<engine::Rect> makeScreenCover(const PopUpServices& s, int colorKey, double alpha) {
    auto cover = s.display.newRect(s.display.contentWidth(), s.display.contentHeight());
    cover->fill = s.theme.getColor(colorKey);
    cover->alpha = alpha;
    return cover;
}

std::string text(const PopUpServices& s, const std::string& key) {
    // Until a content language has been chosen, modeSelected is empty and MODE_EN is used.
    return s.localization.getTextWithLanguage(key, s.selection.modeSelected.value_or(shell::SharedSelectionMode::MODE_EN));
}

}  // namespace menus::PopUpParts
