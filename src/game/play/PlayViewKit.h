#pragma once
// What the play screen's view builders draw with: the display (its factory and content area),
// the theme, the block colours, the device, the texts and the chosen language. The play screen
// and the tutorial make one and hand it to every builder, which keeps a copy: the references,
// not what they refer to, which must outlive the builders.
#include "engine/display/Display.h"
#include "game/core/TextLookup.h"
#include "game/play/ScreenProfile.h"
#include "game/shell/BlockColorHelper.h"
#include "game/shell/Device.h"
#include "game/shell/SharedSelectionMode.h"
#include "game/shell/ThemeManager.h"

#include <string>

namespace play {

struct PlayViewKit {
    const engine::Display& display;
    const shell::ThemeManager& theme;
    const shell::BlockColorHelper& blockColors;
    const shell::Device& device;
    const core::TextLookup& texts;
    const shell::SharedSelectionMode& selection;

    ScreenProfile screen() const { return ScreenProfile::of(device, display); }
    // The chosen language; empty before start-up has chosen one.
    std::string language() const { return selection.modeSelected.value_or(""); }
    engine::Color color(int key) const { return theme.getColor(key); }
};

}  // namespace play
