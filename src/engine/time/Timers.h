#pragma once
// Delayed and repeated calls on the frame clock (performWithDelay).
//
// performWithDelay(delay, listener, iterations) calls listener delay ms after the call, and
// again every delay ms, iterations times in all (-1 or 0: until cancelled). Each call gets
// the count of that call (1, 2, ...) and the timer's own handle. Timers are checked once per
// frame: a timer is due at the first frame whose time has reached it, and calls at most once
// per frame, so it never fires twice in one frame to catch up.
//
// A listener may create or cancel any timer, itself included: a cancel only marks the timer
// (it is checked before every call), timers made during the pass wait for the next frame, and
// the list is swept after the pass. A timer tied to a lifeline stops quietly once the lifeline
// is cut. An exception escaping a listener goes to the error handler; the other timers go on.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/FrameList.h"
#include "engine/core/Lifeline.h"
#include "engine/core/UnhandledError.h"
#include "engine/time/Clock.h"

namespace engine {

namespace detail {
struct TimerEntry;
}

class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::weak_ptr<detail::TimerEntry> entry);
    // Stops the timer; harmless when it has already ended. True when it was still pending.
    bool cancel() const;
    // Still to call its listener at least once more.
    bool isActive() const;
    // A number that names this timer in logs (0 for an empty handle).
    uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    std::weak_ptr<detail::TimerEntry> entry_;
    uint64_t id_ = 0;
};

struct TimerEvent {
    int count = 0;       // 1 at the first call
    int64_t time = 0;    // frame clock, ms
    TimerHandle source;  // the timer itself: listeners may cancel it
};

using TimerListener = std::function<void(const TimerEvent&)>;

class Timers {
public:
    Timers(const Clock& clock, ErrorHandler onError);
    ~Timers();

    TimerHandle performWithDelay(int64_t delayMs, TimerListener listener, int iterations = 1,
                                 LifelineRef lifeline = {});
    bool cancel(const TimerHandle& handle) { return handle.cancel(); }
    void cancelAll();

    // Runs every timer due at nowMs; the frame loop calls it once per frame.
    void update(int64_t nowMs);
    // Timers that will still call their listener.
    size_t activeCount() const;
    // When the earliest of them is due, or nothing when none is active.
    std::optional<int64_t> nextDueMs() const;

private:
    const Clock& clock_;
    ErrorHandler onError_;
    FrameList<detail::TimerEntry> timers_;
    uint64_t lastId_ = 0;
};

}  // namespace engine
