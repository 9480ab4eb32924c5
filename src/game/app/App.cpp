/*
 * Builds the whole object graph of one run in a single initialiser list, then registers the fonts.
 * Control runs from the engine and platform references to settings, log and stored files, then to
 * the word content and puzzle rules, the shell helpers, the online services and last the pop-ups.
 * Later members receive earlier ones by reference, so one store, one log and one random source are
 * shared throughout.
 */
#include "game/app/App.h"

#include "game/core/WordContentLoader.h"
#include "game/shell/FontUtils.h"

namespace game {

// C++ builds members in the order App.h declares them, whatever the order of this list, so a
// member that uses another while being built must be declared after it. For example errorState
// comes before store, and words and blocks before wordLogic. The members scoring, chances and
// securedListeners are missing from the list because they are default-constructed in their
// declared place. Settings are loaded from the resource folder just when the options bring none.
App::App(engine::Engine& running, engine::Platform services, AppOptions options)
    : engine(running),
      platform(services),
      settings(options.settings ? *options.settings : BuildSettings::load(running.config().resourceDir)),
      wallClock(std::move(options.wallClock)),
      log(std::move(options.logSink)),
      fileStore(platform.files),
      coreAnalytics(platform.analytics),
      errorState(fileStore, log),
      store(fileStore, coreAnalytics, log, errorState),
      fileUtils(fileStore, log),
      directories(fileStore),
      random(options.randomSeed.value_or(core::SeededRandom::timeSeed())),
      content(core::WordContentLoader::load(options.contentRoot.value_or(running.config().resourceDir))),
      gameStates(store, errorState),
      guids(store, random),
      languages(gameStates, content),
      versions({fileStore, fileUtils, store, errorState, gameStates, guids, languages, log}),
      words(store, content, random),
      blocks(words, random),
      wordLogic(words, blocks, chances),
      categoryLists(gameStates, content),
      localization(store, log),
      selection(store, log),
      config(store, log),
      preferences(store),
      theme(preferences, log),
      blockColors(theme),
      timers(engine.timers(), log),
      transitions(engine.transitions(), log),
      listeners(engine.runtime()),
      backNavigation(engine.runtime(), log),
      device(platform.device),
      sound(platform.audio, platform.files, store, fileUtils, log),
      music(platform.audio, platform.files, store, fileUtils, log),
      animations(engine.transitions(), random, engine.display().contentHeight()),
      internet({platform.http, settings.probeUrl}),
      rating({store, fileUtils, localization, selection, platform.system, settings.storeUrl}),
      email({store, fileUtils, errorState, localization, platform.device, platform.system, settings.supportEmail, log}),
      notificationScheduler({store, fileUtils, localization, platform.notifications, wallClock}),
      notificationHelper(store),
      videoAds({platform.ads, settings.videoAdAppId}),
      achievementReference(settings.gameNetwork),
      achievements({platform.gameNetwork, store, fileUtils, fileStore, internet, achievementReference, log}),
      gameCenter({platform.gameNetwork, platform.system, achievements, log}),
      backend(platform.http, log, {.endpoint = settings.backendUrl}),
      moreGameHelper(store, fileUtils, wallClock),
      adsStatus(store),
      moreGameViews({engine.display(), platform.files, selection, theme, moreGameHelper}),
      moreGameServices({platform.http, platform.files, settings, backend, moreGameHelper, adsStatus, gameStates,
                        moreGameViews, listeners, log, wallClock}),
      popUps({engine.scenes(), engine.display(), theme, localization, selection, sound, platform.analytics, animations,
              timers, transitions, securedListeners}),
      tips(store, log),
      jokerGate({timers, popUps}) {
    // By the time the body runs every member exists, including the engine reference that the font
    // registration goes through.
    registerFonts();
}

// The path starts from the engine's resource folder, not from contentRoot, so a test that
// redirects the word content still takes its fonts from the engine's folder.
void App::registerFonts() {
    for (const auto& font : shell::FontUtils::fontFiles) {
        engine.fonts().registerFont(font.name, engine.config().resourceDir / font.file);
    }
}

}  // namespace game
