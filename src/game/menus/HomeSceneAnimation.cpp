/*
 * Brings a pair of title tiles to their places by timed hops. hopIn reads those places from the
 * tiles, moves the tiles out to the start and files one timer per hop; startHop then chains the
 * legs through transition callbacks. One shared Hop record, held by the timers and callbacks,
 * carries the geometry and the count that decides when the first tile drops for good and the
 * completion runs. The tiles must already stand at their final x when a call is made.
 */
#include "game/menus/HomeSceneAnimation.h"

namespace menus {

using shell::SharedTimerManager;
using shell::SharedTransitionManager;

// What one call keeps: its tiles (weakly: they belong to the screen), where they rest, and how
// many hops the first tile has finished.
struct HomeSceneAnimation::Hop {
    std::weak_ptr<engine::DisplayObject> first, second;
    Style style;
    double firstRest, secondRest;  // x of each tile's place
    double firstHalf, secondHalf;  // half of each tile's width: one leg's travel
    double line;
    int firstHopsDone = 0;
    Completion completion;

    // Where a tile stands after leg k of 2 * K_HOPS: the last leg ends exactly on its place.
    double xAfterLeg(double rest, double half, int k) const { return rest - style.direction * (2 * K_HOPS - k) * half; }
};

void HomeSceneAnimation::animateQuor2(const Tile& first, const Tile& second, Completion completion) {
    hopIn(first, second, {.direction = 1, .firstHop = 50, .firstLegOneScale = 1, .firstLegTwoScale = K_HOP_SCALE},
          std::move(completion));
}

// Mirrors the other half, with the first tile's scales swapped: enlarged when it lands, back to 1
// when raised.
void HomeSceneAnimation::animateVane2(const Tile& first, const Tile& second, Completion completion) {
    hopIn(first, second, {.direction = -1, .firstHop = 0, .firstLegOneScale = K_HOP_SCALE, .firstLegTwoScale = 1},
          std::move(completion));
}

void HomeSceneAnimation::hopIn(const Tile& first, const Tile& second, const Style& style, Completion completion) {
    // With either tile null nothing moves and the completion never runs.
    if (!first || !second) return;
    // The second tile's y sets the line for both tiles; the first tile's own y is overwritten.
    auto hop = std::make_shared<Hop>(Hop{.first = first,
                                         .second = second,
                                         .style = style,
                                         .firstRest = first->x,
                                         .secondRest = second->x,
                                         .firstHalf = first->contentWidth() / 2,
                                         .secondHalf = second->contentWidth() / 2,
                                         .line = second->y,
                                         .completion = std::move(completion)});
    // Leg 0 lies six half widths out: a tile 40 wide resting at 100 starts at 100 - 6 * 20 = -20,
    // or at 220 when it comes from the right.
    first->x = hop->xAfterLeg(hop->firstRest, hop->firstHalf, 0);
    second->x = hop->xAfterLeg(hop->secondRest, hop->secondHalf, 0);
    first->y = hop->line - K_RAISE;
    // Hops are timed from now, not chained; two legs take 240 ms and so fit the 300 ms period.
    for (int index = 0; index < K_HOPS; ++index) {
        s_.timers.performWithDelay(
            SharedTimerManager::K_SCENE_HOME, style.firstHop + index * K_HOP_PERIOD,
            [this, hop, index](const engine::TimerEvent&) { startHop(hop, index); }, 1, s_.lifeline);
    }
}

void HomeSceneAnimation::startHop(const std::shared_ptr<Hop>& hop, int index) {
    auto first = hop->first.lock(), second = hop->second.lock();
    if (!first || !second) return;
    first->alpha = second->alpha = 1;
    // Index 0 makes legs 1 and 2, index 2 makes legs 5 and 6, and leg 6 ends at the resting x.
    const int legOne = 2 * index + 1, legTwo = 2 * index + 2;
    const double raised = hop->line - K_RAISE;
    // The first tile drops while the second rises, then the other way round.
    leg(hop->first, hop->xAfterLeg(hop->firstRest, hop->firstHalf, legOne), hop->line, hop->style.firstLegOneScale,
        [this, hop, legTwo, raised] {
            leg(hop->first, hop->xAfterLeg(hop->firstRest, hop->firstHalf, legTwo), raised,
                hop->style.firstLegTwoScale, [this, hop] {
                    // After the third hop the first tile is above its place, still raised, so this
                    // extra leg only lowers it.
                    if (++hop->firstHopsDone < K_HOPS) return;
                    leg(hop->first, hop->firstRest, hop->line, 1, [hop] {
                        if (hop->completion) hop->completion();
                    });
                });
        });
    leg(hop->second, hop->xAfterLeg(hop->secondRest, hop->secondHalf, legOne), raised, K_HOP_SCALE,
        [this, hop, legTwo] {
            leg(hop->second, hop->xAfterLeg(hop->secondRest, hop->secondHalf, legTwo), hop->line, 1, {});
        });
}

void HomeSceneAnimation::leg(const std::weak_ptr<engine::DisplayObject>& weakTile, double x, double y, double scale,
                             std::function<void()> next) {
    auto tile = weakTile.lock();
    if (!tile) return;
    engine::TweenParams params;
    params.x = x;
    params.y = y;
    params.xScale = params.yScale = scale;
    params.time = K_LEG_TIME;
    params.lifeline = s_.lifeline;
    if (next) params.onComplete = [next = std::move(next)](engine::DisplayObject&) { next(); };
    s_.transitions.to(SharedTransitionManager::K_SCENE_HOME, tile, std::move(params));
}

}  // namespace menus
