#pragma once
// The catalogue of canned animations of one display object: the press feedback of buttons,
// the bounce of tip hands and switches, views that drop or slide into place and blocks thrown
// off the screen. Each is made of plain engine transitions, filed under no scene key, so the
// cancel of every running transition when the play screen is left ends them too. The catalogue
// keeps no state: a second animation on the same object runs beside the first.
#include "engine/animation/Transitions.h"
#include "game/core/RandomSource.h"
#include "game/shell/AnimationParams.h"

#include <functional>
#include <stdexcept>

namespace shell {

class AnimationProvider {
public:
    static constexpr int K_APPEARS_FROM_TOP = 2;
    static constexpr int K_UP_AND_FALLDOWN = 4;
    static constexpr int K_BOUNCING = 6;
    static constexpr int K_BUBBLES = 11;
    static constexpr int K_SLIDE_DOWN_OUTBACK = 17;
    static constexpr int K_SLIDE_RIGHT_OUTBACK = 18;

    static constexpr const char* K_NO_Y_ARRIVAL_MESSAGE = "yArrival is not defined";

    using Completion = std::function<void()>;

    // contentHeight: the content area's height, below which thrown blocks fall.
    AnimationProvider(engine::Transitions& transitions, core::RandomSource& random, double contentHeight)
        : transitions_(transitions), random_(random), contentHeight_(contentHeight) {}

    // Starts the animation of that kind and returns at once; completion runs when it ends
    // (K_APPEARS_FROM_TOP calls params.callBack instead). Another kind number does nothing.
    // Throws std::invalid_argument "yArrival is not defined" for K_APPEARS_FROM_TOP without
    // it, and for a slide without a displayObject.
    void performAnimation(int kind, const AnimationParams& params, Completion completion = {});

private:
    void bubbles(const AnimationParams& params, Completion completion);
    void bouncing(const AnimationParams& params, Completion completion);
    void appearsFromTop(const AnimationParams& params);
    void upAndFallDown(const AnimationParams& params, Completion completion);
    void slideIn(const AnimationParams& params, Completion completion, bool vertical);

    engine::Transitions& transitions_;
    core::RandomSource& random_;
    double contentHeight_;
};

}  // namespace shell
