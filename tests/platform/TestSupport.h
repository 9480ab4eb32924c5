#pragma once
// Small helpers shared by the platform tests: a fresh folder per test, pumping the frame
// loop's inbox until something has arrived, and a log that keeps its lines.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/MainQueue.h"
#include "engine/platform/PlatformLog.h"
#include "engine/time/Clock.h"

namespace platform_test {

class TempDir {
public:
    TempDir() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("quorvane-platform-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Waits until done() holds, checking every few milliseconds. The limit only keeps a broken
// test from hanging.
inline bool waitUntil(const std::function<bool()>& done, int limitMs = 10000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

// Drains the inbox until done() holds. The limit only keeps a broken test from hanging.
inline bool pumpUntil(engine::MainQueue& queue, const std::function<bool()>& done, int limitMs = 10000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < end) {
        queue.drain(0);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// A frame clock the test moves by hand.
class ManualClock : public engine::Clock {
public:
    int64_t nowMs() const override { return now_; }
    void advance(int64_t ms) { now_ += ms; }

private:
    int64_t now_ = 0;
};

struct CapturedLog {
    std::vector<std::string> lines;
    engine::PlatformLog sink() {
        return [this](std::string_view line) { lines.emplace_back(line); };
    }
    bool mentions(std::string_view text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

// Files of a folder, hidden ones included (left-over temporary files would show here).
inline std::vector<std::string> listFolder(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform_test
