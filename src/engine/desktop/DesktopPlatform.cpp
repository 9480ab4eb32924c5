/*
 * Turns one setup into the full set of desktop services, held as members and built in the order
 * they are declared. Later services lean on earlier ones: the directories come first, HTTP is
 * given the files, and the game network is given the system service.
 */
#include "engine/desktop/DesktopPlatform.h"

namespace engine {
namespace {

// The wall clock and the check interval keep the defaults of Setup. The presenter is owned by the
// setup and moves with it into the notification service.
DesktopNotifications::Setup notificationSetup(const DesktopDirectories& dirs, const std::string& appName) {
    DesktopNotifications::Setup setup;
    setup.storeFile = dirs.platform / "notifications.json";
    setup.resourceDir = dirs.resource;
    setup.presenter = std::make_unique<LibnotifyPresenter>(appName);
    return setup;
}

DesktopGameNetwork::Setup gameNetworkSetup(const DesktopDirectories& dirs, const DesktopPlatformSetup& s) {
    DesktopGameNetwork::Setup setup;
    setup.recordFile = dirs.platform / "gamenetwork.json";
    setup.signInSucceeds = s.gameNetworkSignInSucceeds;
    setup.showBanner = s.showBanner;
    return setup;
}

}  // namespace

// The setup is read by many initialisers in turn, so its log and paths are passed on without being
// moved from; moving one would leave it emptied for the services after it.
DesktopPlatform::DesktopPlatform(MainQueue& queue, const Clock& clock, DesktopPlatformSetup setup)
    : directories_(desktopDirectories(setup.options.dataDir, setup.resourceDir, setup.env)),
      files(directories_, setup.log),
      http(queue, files, setup.log),
      audio(setup.log),
      device(DeviceProfiles::describe(setup.options.device, setup.options.size, setup.options.language,
                                      setup.buildVersion, setup.env)),
      system(queue, setup.log, setup.systemHooks),
      notifications(queue, clock, notificationSetup(directories_, setup.appName), setup.log),
      gameNetwork(queue, system, gameNetworkSetup(directories_, setup), setup.log),
      analytics(directories_.platform / "analytics.jsonl", systemWallClock(), setup.log),
      ads(queue, directories_.platform / "ads.json", systemWallClock(), setup.log) {
    // The services above write each file whole before they return, so every temporary file
    // there is now is one that a crash or a kill of an earlier run left.
    files.removeStaleTemporaries();
}

// The order of the members here has to match the order Platform expects.
Platform DesktopPlatform::platform() {
    return Platform{files, http, audio, device, system, notifications, gameNetwork, analytics, ads};
}

}  // namespace engine
