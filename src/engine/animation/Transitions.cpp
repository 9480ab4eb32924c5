/*
 * Keeps tweens as shared records in a frame list, while the handles given out refer to them
 * weakly. A record waits for its start time, moves on each update and ends as done, either by
 * finishing or by a cancel. Both ways mark it done before calling back, so a callback that cancels
 * its own tween finds nothing left to stop.
 */
#include "engine/animation/Transitions.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

namespace detail {

struct Tween {
    enum class State { waiting, moving, done };
    std::weak_ptr<DisplayObject> target;
    TweenParams params;
    int64_t startMs = 0;
    State state = State::waiting;
    // Per property: start value, end value, whether the tween moves it.
    struct Channel {
        double DisplayObject::*field;
        // Points into the tween's own params, so the end values there must stay set until the
        // tween ends.
        std::optional<double> TweenParams::*end;
        double from = 0;
    };
    // Empty until the first step at or after startMs, then holds only the properties that were
    // given an end value.
    std::vector<Channel> channels;

    // Not ended, its lifeline holds and its target is still there: the one test of a live tween.
    bool isLive() const {
        if (state == State::done || !lifelineHolds(params.lifeline)) return false;
        const auto object = target.lock();
        return object && !object->isDestroyed();
    }
};

}  // namespace detail

namespace {
constexpr std::array<std::pair<double DisplayObject::*, std::optional<double> TweenParams::*>, 6> kProperties{{
    {&DisplayObject::x, &TweenParams::x},
    {&DisplayObject::y, &TweenParams::y},
    {&DisplayObject::alpha, &TweenParams::alpha},
    {&DisplayObject::xScale, &TweenParams::xScale},
    {&DisplayObject::yScale, &TweenParams::yScale},
    {&DisplayObject::rotation, &TweenParams::rotation},
}};
}  // namespace

bool TweenHandle::isRunning() const {
    auto t = tween_.lock();
    return t && t->isLive();
}

Transitions::Transitions(const Clock& clock, ErrorHandler onError) : clock_(clock), onError_(std::move(onError)) {}

Transitions::~Transitions() = default;

TweenHandle Transitions::to(const std::shared_ptr<DisplayObject>& target, TweenParams params) {
    auto t = std::make_shared<detail::Tween>();
    t->target = target;
    t->params = std::move(params);
    // A negative time counts as 0, which ends the tween on its first step.
    t->params.time = std::max<int64_t>(0, t->params.time);
    t->startMs = clock_.nowMs() + std::max<int64_t>(0, t->params.delay);
    // Without a target the tween is born done: its handle reports not running and no callback is
    // called.
    if (!target) t->state = detail::Tween::State::done;
    tweens_.add(t);
    return TweenHandle(t);
}

void Transitions::cancelTween(detail::Tween& t) {
    if (!t.isLive()) return;
    t.state = detail::Tween::State::done;
    auto target = t.target.lock();
    // Moved to a local, the callback stays whole while it runs; the locked target likewise keeps
    // the object alive until it returns.
    auto onCancel = std::move(t.params.onCancel);
    t.params.onComplete = nullptr;
    if (onCancel) runGuarded(onError_, [&] { onCancel(*target); });
}

bool Transitions::cancel(const TweenHandle& handle) {
    auto t = handle.tween_.lock();
    if (!t || !t->isLive()) return false;
    cancelTween(*t);
    return true;
}

size_t Transitions::cancelTag(const std::string& tag) {
    // This is a list of its own, so filtering it leaves tweens_ alone. An onCancel may stop a
    // later tween in it, which cancelTween then skips.
    auto hit = tweens_.live();
    std::erase_if(hit, [&](const auto& t) { return t->params.tag != tag; });
    for (auto& t : hit) cancelTween(*t);
    return hit.size();
}

size_t Transitions::cancelAll() {
    const auto hit = tweens_.live();
    for (auto& t : hit) cancelTween(*t);
    return hit.size();
}

void Transitions::finish(detail::Tween& t, DisplayObject& target) {
    // End values are written directly rather than through the easing, so no rounding is left over.
    for (const auto& c : t.channels) target.*(c.field) = *(t.params.*(c.end));
    t.state = detail::Tween::State::done;
    auto onComplete = std::move(t.params.onComplete);
    t.params.onCancel = nullptr;
    if (onComplete) runGuarded(onError_, [&] { onComplete(target); });
}

void Transitions::update(int64_t nowMs) {
    tweens_.pass([&](const std::shared_ptr<detail::Tween>& t) { step(*t, nowMs); });
}

void Transitions::step(detail::Tween& t, int64_t nowMs) {
    if (!t.isLive() || nowMs < t.startMs) return;  // ended, or its object is gone: swept quietly
    const auto target = t.target.lock();
    if (t.state == detail::Tween::State::waiting) {
        t.state = detail::Tween::State::moving;
        // Start values are read here and not in to(), so changes made to the object during the
        // delay count.
        for (const auto& [field, end] : kProperties)
            if (t.params.*end) t.channels.push_back({field, end, (*target).*field});
    }
    // Time runs from the planned start, so a first frame that comes 10 ms late begins 10 ms into
    // the curve.
    const int64_t elapsed = nowMs - t.startMs;
    // A time of 0 always leaves here, which keeps the division below from dividing by zero.
    if (elapsed >= t.params.time) {
        finish(t, *target);
        return;
    }
    const double k = t.params.easing(static_cast<double>(elapsed) / static_cast<double>(t.params.time));
    // From 10 to 30, at 125 of 500 ms on the linear curve, k is 0.25 and the value 15. Back and
    // elastic curves take k outside 0..1, so the value may pass either end.
    for (const auto& c : t.channels) (*target).*(c.field) = c.from + (*(t.params.*(c.end)) - c.from) * k;
}

size_t Transitions::runningCount() const { return tweens_.live().size(); }

}  // namespace engine
