/*
 * Moves the due callbacks out of the queue under the lock and runs them after releasing it, so a
 * callback can post again without deadlock. Both drain() forms share this path and differ only in
 * how they treat a callback that throws.
 */
#include "engine/core/MainQueue.h"

#include <algorithm>

namespace engine {

template <class Run>
size_t MainQueue::drainWith(int64_t nowMs, Run&& run) {
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex_);
        // pending_ is in post order, and a stable partition keeps it so on both sides.
        auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                           [nowMs](const Entry& e) { return e.dueMs > nowMs; });
        // With nowMs 100, entries due at 0, 250 and 100 split into 250, which stays, and 0, 100,
        // which run.
        due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
        pending_.erase(split, pending_.end());
    }
    for (auto& entry : due) run(entry.callback);
    return due.size();
}

std::optional<int64_t> MainQueue::nextDueMs() const {
    std::lock_guard lock(mutex_);
    if (pending_.empty()) return std::nullopt;
    return std::min_element(pending_.begin(), pending_.end(),
                            [](const Entry& a, const Entry& b) { return a.dueMs < b.dueMs; })
        ->dueMs;
}

size_t MainQueue::drain(int64_t nowMs) {
    // An exception here ends the drain, and the due callbacks after it are dropped.
    return drainWith(nowMs, [](Callback& callback) { callback(); });
}

size_t MainQueue::drain(int64_t nowMs, const ErrorHandler& onError) {
    return drainWith(nowMs, [&](Callback& callback) { runGuarded(onError, callback); });
}

}  // namespace engine
