#include "game/app/App.h"

#include "game/shell/FontUtils.h"

namespace game {

App::App(engine::Engine& running, engine::Platform services, AppOptions options)
    : engine(running),
      platform(services),
      log(std::move(options.logSink)),
      fileStore(platform.files),
      coreAnalytics(platform.analytics),
      errorState(fileStore, log),
      store(fileStore, coreAnalytics, log, errorState),
      fileUtils(fileStore, log),
      directories(fileStore),
      random(options.randomSeed.value_or(core::SeededRandom::timeSeed())),
      localization(store, log),
      selection(store, log),
      config(store, log),
      preferences(store),
      theme(preferences, log),
      timers(engine.timers(), log),
      transitions(engine.transitions(), log),
      listeners(engine.runtime()),
      backNavigation(engine.runtime(), log),
      device(platform.device),
      sound(platform.audio, platform.files, store, fileUtils, log),
      music(platform.audio, platform.files, store, fileUtils, log),
      animations(engine.transitions(), random, engine.display().contentHeight()) {
    registerFonts();
}

void App::registerFonts() {
    for (const auto& font : shell::FontUtils::fontFiles) {
        engine.fonts().registerFont(font.name, engine.config().resourceDir / font.file);
    }
}

}  // namespace game
