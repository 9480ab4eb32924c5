#pragma once
#include <chrono>

#include "engine/time/Clock.h"

namespace engine {

// The real clock: monotonic time since the clock was made.
class SteadyClock : public Clock {
public:
    int64_t nowMs() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
            .count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace engine
