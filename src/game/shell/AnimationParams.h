#pragma once
// What a canned animation is given. Every field may be absent unless the kind needs it.
#include "engine/core/Lifeline.h"
#include "engine/display/DisplayObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace shell {

struct AnimationParams {
    std::shared_ptr<engine::DisplayObject> displayObject{};  // the object to animate
    std::optional<int64_t> time{};        // ms: a bounce's each step, the bubbles, the slides
    std::optional<double> yArrival{};     // where K_APPEARS_FROM_TOP comes to rest (required there)
    std::function<void()> callBack{};     // K_APPEARS_FROM_TOP: once the object has come to rest
    std::optional<double> pSizePop{};     // K_UP_AND_FALLDOWN: how far it rises first
    std::function<void()> cancelCallBack{};  // K_BOUNCING: when the return step is cancelled
    // A screen's lifeline: once it is cut, every step of the animation stops where it is and no
    // completion or call-back runs, so nothing calls into a screen that is gone.
    engine::LifelineRef lifeline{};
};

}  // namespace shell
