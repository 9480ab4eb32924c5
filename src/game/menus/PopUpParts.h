#pragma once
// What every pop-up is built from: the services it uses and its buttons. A button is a group
// of four parts, in this order: the bar in the button's colour, a line on its top edge in the
// border colour, a faint line on its bottom edge, and the label centred on the bar.
#include "engine/display/Display.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/AnimationProvider.h"
#include "game/shell/EventListenerUtils.h"
#include "game/shell/SharedLocalization.h"
#include "game/shell/SharedSelectionMode.h"
#include "game/shell/SharedTimerManager.h"
#include "game/shell/SharedTransitionManager.h"
#include "game/shell/SoundDispatcher.h"
#include "game/shell/ThemeManager.h"

#include <memory>
#include <string>

namespace menus {

struct PopUpServices {
    engine::SceneManager& scenes;
    const engine::Display& display;
    const shell::ThemeManager& theme;
    const shell::SharedLocalization& localization;
    const shell::SharedSelectionMode& selection;
    shell::SoundDispatcher& sound;
    engine::Analytics& analytics;
    shell::AnimationProvider& animations;
    shell::SharedTimerManager& timers;
    shell::SharedTransitionManager& transitions;
    shell::EventListenerUtils& securedListeners;
};

struct PopUpButtonStyle {
    int colorKey;
    int borderKey;
    std::string label;
    double labelSize = 13;
    double topLineHeight = 1;
    double labelLift = 0;  // how far the label sits above the bar's centre
};

namespace PopUpParts {

// The bar is 23 % of the content width by 5 % of its height.
double buttonWidth(const engine::Display& display);
double buttonHeight(const engine::Display& display);

std::shared_ptr<engine::Group> makeButton(const PopUpServices& s, const PopUpButtonStyle& style);

// A rectangle over the whole content area, centred on the pop-up's centre.
std::shared_ptr<engine::Rect> makeScreenCover(const PopUpServices& s, int colorKey, double alpha);

// A key's text in the chosen content language.
std::string text(const PopUpServices& s, const std::string& key);

}  // namespace PopUpParts
}  // namespace menus
