#pragma once
// The advertising service on the desktop: initialising a network is recorded in a file of
// the platform's own (provider and time; the application identifier is not kept) and
// answered with one "init" event. No ad is ever shown.
#include <filesystem>

#include "engine/core/MainQueue.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/Ads.h"
#include "engine/platform/PlatformLog.h"

namespace engine {

class DesktopAds : public Ads {
public:
    DesktopAds(MainQueue& queue, std::filesystem::path recordFile, WallClock wallClock = systemWallClock(),
               PlatformLog log = stderrLog());

    void init(const std::string& provider, const std::string& applicationId, AdListener listener) override;

private:
    MainQueue& queue_;
    std::filesystem::path file_;
    WallClock wallClock_;
    PlatformLog log_;
};

}  // namespace engine
