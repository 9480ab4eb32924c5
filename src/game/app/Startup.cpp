#include "game/app/Startup.h"

#include "game/app/Screens.h"
#include "game/shell/SceneNames.h"

namespace game {

Startup::~Startup() {
    if (lifecycle_) app_.engine.runtime().removeSystemListener(*lifecycle_);
    if (errorHook_) app_.engine.runtime().removeUnhandledErrorListener(*errorHook_);
}

const std::vector<Startup::Folder>& Startup::folders() {
    static const std::vector<Folder> list = {
        {"MoreGameData", core::Directory::Documents},   {"MoreGameImage", core::Directory::Caches},
        {"MoreGameImage/fr", core::Directory::Caches},  {"MoreGameImage/en", core::Directory::Caches},
        {"NewGameState", core::Directory::Documents},   {"NewGameState/fr", core::Directory::Documents},
        {"NewGameState/en", core::Directory::Documents},
    };
    return list;
}

void Startup::run() {
    if (ran_) return;
    ran_ = true;
    // The App has already brought the modules up: the word content is in memory and the random
    // source seeded. What remains is the screens' registration and the stored state.
    app_.platform.system.hideStatusBar();
    registerScreens(app_);
    // The home screen's record of unhandled errors, once for the run.
    errorHook_ = menus::HomeScene::installErrorHandler(app_.engine.runtime(), app_.gameStates, app_.errorState, app_.log);
    app_.localization.init(app_.platform.device.preferredLanguage);
    app_.theme.loadRecordedTheme();
    app_.videoAds.init();
    const engine::Color background = app_.theme.getColor(shell::ThemeManager::K_BG);
    app_.engine.display().setBackgroundColor(background.r, background.g, background.b);
    app_.backNavigation.addKeyListener();
    createFolders();
    app_.selection.chooseAtStart(app_.localization.currentLanguage());
    app_.guids.loadGUID();
    app_.errorState.loadErrorStateScene();
    // Returns at once; the replies come in later frames, so the version check below never sees
    // starting values received in this launch.
    app_.moreGameServices.syncDatafromParseServer();
    app_.versions.checkVersion();
    app_.config.loadConfig();
    // The game network's sign-in is offered once per launch: the home screen writes this marker.
    if (app_.fileUtils.doesFileExist(K_GAMECENTER_FILE, core::Directory::Documents))
        app_.fileStore.remove(core::Directory::Documents, K_GAMECENTER_FILE);
    app_.engine.scenes().gotoScene(shell::SceneNames::K_SPLASH);
    installLifecycleHandler();
}

void Startup::createFolders() {
    for (const Folder& folder : folders()) app_.directories.createDirectory(folder.name, folder.directory);
}

void Startup::installLifecycleHandler() {
    lifecycle_ = app_.engine.runtime().addSystemListener(
        [this](const engine::SystemEvent& event) { onLifecycle(event.type); });
}

void Startup::onLifecycle(engine::SystemEventType type) {
    switch (type) {
        case engine::SystemEventType::applicationStart:
            app_.notificationScheduler.cancelNotificationsFired();
            app_.log.print("start");
            break;
        case engine::SystemEventType::applicationSuspend:
            app_.log.print("suspend");
            // Only exactly 1 turns the reminders on.
            if (app_.config.doGetProp(shell::GameConfigHelper::K_PROPERTY_NOTIF) == 1)
                app_.notificationScheduler.fireNotificationsIfNecessary();
            break;
        case engine::SystemEventType::applicationResume:
            app_.notificationScheduler.cancelNotificationsFired();
            app_.log.print("resume");
            break;
        case engine::SystemEventType::applicationExit:
            app_.log.print("exit");
            break;
    }
}

}  // namespace game
