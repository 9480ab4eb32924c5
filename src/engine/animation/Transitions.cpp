#include "engine/animation/Transitions.h"

#include <algorithm>
#include <array>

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
        std::optional<double> TweenParams::*end;
        double from = 0;
    };
    std::vector<Channel> channels;

    // Not ended, its lifeline holds and its target is still there: the one test of a live tween.
    bool running() const {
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
    return t && t->running();
}

Transitions::Transitions(const Clock& clock, ErrorHandler onError) : clock_(clock), onError_(std::move(onError)) {}

Transitions::~Transitions() = default;

TweenHandle Transitions::to(const std::shared_ptr<DisplayObject>& target, TweenParams params) {
    auto t = std::make_shared<detail::Tween>();
    t->target = target;
    t->params = std::move(params);
    t->params.time = std::max<int64_t>(0, t->params.time);
    t->startMs = clock_.nowMs() + std::max<int64_t>(0, t->params.delay);
    if (!target) t->state = detail::Tween::State::done;
    (updating_ ? added_ : tweens_).push_back(t);
    return TweenHandle(t);
}

void Transitions::cancelTween(detail::Tween& t) {
    if (!t.running()) return;
    t.state = detail::Tween::State::done;
    auto target = t.target.lock();
    auto onCancel = std::move(t.params.onCancel);
    t.params.onComplete = nullptr;
    if (onCancel) runGuarded(onError_, [&] { onCancel(*target); });
}

bool Transitions::cancel(const TweenHandle& handle) {
    auto t = handle.tween_.lock();
    if (!t || !t->running()) return false;
    cancelTween(*t);
    return true;
}

size_t Transitions::cancelTag(const std::string& tag) {
    std::vector<std::shared_ptr<detail::Tween>> hit;
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t->running() && t->params.tag == tag) hit.push_back(t);
    for (auto& t : hit) cancelTween(*t);
    return hit.size();
}

size_t Transitions::cancelAll() {
    std::vector<std::shared_ptr<detail::Tween>> hit;
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t->running()) hit.push_back(t);
    for (auto& t : hit) cancelTween(*t);
    return hit.size();
}

void Transitions::finish(detail::Tween& t, DisplayObject& target) {
    for (const auto& c : t.channels) target.*(c.field) = *(t.params.*(c.end));
    t.state = detail::Tween::State::done;
    auto onComplete = std::move(t.params.onComplete);
    t.params.onCancel = nullptr;
    if (onComplete) runGuarded(onError_, [&] { onComplete(target); });
}

void Transitions::update(int64_t nowMs) {
    updating_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto t = tweens_[i];  // keeps the tween alive through its callbacks
        if (!t->running()) continue;  // ended, or its object is gone: swept quietly below
        const auto target = t->target.lock();
        if (nowMs < t->startMs) continue;
        if (t->state == detail::Tween::State::waiting) {
            t->state = detail::Tween::State::moving;
            for (const auto& [field, end] : kProperties)
                if (t->params.*end) t->channels.push_back({field, end, (*target).*field});
        }
        const int64_t elapsed = nowMs - t->startMs;
        if (elapsed >= t->params.time) {
            finish(*t, *target);
            continue;
        }
        const double k = t->params.easing(static_cast<double>(elapsed) / static_cast<double>(t->params.time));
        for (const auto& c : t->channels) (*target).*(c.field) = c.from + (*(t->params.*(c.end)) - c.from) * k;
    }
    updating_ = false;
    std::erase_if(tweens_, [](const auto& t) { return !t->running(); });
    for (auto& t : added_)
        if (t->running()) tweens_.push_back(std::move(t));
    added_.clear();
}

size_t Transitions::runningCount() const {
    size_t n = 0;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list) n += t->running() ? 1 : 0;
    return n;
}

}  // namespace engine
