#pragma once
// The hop-in of the home screen's title: each half of the title comes in from its side, its two
// tiles leap-frogging three times (while one drops onto the line, the other rises 50 units above
// it) until both stand at the places the home screen gave them, on the line, at scale 1.
//
// The first tile starts raised and ends with one last drop; the completion runs after it. Timers
// and transitions are filed under the home key: the home screen's destroy stops the pending
// hops, and the tiles go with the screen.
#include "engine/core/Lifeline.h"
#include "engine/display/DisplayObject.h"
#include "game/shell/SharedTimerManager.h"
#include "game/shell/SharedTransitionManager.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace menus {

class HomeSceneAnimation {
public:
    static constexpr double K_RAISE = 50;          // how far above the line a raised tile stands
    static constexpr int64_t K_HOP_PERIOD = 300;   // between the starts of two hops
    static constexpr int64_t K_LEG_TIME = 120;     // each of a hop's two legs, and the last drop
    static constexpr int K_HOPS = 3;
    static constexpr double K_HOP_SCALE = 1.2;

    struct Services {
        shell::SharedTimerManager& timers;
        shell::SharedTransitionManager& transitions;
        engine::LifelineRef lifeline;  // the home screen's: nothing runs on once it is gone
    };

    using Tile = std::shared_ptr<engine::DisplayObject>;
    using Completion = std::function<void()>;

    explicit HomeSceneAnimation(Services services) : s_(services) {}

    // The first half, from the left: hops start at 50, 350 and 650 ms; done at 1010 ms.
    void animateQuor2(const Tile& first, const Tile& second, Completion completion = {});
    // The second half, from the right: hops start at 0, 300 and 600 ms; done at 960 ms.
    void animateVane2(const Tile& first, const Tile& second, Completion completion = {});

private:
    struct Style {
        double direction;     // +1 travels right (comes from the left), -1 travels left
        int64_t firstHop;     // ms
        double firstLegOneScale, firstLegTwoScale;  // the first tile's scale after each leg
    };
    struct Hop;

    void hopIn(const Tile& first, const Tile& second, const Style& style, Completion completion);
    void startHop(const std::shared_ptr<Hop>& hop, int index);
    // One leg of a tile to x, y and scale, then next (if any).
    void leg(const std::weak_ptr<engine::DisplayObject>& tile, double x, double y, double scale,
             std::function<void()> next);

    Services s_;
};

}  // namespace menus
