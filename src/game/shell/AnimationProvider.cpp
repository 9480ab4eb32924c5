/*
 * Turns a kind number into one or two tweens on a display object and hands them to the engine's
 * transitions. performAnimation picks the method for the kind; that method reads the object's
 * present place or scale, works out every step before anything runs, and starts the first. In a
 * two-step animation the second step is held in the first one's onComplete, so it starts only if
 * the first one completes. The caller's call-back sits on the last step, and each step carries the
 * lifeline given in params.
 */
#include "game/shell/AnimationProvider.h"

namespace shell {

namespace {

constexpr int64_t kBubblesTime = 500;
constexpr int64_t kBounceStepTime = 100;
constexpr int64_t kSlideTime = 500;
// Added to each scale, not multiplied: an object at scale 1 starts at 1.3 and one at 0.5 starts at
// 0.8.
constexpr double kBubblesGrowth = 0.3;
// A scale to reach, not a factor: an object at 0.5 grows to 1.1 and then returns to 0.5.
constexpr double kBounceScale = 1.1;
constexpr double kSlideStart = -550;

// Fits a call-back without arguments to a tween's hook. An empty f is accepted, which lets
// performAnimation default its completion.
std::function<void(engine::DisplayObject&)> calling(std::function<void()> f) {
    return [f = std::move(f)](engine::DisplayObject&) {
        if (f) f();
    };
}

// An onComplete that starts the next step on the same object. It runs inside the transitions'
// own update, so they are alive then (the provider need not be); every value of the next step
// is fixed when the animation starts.
std::function<void(engine::DisplayObject&)> followedBy(engine::Transitions& transitions, engine::TweenParams next) {
    // The next step is captured by value because the local it was built in is gone when this runs.
    return [&transitions, next = std::move(next)](engine::DisplayObject& target) {
        transitions.to(target.shared_from_this(), next);
    };
}

// A step of the animation, tied to its screen's lifeline.
engine::TweenParams tied(const AnimationParams& params) {
    // Steps start from here rather than from a bare TweenParams, which would run on after the
    // lifeline is cut.
    engine::TweenParams step;
    step.lifeline = params.lifeline;
    return step;
}

}  // namespace

void AnimationProvider::performAnimation(int kind, const AnimationParams& params, Completion completion) {
    switch (kind) {
        case K_APPEARS_FROM_TOP: return appearsFromTop(params);
        case K_UP_AND_FALLDOWN: return upAndFallDown(params, std::move(completion));
        case K_BOUNCING: return bouncing(params, std::move(completion));
        case K_BUBBLES: return bubbles(params, std::move(completion));
        case K_SLIDE_DOWN_OUTBACK: return slideIn(params, std::move(completion), true);
        case K_SLIDE_RIGHT_OUTBACK: return slideIn(params, std::move(completion), false);
        default: return;
    }
}

void AnimationProvider::bubbles(const AnimationParams& params, Completion completion) {
    const auto& object = params.displayObject;
    if (!object) return;
    // Read before the lines below overwrite them, since they are the scales the tween returns to.
    // The object must therefore be at its resting scale when this is called.
    const double xScale = object->xScale, yScale = object->yScale;
    object->xScale = xScale + kBubblesGrowth;
    object->yScale = yScale + kBubblesGrowth;
    engine::TweenParams back = tied(params);
    back.xScale = xScale;
    back.yScale = yScale;
    back.time = params.time.value_or(kBubblesTime);
    back.easing = engine::easing::outElastic;
    back.onComplete = calling(std::move(completion));
    transitions_.to(object, std::move(back));
}

void AnimationProvider::bouncing(const AnimationParams& params, Completion completion) {
    const auto& object = params.displayObject;
    if (!object) return;
    const int64_t time = params.time.value_or(kBounceStepTime);
    engine::TweenParams shrink = tied(params);
    // The return step is built first, while the object still has its own scale, because grow's
    // onComplete takes it over. With the default time the two steps last 200 ms together.
    shrink.xScale = object->xScale;
    shrink.yScale = object->yScale;
    shrink.time = time;
    shrink.onComplete = calling(std::move(completion));
    shrink.onCancel = calling(params.cancelCallBack);
    engine::TweenParams grow = tied(params);
    grow.xScale = grow.yScale = kBounceScale;
    grow.time = time;
    grow.onComplete = followedBy(transitions_, std::move(shrink));
    transitions_.to(object, std::move(grow));
}

void AnimationProvider::appearsFromTop(const AnimationParams& params) {
    // Tested before the object, so a missing yArrival throws even when there is nothing to
    // animate.
    if (!params.yArrival) throw std::invalid_argument(K_NO_Y_ARRIVAL_MESSAGE);
    const auto& object = params.displayObject;
    if (!object) return;
    engine::TweenParams settle = tied(params);
    settle.y = *params.yArrival;
    settle.time = 150;
    settle.easing = engine::easing::outSine;
    settle.onComplete = calling(params.callBack);
    engine::TweenParams pass = tied(params);
    // Overshoots by a tenth of the object's height, then settles back: with yArrival 200 and a
    // height of 80 it passes to 208 and rests at 200, after 280 + 150 = 430 ms.
    pass.y = *params.yArrival + 0.1 * object->contentHeight();
    pass.time = 280;
    pass.easing = engine::easing::inSine;
    pass.onComplete = followedBy(transitions_, std::move(settle));
    transitions_.to(object, std::move(pass));
}

void AnimationProvider::upAndFallDown(const AnimationParams& params, Completion completion) {
    const auto& object = params.displayObject;
    if (!object) return;
    // Every draw is made now, in this order, so that nothing reaches back into the provider later.
    const double riseAngle = random_.randomRange(-40, 40);
    const int64_t fallTime = random_.randomRange(700, 800);
    const double fallAngle = random_.randomRange(-20, 20);
    engine::TweenParams fall = tied(params);
    // A full object height past the content's bottom edge: 480 + 60 gives 540.
    fall.y = contentHeight_ + object->contentHeight();
    fall.rotation = fallAngle;
    fall.time = fallTime;
    fall.easing = engine::easing::outExpo;
    fall.onComplete = calling(std::move(completion));
    engine::TweenParams rise = tied(params);
    // Up is towards smaller y: an object 60 high at y 300 rises to 270 unless pSizePop says
    // otherwise.
    rise.y = object->y - params.pSizePop.value_or(object->contentHeight() / 2);
    rise.rotation = riseAngle;
    rise.time = 300;
    rise.easing = engine::easing::inOutSine;
    rise.onComplete = followedBy(transitions_, std::move(fall));
    transitions_.to(object, std::move(rise));
}

void AnimationProvider::slideIn(const AnimationParams& params, Completion completion, bool vertical) {
    const auto& object = params.displayObject;
    if (!object) throw std::invalid_argument("A slide needs a displayObject");
    engine::TweenParams slide = tied(params);
    if (vertical) {
        // The place where the object stands now is where it will come to rest, so it must be laid
        // out before the call. At y 120 it jumps to -550 and slides back to 120.
        slide.y = object->y;
        object->y = kSlideStart;
    } else {
        slide.x = object->x;
        object->x = kSlideStart;
    }
    slide.time = params.time.value_or(kSlideTime);
    slide.easing = engine::easing::outBack;
    slide.onComplete = calling(std::move(completion));
    transitions_.to(object, std::move(slide));
}

}  // namespace shell
