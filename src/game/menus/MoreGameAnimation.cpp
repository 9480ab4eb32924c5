/*
 * Works out the resting places of a column of banners, then sets one timer per banner to start its
 * move there.
 */
#include "game/menus/MoreGameAnimation.h"

namespace menus {

std::vector<double> MoreGameAnimation::arrivals(const engine::Group& list) {
    std::vector<double> out;
    for (size_t i = 0; i < list.numChildren(); ++i) {
        const double height = list.child(i)->contentHeight();
        // Two banners 100 high rest at 65 and 190, which leaves 25 between them. A height of 0
        // repeats the place before it.
        out.push_back(i == 0 ? height / 2 + 15 : out.back() + 1.25 * height);
    }
    return out;
}

void MoreGameAnimation::performDisplayMoreGame(const engine::Group& list, engine::LifelineRef lifeline) const {
    const std::vector<double> places = arrivals(list);
    for (size_t i = 0; i < places.size(); ++i) {
        std::weak_ptr<engine::DisplayObject> banner = list.child(i);
        s_.timers.performWithDelay(
            shell::SharedTimerManager::K_SCENE_MORE_GAME, K_STEP * static_cast<int64_t>(i + 1),
            [&animations = s_.animations, banner, arrival = places[i], lifeline](const engine::TimerEvent&) {
                // The timer holds the banner weakly, so waiting does not keep a removed one alive.
                // The lifeline covers both the wait and the move.
                animations.performAnimation(
                    shell::AnimationProvider::K_APPEARS_FROM_TOP,
                    {.displayObject = banner.lock(), .yArrival = arrival, .lifeline = lifeline});
            },
            1, lifeline);
    }
}

}  // namespace menus
