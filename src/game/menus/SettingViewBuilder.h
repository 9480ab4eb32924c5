#pragma once
// The rows of the settings screen. A row is a group centred on its own origin, with, in this
// order: the bar, the title, the subtitle and, on a toggle row, the state text (ON or OFF in
// the device language). Every text follows the device language.
#include "engine/display/Display.h"
#include "game/shell/SharedLocalization.h"
#include "game/shell/ThemeManager.h"

#include <memory>
#include <string>

namespace menus {

class SettingViewBuilder {
public:
    static constexpr const char* K_BAR_IMAGE = "assets/ui/menus/plonkett-button-menu@2x.png";
    static constexpr size_t K_STATE_TEXT = 3;  // the child that says ON or OFF

    struct Services {
        const engine::Display& display;
        const shell::ThemeManager& theme;
        const shell::SharedLocalization& localization;
    };

    explicit SettingViewBuilder(Services services) : s_(services) {}

    // A toggle row showing the text of stateKey. A missing title key shows "unknown"; a
    // missing subtitle or state key throws as SharedLocalization::getText does.
    std::shared_ptr<engine::Group> getSoundView(const std::string& titleKey, const std::string& subtitleKey,
                                                const std::string& stateKey) const;
    // A row without a state: a link to another screen.
    std::shared_ptr<engine::Group> getView(const std::string& titleKey, const std::string& subtitleKey) const;

private:
    Services s_;
};

}  // namespace menus
