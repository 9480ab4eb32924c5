/*
 * Appends each event as a JSON line to a log file, opened and closed anew for every event, once
 * init() has been called.
 */
#include "engine/desktop/DesktopAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/platform/UtcDateTime.h"

namespace engine {

DesktopAnalytics::DesktopAnalytics(std::filesystem::path logFile, WallClock wallClock, PlatformLog log)
    : file_(std::move(logFile)), wallClock_(std::move(wallClock)), log_(std::move(log)) {}

void DesktopAnalytics::init(const std::string& key) {
    // An empty key is logged, but the service starts all the same.
    if (key.empty()) log_("analytics: started without a key");
    started_ = true;
}

void DesktopAnalytics::logEvent(const std::string& name) {
    if (!started_) {
        // Logged for the first dropped event alone, so early events do not flood the log.
        if (!earlyDropLogged_) log_("analytics: events before the service starts are dropped");
        earlyDropLogged_ = true;
        return;
    }
    const nlohmann::json event = {{"time", UtcTime::toIso8601(wallClock_())}, {"name", name}};
    // Bytes that are not valid UTF-8 are replaced; by default dump() would throw on them.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::error_code ec;
    // An error here is not looked at, because the open below then fails and is logged.
    std::filesystem::create_directories(file_.parent_path(), ec);
    // One write of the whole line with O_APPEND: a line is never interleaved or cut by another.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        log_("analytics: cannot write " + file_.string() + ": " + std::strerror(errno));
    if (fd >= 0) ::close(fd);
}

}  // namespace engine
