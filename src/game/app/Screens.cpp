/*
 * Connects each screen class with the parts of the App it needs. One small builder per screen
 * gathers those parts into the screen's Services, and the add template wraps builder and class in
 * a factory filed with the scene manager under a scene name. Nothing is gathered at registration:
 * the builder runs when the scene manager calls the factory. The factories keep a reference to the
 * App, so no scene may be asked for once the App is gone.
 */
#include "game/app/Screens.h"

#include "game/menus/CategoryListScene.h"
#include "game/menus/CreditsScene.h"
#include "game/menus/HomeScene.h"
#include "game/menus/LanguageScene.h"
#include "game/menus/MoreGameScene.h"
#include "game/menus/PopUpScene.h"
#include "game/menus/SettingScene.h"
#include "game/play/PlayGroundScene2.h"
#include "game/play/GameOverPopUpScene.h"
#include "game/play/TutorialScene.h"
#include "game/shell/SceneNames.h"
#include "game/shell/SplashScene.h"

#include <memory>
#include <string>

namespace game {

namespace {

// What each screen is given, taken from the App.
shell::SplashScene::Services splash(App& app) {
    // The values are matched by position, so their order must follow SplashScene::Services. The
    // same holds for every builder below that writes no field names.
    return {app.engine.scenes(), app.platform.analytics, app.settings.analyticsKey, app.music, app.sound, app.timers};
}

// The pop-up scene gets the flag out of popUps, not the menu object itself.
menus::PopUpScene::Services popUpHost(App& app) { return {app.engine.display(), app.popUps.isOverlay}; }

// What the play screen's builders draw with.
play::PlayViewKit playViewKit(App& app) {
    // Shared by the win overlay, the tutorial and the play screen, so a change to PlayViewKit is
    // made here once and reaches all three. The device is the App's own wrapper, not the platform
    // service beneath it.
    return {app.engine.display(), app.theme, app.blockColors, app.device, app.localization, app.selection};
}

play::GameOverPopUpScene::Services winOverlay(App& app) {
    // Timers and transitions are each passed twice: first the App's managers, which screens file
    // by scene key, then the engine objects those managers were built over. With no field names
    // here, keep the two pairs in this order when adding a service.
    return {app.engine.scenes(),  playViewKit(app),        app.platform.files,   app.config,
            app.chances,          app.sound,               app.animations,       app.timers,
            app.transitions,      app.engine.transitions(), app.engine.timers(), app.securedListeners,
            app.platform.analytics, app.errorState,        app.platform.system,  app.moreGameViews,
            app.settings.promotedObjectId, app.settings.promotedStoreUrl, app.log};
}

play::TutorialScene::Services tutorial(App& app) {
    // The tutorial receives the word and block helpers directly, without wordLogic or gameStates.
    return {app.engine.scenes(), playViewKit(app), app.config,     app.animations,       app.timers,
            app.securedListeners, app.words,       app.blocks,     app.log};
}

menus::LanguageScene::Services language(App& app) {
    // This screen is given the selection but not the localization, and no back navigation.
    return {app.engine.scenes(), app.engine.display(), app.theme,  app.selection,
            app.sound,           app.animations,       app.timers, app.securedListeners};
}

menus::HomeScene::Services home(App& app) {
    // Named fields must appear in the order the struct declares them, or the code does not
    // compile. A reference field left out is also a compile error, while other fields left out
    // silently take their defaults, so check this list whenever HomeScene::Services grows.
    return {.scenes = app.engine.scenes(),
            .display = app.engine.display(),
            .system = app.platform.system,
            .analytics = app.platform.analytics,
            .theme = app.theme,
            .blockColors = app.blockColors,
            .localization = app.localization,
            .selection = app.selection,
            .device = app.device,
            .sound = app.sound,
            .animations = app.animations,
            .timers = app.timers,
            .transitions = app.transitions,
            .securedListeners = app.securedListeners,
            .backNavigation = app.backNavigation,
            .store = app.store,
            .fileUtils = app.fileUtils,
            .gameStates = app.gameStates,
            .languages = app.languages,
            .errorState = app.errorState,
            .config = app.config,
            .tips = app.tips,
            .random = app.random,
            .log = app.log,
            .popUps = app.popUps,
            .internet = app.internet,
            .email = app.email,
            .rating = app.rating,
            .gameCenter = app.gameCenter,
            .notificationScheduler = app.notificationScheduler,
            .notificationHelper = app.notificationHelper,
            .moreGames = app.moreGameServices,
            .moreGameHelper = app.moreGameHelper};
}

menus::CategoryListScene::Services categoryList(App& app) {
    // The views here are a separate set from playViewKit: the device is the platform's service,
    // not the App's wrapper, so the two lists are not interchangeable.
    return {.scenes = app.engine.scenes(),
            .views = {app.engine.display(), app.theme, app.blockColors, app.localization, app.selection,
                      app.platform.device},
            .categoryLists = app.categoryLists,
            .gameStates = app.gameStates,
            .directories = app.directories,
            .fileUtils = app.fileUtils,
            .wordLogic = app.wordLogic,
            .errorState = app.errorState,
            .timers = app.timers,
            .transitions = app.transitions,
            .securedListeners = app.securedListeners,
            .backNavigation = app.backNavigation,
            .animations = app.animations,
            .sound = app.sound,
            .popUps = app.popUps};
}

menus::CreditsScene::Services credits(App& app) {
    // Credits gets neither transitions nor back navigation, unlike the home and category screens.
    return {.scenes = app.engine.scenes(),
            .display = app.engine.display(),
            .theme = app.theme,
            .localization = app.localization,
            .sound = app.sound,
            .animations = app.animations,
            .timers = app.timers,
            .securedListeners = app.securedListeners,
            .errorState = app.errorState};
}

menus::SettingScene::Services setting(App& app) {
    // The field frameTimers is the engine's timer list, while timers is the App's manager over
    // that same list. The reminders object is the one the life-cycle handler in Startup schedules
    // and cancels with, so both work on the same scheduler.
    return {.scenes = app.engine.scenes(),
            .display = app.engine.display(),
            .frameTimers = app.engine.timers(),
            .theme = app.theme,
            .localization = app.localization,
            .config = app.config,
            .sound = app.sound,
            .music = app.music,
            .reminders = app.notificationScheduler,
            .moreGames = app.moreGameServices,
            .animations = app.animations,
            .timers = app.timers,
            .securedListeners = app.securedListeners,
            .backNavigation = app.backNavigation,
            .analytics = app.platform.analytics,
            .errorState = app.errorState};
}

menus::MoreGameScene::Services moreGame(App& app) {
    // The listeners object is the same one moreGameServices was built with. The game network is
    // passed both raw and through gameCenter, which is built over it.
    return {.scenes = app.engine.scenes(),
            .display = app.engine.display(),
            .theme = app.theme,
            .localization = app.localization,
            .selection = app.selection,
            .moreGames = app.moreGameServices,
            .gameCenter = app.gameCenter,
            .gameNetwork = app.platform.gameNetwork,
            .system = app.platform.system,
            .sound = app.sound,
            .animations = app.animations,
            .timers = app.timers,
            .transitions = app.transitions,
            .listeners = app.listeners,
            .securedListeners = app.securedListeners,
            .backNavigation = app.backNavigation,
            .analytics = app.platform.analytics,
            .errorState = app.errorState,
            .log = app.log};
}

play::PlayGroundScene2::Services playGround(App& app) {
    // Scoring and chances live in the App, so a play screen made afresh goes on with the same
    // counters as the one before it. The chances object is also the one wordLogic was built with.
    // As on the win overlay, engine timers and transitions go in beside the App's managers.
    return {.scenes = app.engine.scenes(),
            .runtime = app.engine.runtime(),
            .engineTimers = app.engine.timers(),
            .engineTransitions = app.engine.transitions(),
            .analytics = app.platform.analytics,
            .views = playViewKit(app),
            .gameStates = app.gameStates,
            .wordLogic = app.wordLogic,
            .words = app.words,
            .scoring = app.scoring,
            .chances = app.chances,
            .errorState = app.errorState,
            .achievements = app.achievements,
            .reminders = app.notificationScheduler,
            .config = app.config,
            .timers = app.timers,
            .transitions = app.transitions,
            .securedListeners = app.securedListeners,
            .backNavigation = app.backNavigation,
            .animations = app.animations,
            .sound = app.sound,
            .popUps = app.popUps,
            .jokerGate = app.jokerGate,
            .log = app.log};
}

// Screen must be named by the caller, since no argument mentions it; MakeServices is deduced as a
// pointer to the builder function.
template <class Screen, class MakeServices>
void add(App& app, const char* name, MakeServices services) {
    // The builder is captured by copy because the parameter ends when add returns, while the App
    // is captured by reference because it cannot be copied. Each call of the factory gathers the
    // services again and makes a new screen: two calls for the home screen give two HomeScene
    // objects over the same App members.
    app.engine.scenes().registerScene(name, [&app, services] { return std::make_shared<Screen>(services(app)); });
}

}  // namespace

// Start-up calls this before the theme and the saved state are loaded, which works because the
// factories read the App later. A builder whose Services do not fit the screen fails to compile,
// but a wrong scene name does not, so check the name when adding a line.
void registerScreens(App& app) {
    // Start-up ends by going to this name, so its factory has to be filed before that.
    add<shell::SplashScene>(app, shell::SceneNames::K_SPLASH, splash);
    add<menus::HomeScene>(app, shell::SceneNames::K_HOME, home);
    add<menus::PopUpScene>(app, shell::SceneNames::K_POP_UP, popUpHost);
    add<menus::LanguageScene>(app, shell::SceneNames::K_LANGUAGE, language);
    add<menus::CategoryListScene>(app, shell::SceneNames::K_CATEGORY_LIST, categoryList);
    add<menus::MoreGameScene>(app, shell::SceneNames::K_MORE_GAME, moreGame);
    add<menus::SettingScene>(app, shell::SceneNames::K_SETTING, setting);
    add<menus::CreditsScene>(app, shell::SceneNames::K_CREDITS, credits);
    add<play::PlayGroundScene2>(app, shell::SceneNames::K_PLAYGROUND, playGround);
    // The builder for this screen is winOverlay, although the scene name and class speak of game
    // over.
    add<play::GameOverPopUpScene>(app, shell::SceneNames::K_GAME_OVER, winOverlay);
    add<play::TutorialScene>(app, shell::SceneNames::K_TUTORIAL, tutorial);
}

}  // namespace game
