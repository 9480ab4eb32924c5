#pragma once
// The frame loop's inbox. Anything that finishes away from the frame loop (a network reply
// on a worker thread, a platform answer) posts a callback here; the loop runs the callbacks
// in its "replies" phase, so game code only ever runs on the one event thread.
//
// post() is safe from any thread. drain() is called by the frame loop only. A callback may
// post again; what it posts runs in a later drain, never in the one that is running.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/UnhandledError.h"

namespace engine {

class MainQueue {
public:
    using Callback = std::function<void()>;

    // Run at the first drain.
    void post(Callback callback) { postAt(0, std::move(callback)); }

    // Run at the first drain whose time (ms on the frame clock) is at least dueMs.
    // Fakes use this to deliver a scripted reply after a delay on the virtual clock.
    void postAt(int64_t dueMs, Callback callback) {
        std::function<void()> wakeUp;
        {
            std::lock_guard lock(mutex_);
            pending_.push_back({dueMs, std::move(callback)});
            wakeUp = wakeUp_;
        }
        if (wakeUp) wakeUp();
    }

    // Called on the posting thread after every post: a frame loop that sleeps through idle
    // frames wakes up by it. Empty by default.
    void setWakeUp(std::function<void()> wakeUp) {
        std::lock_guard lock(mutex_);
        wakeUp_ = std::move(wakeUp);
    }

    // Runs every callback that is due at nowMs, in the order they were posted.
    // Returns how many ran. Callbacks run without the lock held.
    size_t drain(int64_t nowMs);
    // The same, but a callback that throws is reported to onError and the next one runs.
    size_t drain(int64_t nowMs, const ErrorHandler& onError);

    size_t pendingCount() const {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }
    // The earliest due time of what is pending, or nothing when the inbox is empty.
    std::optional<int64_t> nextDueMs() const;

    // Drops everything still pending (at exit, so nothing runs into a torn-down game).
    void clear() {
        std::lock_guard lock(mutex_);
        pending_.clear();
    }

private:
    template <class Run>
    size_t drainWith(int64_t nowMs, Run&& run);

    struct Entry {
        int64_t dueMs;
        Callback callback;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> pending_;  // in post order
    std::function<void()> wakeUp_;
};

}  // namespace engine
