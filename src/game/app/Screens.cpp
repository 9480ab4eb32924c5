#include "game/app/Screens.h"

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

menus::CreditsScene::Services credits(App& app) {
    return {app.engine.scenes(), app.engine.display(), app.theme,   app.localization,
            app.sound,           app.animations,       app.timers, app.securedListeners,
            app.errorState};
}

menus::SettingScene::Services setting(App& app) {
    return {app.engine.scenes(),   app.engine.display(),  app.engine.timers(),
            app.theme,             app.localization,      app.config,
            app.sound,             app.music,             app.notificationScheduler,
            app.moreGameServices,  app.animations,        app.timers,
            app.securedListeners,  app.backNavigation,    app.platform.analytics,
            app.errorState};
}

menus::MoreGameScene::Services moreGame(App& app) {
    return {app.engine.scenes(),  app.engine.display(),     app.theme,
            app.localization,     app.selection,            app.moreGameServices,
            app.gameCenter,       app.platform.gameNetwork, app.platform.system,
            app.sound,            app.animations,           app.timers,
            app.transitions,      app.listeners,            app.securedListeners,
            app.backNavigation,   app.platform.analytics,   app.errorState,
            app.log};
}

template <class Screen, class MakeServices>
void add(App& app, const char* name, MakeServices services) {
    app.engine.scenes().registerScene(name, [&app, services] { return std::make_shared<Screen>(services(app)); });
}

}  // namespace

void registerScreens(App& app) {
    add<shell::SplashScene>(app, shell::SceneNames::K_SPLASH, splash);
    add<menus::PopUpScene>(app, shell::SceneNames::K_POP_UP, popUpHost);
    add<menus::MoreGameScene>(app, shell::SceneNames::K_MORE_GAME, moreGame);
    add<menus::SettingScene>(app, shell::SceneNames::K_SETTING, setting);
    add<menus::CreditsScene>(app, shell::SceneNames::K_CREDITS, credits);
}

}  // namespace game
