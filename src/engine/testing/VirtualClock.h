#pragma once
// The clock of tests: time moves only when a test moves it.
#include <cstdint>

#include "engine/time/Clock.h"

namespace engine::harness {

class VirtualClock : public Clock {
public:
    explicit VirtualClock(int64_t startMs = 0) : now_(startMs) {}
    int64_t nowMs() const override { return now_; }
    void advance(int64_t ms) { now_ += ms; }
    void set(int64_t ms) { now_ = ms; }

private:
    int64_t now_;
};

}  // namespace engine::harness
