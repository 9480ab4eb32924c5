#pragma once
// The whole game on a device profile, started (theme, texts, language chosen), with the kit
// the play screen's builders draw with:
//
//   playtest::PlayWorld world({.device = "ipad", .deviceLanguage = "fr"});
//   play::DocksViewBuilder docks(world.kit);
#include "app/support/GameHarness.h"
#include "game/play/PlayViewKit.h"

#include <string>

namespace playtest {

struct PlayWorld {
    explicit PlayWorld(apptest::GameOptions options = {}) : game(options) {
        game.startOnBlank();
        game.app.selection.modeSelected = options.deviceLanguage;
    }

    engine::Color color(int key) const { return game.app.theme.getColor(key); }
    double width() const { return game.app.engine.display().contentWidth(); }
    double height() const { return game.app.engine.display().contentHeight(); }

    apptest::GameHarness game;
    play::PlayViewKit kit{game.app.engine.display(), game.app.theme,   game.app.blockColors,
                          game.app.device,           game.app.localization, game.app.selection};
};

}  // namespace playtest
