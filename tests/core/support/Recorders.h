#pragma once
// The console and the analytics service, recorded for the core's tests.
#include "game/core/Analytics.h"
#include "game/core/ConsoleLog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace coretest {

class RecordingLog : public core::ConsoleLog {
public:
    void print(const std::string& line) override { lines.push_back(line); }
    bool saw(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::vector<std::string> lines;
};

class RecordingAnalytics : public core::Analytics {
public:
    void logEvent(const std::string& name) override { events.push_back(name); }
    std::vector<std::string> events;
};

}  // namespace coretest
