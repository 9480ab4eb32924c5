/*
 * Runs delayed and repeating listeners off a clock that the caller reads and passes to update.
 * Handles hold only weak references to the entries, so an old handle is harmless once its timer is
 * gone.
 */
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

    bool isLive() const { return !cancelled && remaining != 0 && lifelineHolds(lifeline); }
};
}  // namespace detail

TimerHandle::TimerHandle(std::weak_ptr<detail::TimerEntry> entry) : entry_(std::move(entry)) {
    // The id is copied so that it stays readable after the entry is destroyed.
    if (auto e = entry_.lock()) id_ = e->id;
}

bool TimerHandle::cancel() const {
    auto e = entry_.lock();
    if (!e || !e->isLive()) return false;
    e->cancelled = true;
    e->listener = nullptr;  // let go of whatever the listener captured
    return true;
}

bool TimerHandle::isActive() const {
    auto e = entry_.lock();
    return e && e->isLive();
}

Timers::Timers(const Clock& clock, ErrorHandler onError) : clock_(clock), onError_(std::move(onError)) {}

Timers::~Timers() = default;

TimerHandle Timers::performWithDelay(int64_t delayMs, TimerListener listener, int iterations, LifelineRef lifeline) {
    auto e = std::make_shared<detail::TimerEntry>();
    e->id = ++lastId_;
    e->delayMs = std::max<int64_t>(0, delayMs);
    e->dueMs = clock_.nowMs() + e->delayMs;
    // Zero or a negative count repeats forever; -1 is never decremented, so it never reaches the 0
    // that ends a timer.
    e->remaining = iterations <= 0 ? -1 : iterations;
    e->listener = std::move(listener);
    e->lifeline = std::move(lifeline);
    timers_.add(e);
    return TimerHandle(e);
}

void Timers::cancelAll() {
    for (const auto& e : timers_.live()) TimerHandle(e).cancel();
}

void Timers::update(int64_t nowMs) {
    timers_.pass([&](const std::shared_ptr<detail::TimerEntry>& e) {
        if (!e->isLive() || e->dueMs > nowMs) return;
        ++e->count;
        // Counted before the listener runs, so during its last call the timer is already inactive
        // and cancel returns false.
        if (e->remaining > 0) --e->remaining;
        // Advances from the due time, not from nowMs, so late frames cause no drift: delay 100,
        // due at 100, run at 130, next due at 200. A zero delay still moves on by 1 ms.
        e->dueMs += std::max<int64_t>(e->delayMs, 1);
        TimerEvent event{e->count, nowMs, TimerHandle(e)};
        TimerListener listener = e->listener;  // a copy: the listener may cancel its timer
        if (listener) runGuarded(onError_, [&] { listener(event); });
        // A finished timer releases what its listener captured, even while its entry is still
        // held.
        if (e->remaining == 0) e->listener = nullptr;
    });
}

size_t Timers::activeCount() const { return timers_.live().size(); }

std::optional<int64_t> Timers::nextDueMs() const {
    std::optional<int64_t> next;
    for (const auto& e : timers_.live())
        if (!next || e->dueMs < *next) next = e->dueMs;
    return next;
}

}  // namespace engine
