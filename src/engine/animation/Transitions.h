#pragma once
// Tweens of a display object's x, y, alpha, xScale, yScale and rotation ("transition.to").
//
// to(target, params) moves every property given in params from the value it has when the
// tween starts (after its delay) to the given value, over params.time ms (500 by default)
// along params.easing (linear by default). The last frame sets the end values exactly, then
// onComplete runs. cancel() stops a tween where it is and runs its onCancel; cancelTag() and
// cancelAll() do so for a tag's tweens or for every tween. Cancelling a tween that has ended
// does nothing.
//
// The target is held weakly: once it is gone or destroyed, its tweens stop without calling
// anything, as they do when their lifeline is cut. Tweens may be made or cancelled from inside
// any tween's callbacks: cancels mark, new tweens wait for the next frame, the list is swept
// after each pass. Two tweens of one property both run; the one made later wins each frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/Easing.h"
#include "engine/core/FrameList.h"
#include "engine/core/Lifeline.h"
#include "engine/core/UnhandledError.h"
#include "engine/time/Clock.h"

namespace engine {

class DisplayObject;

struct TweenParams {
    std::optional<double> x{}, y{}, alpha{}, xScale{}, yScale{}, rotation{};
    int64_t time = 500;  // ms
    int64_t delay = 0;   // ms before the tween starts and reads its start values
    Easing easing = easing::linear;
    std::string tag{};
    std::function<void(DisplayObject&)> onComplete{};
    std::function<void(DisplayObject&)> onCancel{};
    LifelineRef lifeline{};
};

namespace detail {
struct Tween;
}

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::Tween> tween) : tween_(std::move(tween)) {}
    // Waiting for its delay or moving.
    bool isRunning() const;
    explicit operator bool() const { return !tween_.expired(); }

private:
    friend class Transitions;
    std::weak_ptr<detail::Tween> tween_;
};

class Transitions {
public:
    Transitions(const Clock& clock, ErrorHandler onError);
    ~Transitions();

    TweenHandle to(const std::shared_ptr<DisplayObject>& target, TweenParams params);
    // True when the tween was still running (its onCancel then ran).
    bool cancel(const TweenHandle& handle);
    // Cancels every running tween with this tag; returns how many.
    size_t cancelTag(const std::string& tag);
    // Cancels every running tween; returns how many.
    size_t cancelAll();

    // Moves every running tween to nowMs; the frame loop calls it once per frame.
    void update(int64_t nowMs);
    size_t runningCount() const;

private:
    void step(detail::Tween& tween, int64_t nowMs);
    void cancelTween(detail::Tween& tween);
    void finish(detail::Tween& tween, DisplayObject& target);

    const Clock& clock_;
    ErrorHandler onError_;
    FrameList<detail::Tween> tweens_;
};

}  // namespace engine
