#include "game/app/Screens.h"

#include "game/menus/CategoryListScene.h"
#include "game/menus/CreditsScene.h"
#include "game/menus/MoreGameScene.h"
#include "game/menus/PopUpScene.h"
#include "game/menus/SettingScene.h"
#include "game/shell/SceneNames.h"
#include "game/shell/SplashScene.h"

#include <memory>
#include <string>

namespace game {

namespace {

// What each screen is given, taken from the App.
shell::SplashScene::Services splash(App& app) {
    return {app.engine.scenes(), app.platform.analytics, app.settings.analyticsKey, app.music, app.sound, app.timers};
}

menus::PopUpScene::Services popUpHost(App& app) { return {app.engine.display(), app.popUps.isOverlay}; }

menus::CategoryListScene::Services categoryList(App& app) {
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

template <class Screen, class MakeServices>
void add(App& app, const char* name, MakeServices services) {
    app.engine.scenes().registerScene(name, [&app, services] { return std::make_shared<Screen>(services(app)); });
}

}  // namespace

void registerScreens(App& app) {
    add<shell::SplashScene>(app, shell::SceneNames::K_SPLASH, splash);
    add<menus::PopUpScene>(app, shell::SceneNames::K_POP_UP, popUpHost);
    add<menus::CategoryListScene>(app, shell::SceneNames::K_CATEGORY_LIST, categoryList);
    add<menus::MoreGameScene>(app, shell::SceneNames::K_MORE_GAME, moreGame);
    add<menus::SettingScene>(app, shell::SceneNames::K_SETTING, setting);
    add<menus::CreditsScene>(app, shell::SceneNames::K_CREDITS, credits);
}

}  // namespace game
