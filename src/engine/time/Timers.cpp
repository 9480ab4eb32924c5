#include "engine/time/Timers.h"

#include <algorithm>

namespace engine {

namespace detail {
struct TimerEntry {
    uint64_t id;
    int64_t dueMs;
    int64_t delayMs;
    int remaining;  // calls still to make; < 0 = forever
    int count = 0;
    bool cancelled = false;
    TimerListener listener;
    LifelineRef lifeline;

    bool active() const { return !cancelled && remaining != 0 && lifelineHolds(lifeline); }
};
}  // namespace detail

TimerHandle::TimerHandle(std::weak_ptr<detail::TimerEntry> entry) : entry_(std::move(entry)) {
    if (auto e = entry_.lock()) id_ = e->id;
}

bool TimerHandle::cancel() const {
    auto e = entry_.lock();
    if (!e || !e->active()) return false;
    e->cancelled = true;
    e->listener = nullptr;  // let go of whatever the listener captured
    return true;
}

bool TimerHandle::isActive() const {
    auto e = entry_.lock();
    return e && e->active();
}

Timers::Timers(const Clock& clock, ErrorHandler onError) : clock_(clock), onError_(std::move(onError)) {}

Timers::~Timers() = default;

TimerHandle Timers::performWithDelay(int64_t delayMs, TimerListener listener, int iterations, LifelineRef lifeline) {
    auto e = std::make_shared<detail::TimerEntry>();
    e->id = ++lastId_;
    e->delayMs = std::max<int64_t>(0, delayMs);
    e->dueMs = clock_.nowMs() + e->delayMs;
    e->remaining = iterations <= 0 ? -1 : iterations;
    e->listener = std::move(listener);
    e->lifeline = std::move(lifeline);
    (updating_ ? added_ : timers_).push_back(e);
    return TimerHandle(e);
}

void Timers::cancelAll() {
    for (auto* list : {&timers_, &added_})
        for (auto& e : *list) TimerHandle(e).cancel();
}

void Timers::update(int64_t nowMs) {
    updating_ = true;
    // Index loop over the timers that existed when the pass began; new ones go to added_.
    for (size_t i = 0; i < timers_.size(); ++i) {
        auto e = timers_[i];
        if (!e->active() || e->dueMs > nowMs) continue;
        ++e->count;
        if (e->remaining > 0) --e->remaining;
        e->dueMs += std::max<int64_t>(e->delayMs, 1);
        TimerEvent event{e->count, nowMs, TimerHandle(e)};
        TimerListener listener = e->listener;  // a copy: the listener may cancel its timer
        if (listener) runGuarded(onError_, [&] { listener(event); });
        if (e->remaining == 0) e->listener = nullptr;
    }
    updating_ = false;
    std::erase_if(timers_, [](const auto& e) { return !e->active(); });
    for (auto& e : added_)
        if (e->active()) timers_.push_back(std::move(e));
    added_.clear();
}

size_t Timers::activeCount() const {
    size_t n = 0;
    for (const auto* list : {&timers_, &added_})
        for (const auto& e : *list) n += e->active() ? 1 : 0;
    return n;
}

}  // namespace engine
