#pragma once
// How the more-games screen brings its banners in: one after the other, 300 ms apart from
// 300 ms after the call, each rising from below to its place in the column. Banners of equal
// height end a quarter of their height apart; an empty banner (its picture not cached) takes
// no room.
#include "engine/core/Lifeline.h"
#include "engine/display/Group.h"
#include "game/shell/AnimationProvider.h"
#include "game/shell/SharedTimerManager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace menus {

class MoreGameAnimation {
public:
    static constexpr int64_t K_STEP = 300;  // ms between two banners, and before the first

    struct Services {
        shell::SharedTimerManager& timers;
        shell::AnimationProvider& animations;
    };

    explicit MoreGameAnimation(Services services) : s_(services) {}

    // Where each banner of the list comes to rest: the first at half its height plus 15, each
    // next one 1.25 times its own height below the one before.
    static std::vector<double> arrivals(const engine::Group& list);

    // The i-th banner (from 1) rises to its arrival 300 x i ms from now (timers filed under
    // K_SCENE_MORE_GAME). Nothing moves once the lifeline is cut.
    void performDisplayMoreGame(const engine::Group& list, engine::LifelineRef lifeline) const;

private:
    Services s_;
};

}  // namespace menus
