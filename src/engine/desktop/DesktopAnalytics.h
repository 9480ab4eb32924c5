#pragma once
// Analytics on the desktop: each event is one JSON line {"time": ISO-8601 UTC, "name": ...}
// appended to a log of the platform's own. The key only starts the service; it is neither
// written nor logged.
#include <filesystem>

#include "engine/platform/WallClock.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/PlatformLog.h"

namespace engine {

class DesktopAnalytics : public Analytics {
public:
    DesktopAnalytics(std::filesystem::path logFile, WallClock wallClock = systemWallClock(),
                     PlatformLog log = stderrLog());

    void init(const std::string& key) override;
    void logEvent(const std::string& name) override;

private:
    std::filesystem::path file_;
    WallClock wallClock_;
    PlatformLog log_;
    bool started_ = false;
    bool earlyDropLogged_ = false;
};

}  // namespace engine
