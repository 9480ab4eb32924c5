#pragma once
// Every desktop service, built from the command line and owned together; platform() hands
// them to the game. Where the files live follows XdgDirectories; the platform's own records
// (reminders, game network, analytics, ads) sit in the platform folder beside documents.
#include <filesystem>
#include <string>

#include "engine/core/MainQueue.h"
#include "engine/desktop/CommandLine.h"
#include "engine/desktop/DesktopAds.h"
#include "engine/desktop/DesktopAnalytics.h"
#include "engine/desktop/DesktopAudio.h"
#include "engine/desktop/DesktopFiles.h"
#include "engine/desktop/DesktopGameNetwork.h"
#include "engine/desktop/DesktopHttp.h"
#include "engine/desktop/DesktopNotifications.h"
#include "engine/desktop/DesktopSystem.h"
#include "engine/platform/Platform.h"
#include "engine/time/Clock.h"

namespace engine {

struct DesktopPlatformSetup {
    CommandLineOptions options;
    std::filesystem::path resourceDir;  // the game's resources, installed or built
    std::string buildVersion;           // the game's version, for the device description
    std::string appName = "Quorvane";   // the title of desktop notifications
    EnvLookup env = processEnvironment();
    PlatformLog log = stderrLog();
    DesktopSystemHooks systemHooks = DesktopSystemHooks::sdl();
    bool gameNetworkSignInSucceeds = true;
    // The game network's banner on screen; by default the unlock is logged.
    std::function<void(const std::string&)> showBanner;
};

class DesktopPlatform {
public:
    // Throws std::runtime_error when no folder for the game's files can be found. Removes the
    // temporary files that writes of an earlier run, cut short, left in the game's folders.
    DesktopPlatform(MainQueue& queue, const Clock& clock, DesktopPlatformSetup setup);
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    Platform platform();
    const DesktopDirectories& directories() const { return directories_; }

private:
    const DesktopDirectories directories_;  // first: every service below is built from it

public:
    // In construction order; destroyed the other way round, HTTP before the files it writes.
    DesktopFiles files;
    DesktopHttp http;
    DesktopAudio audio;
    const DeviceInfo device;
    DesktopSystem system;
    DesktopNotifications notifications;
    DesktopGameNetwork gameNetwork;
    DesktopAnalytics analytics;
    DesktopAds ads;
};

}  // namespace engine
