/*
 * Lays out a settings row around its own centre, leaving the caller to place it on the screen. The
 * toggle row is the plain row with one more text added, so a change to the plain layout reaches
 * both kinds. Tap handling and later changes of state are left to the caller.
 */
#include "game/menus/SettingViewBuilder.h"

#include "game/menus/MenuParts.h"
#include "game/shell/FontUtils.h"

namespace menus {

namespace {

using shell::ThemeManager;

constexpr double kBarHeight = 41;
constexpr double kTextLeft = -140;  // from the row's centre
constexpr double kStateLeft = 110;

}  // namespace

std::shared_ptr<engine::Group> SettingViewBuilder::getView(const std::string& titleKey,
                                                           const std::string& subtitleKey) const {
    const engine::Display& d = s_.display;
    auto row = d.newGroup();
    // Five units narrower than the content, which leaves 2.5 free on each side of a centred row.
    auto bar = row->insert(MenuParts::picture(d, K_BAR_IMAGE, d.contentWidth() - 5, kBarHeight));
    bar->alpha = 0.3;
    auto title = row->insert(s_.localization.newText(d, titleKey, kTextLeft, -5, shell::FontUtils::gameFont_bold, 12));
    // Anchored at the left end, so titles of different lengths start at the same x, in line with
    // the subtitle below.
    title->anchorX = 0;
    title->fill = s_.theme.getColor(ThemeManager::K_SETTING_MENU_TITLE_COLOR);
    auto subtitle = row->insert(d.newText({.text = s_.localization.getText(subtitleKey),
                                           .font = shell::FontUtils::gameFont_light,
                                           .fontSize = 12,
                                           .width = d.contentWidth(),
                                           .height = 30}));
    subtitle->anchorX = 0;
    subtitle->x = kTextLeft;
    subtitle->y = 15;
    subtitle->fill = s_.theme.getColor(ThemeManager::K_SETTING_SUBTITLE_COLOR).withAlpha(0.8f);
    return row;
}

std::shared_ptr<engine::Group> SettingViewBuilder::getSoundView(const std::string& titleKey,
                                                                const std::string& subtitleKey,
                                                                const std::string& stateKey) const {
    const engine::Display& d = s_.display;
    auto row = getView(titleKey, subtitleKey);
    // Must be the fourth child inserted: K_STATE_TEXT is 3, counted from 0 after the bar, title
    // and subtitle. Another child added in getView would shift it, and childAs would then reach
    // the wrong one.
    auto state = row->insert(d.newText({.text = s_.localization.getText(stateKey),
                                        .font = shell::FontUtils::gameFont_bold,
                                        .fontSize = 13,
                                        .width = 0.305 * d.contentWidth(),
                                        .height = 20}));
    state->anchorX = 0;
    state->x = kStateLeft;
    // The same colour whatever stateKey says; the settings screen repaints it for a switch that is
    // on.
    state->fill = s_.theme.getColor(ThemeManager::K_SETTING_SOUND_ONOFF_COLOR);
    return row;
}

}  // namespace menus
