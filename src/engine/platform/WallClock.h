#pragma once
// The calendar clock of the platform's records (reminder times, analytics and ad records):
// seconds since the epoch, UTC. Injected so tests can set the date.
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

using WallClock = std::function<int64_t()>;

inline WallClock systemWallClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
}

}  // namespace engine
