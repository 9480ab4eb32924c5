#include "engine/core/MainQueue.h"

#include <algorithm>

namespace engine {

size_t MainQueue::drain(int64_t nowMs) {
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex_);
        auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                           [nowMs](const Entry& e) { return e.dueMs > nowMs; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
        pending_.erase(split, pending_.end());
    }
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (auto& entry : due) entry.callback();
    return due.size();
}

}  // namespace engine
