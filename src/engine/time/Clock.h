#pragma once
// The frame clock, injected everywhere time is read: the real clock in the game,
// a virtual clock in tests (engine/testing), so that timings are checked exactly.
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, never going backwards.
    virtual int64_t nowMs() const = 0;
};

}  // namespace engine
