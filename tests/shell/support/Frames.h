#pragma once
// The engine's timers and transitions on a virtual clock, stepped as the frame loop steps them:
// whole frames of 20 ms (50 frames a second), timers first, then transitions. Errors that
// escape a callback are kept so that a test can require none.
#include "engine/animation/Transitions.h"
#include "engine/input/Runtime.h"
#include "engine/testing/VirtualClock.h"
#include "engine/time/Timers.h"

#include <string>
#include <vector>

namespace shelltest {

class Frames {
public:
    static constexpr int64_t kFrameMs = 20;

    // Runs whole frames until ms have passed (rounded up to a frame).
    void advance(int64_t ms) {
        for (int64_t done = 0; done < ms; done += kFrameMs) {
            clock.advance(kFrameMs);
            timers.update(clock.nowMs());
            transitions.update(clock.nowMs());
        }
    }
    int64_t now() const { return clock.nowMs(); }

    engine::harness::VirtualClock clock;
    std::vector<std::string> errors;
    engine::ErrorHandler onError = [this](const engine::UnhandledError& e) { errors.push_back(e.message); };
    engine::Timers timers{clock, onError};
    engine::Transitions transitions{clock, onError};
    engine::Runtime runtime;
};

}  // namespace shelltest
