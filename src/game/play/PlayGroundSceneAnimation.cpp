/*
 * Turns the play screen's events into timers and tweens, which chain by starting the next step in
 * the completion of the last. Block flights share one map, flights_: a new flight looks up and
 * cancels the one recorded before it, and stopMoving uses the same record when a finger takes the
 * block. Groups of parallel animations report their end through one shared countdown. Delayed
 * callbacks hold their views weakly and skip those already gone, but they hold this as a bare
 * pointer, so the object must live as long as the lifeline lets them run.
 */
#include "game/play/PlayGroundSceneAnimation.h"

#include "game/core/AreaPositionType.h"
#include "game/core/BlockType.h"
#include "game/play/ButtonJokersViewBuilder.h"

namespace play {

namespace {

using shell::SharedTimerManager;
using shell::SharedTransitionManager;
using Completion = std::function<void(engine::DisplayObject&)>;

// A call that runs done once it has been called n times; done at once when n is 0.
std::function<void()> countdown(size_t n, std::function<void()> done) {
    if (n == 0) {
        if (done) done();
        return [] {};
    }
    // The count lives on the heap because std::function copies its target: the copies handed to
    // several animations must all lower the same number.
    auto left = std::make_shared<size_t>(n);
    return [left, done = std::move(done)] {
        // With n = 3 the calls leave 2, 1 and 0, and the third runs done. The test for 0 comes
        // first so that a further call can't wrap the unsigned count round or run done twice.
        if (*left == 0 || --*left != 0) return;
        if (done) done();
    };
}

// The four steps of a joker icon's nudge: its rotation for the hint, else a 2-unit offset of
// its place (down for remove, up for show, right for skip) and back, twice.
constexpr int64_t K_NUDGE_TIMES[4] = {300, 300, 300, 500};
constexpr double K_HINT_ROTATIONS[4] = {5, -9, 5, -1};
// The entry for button 0 is a placeholder, since nudge rotates that icon and reads this table only
// for the other three.
constexpr engine::Point K_NUDGE_OFFSETS[4] = {{0, 0}, {0, 2}, {0, -2}, {2, 0}};  // by button

constexpr int64_t K_JOKER_FADE_MS = 100;
constexpr int64_t K_JOKER_BUBBLE_MS = 1000;
constexpr int64_t K_LOCK_DELAY_MS = 400;
constexpr int64_t K_LOCK_STEP_MS = 200;
constexpr double K_BANNER_DROP = 15;
constexpr int64_t K_BANNER_DELAY_MS = 500;
// Taken off the banner's whole time: 1000 ms gives a 400 ms rise, which after the 500 ms delay
// ends at 900 ms.
constexpr int64_t K_BANNER_SHORTER_MS = 600;
constexpr int64_t K_WIGGLE_STEP_MS = 50;
constexpr int64_t K_WIGGLE_LENGTH_MS = 700;

}  // namespace

engine::TweenParams PlayGroundSceneAnimation::tween(int64_t time, engine::Easing easing) const {
    engine::TweenParams params;
    params.time = time;
    params.easing = easing;
    // The tweens of this class get their lifeline here; params built without this helper would not
    // be tied to the screen.
    params.lifeline = s_.lifeline;
    return params;
}

bool PlayGroundSceneAnimation::isBlockOverTheDock(const TrayBlockView& block, const DockView& dock) {
    // A block 40 wide at x = 100 reaches from 80 to 120, so a slot centred at 120 still counts and
    // one at 121 does not.
    const double halfWidth = block.contentWidth() / 2, halfHeight = block.contentHeight() / 2;
    return dock.x >= block.x - halfWidth && dock.x <= block.x + halfWidth && dock.y >= block.y - halfHeight &&
           dock.y <= block.y + halfHeight;
}

bool PlayGroundSceneAnimation::isTheBlockInTheBlockArea(const TrayBlockView& block) {
    return block.areaPosition == core::AreaPositionType::K_TYPE_DOCK;
}

std::vector<int> PlayGroundSceneAnimation::slotsUnder(const TrayBlockView& block, const Docks& docks) {
    std::vector<int> under;
    // The result holds each slot's own index, not its position in docks. It is empty when the
    // block covers no slot centre, and has several entries when a wide block covers more than one.
    for (const auto& dock : docks)
        if (isBlockOverTheDock(block, *dock)) under.push_back(static_cast<int>(dock->index));
    return under;
}

void PlayGroundSceneAnimation::fly(const std::shared_ptr<TrayBlockView>& block, engine::Point to, int64_t time) {
    engine::TweenParams params = tween(time);
    params.x = to.x;
    params.y = to.y;
    // Cancelled before the new tween starts, or two tweens would pull x and y towards different
    // places at once.
    stopMoving(*block);
    // The keys are weak, so the map keeps no block alive. Entries of destroyed blocks are dropped
    // whenever a flight is added, which stops the map from growing with each new word.
    std::erase_if(flights_, [](const auto& entry) { return entry.first.expired(); });
    flights_[block] = s_.transitions.to(SharedTransitionManager::K_SCENE_GAME, block, params);
}

void PlayGroundSceneAnimation::stopMoving(const TrayBlockView& block) {
    // The block must be owned by a shared_ptr, or shared_from_this throws. The map orders its keys
    // by owner, so this pointer finds the entry made from any other pointer to the same block.
    const auto found = flights_.find(block.shared_from_this());
    if (found != flights_.end()) s_.plainTransitions.cancel(found->second);
}

void PlayGroundSceneAnimation::moveBlockToDockArea(const std::shared_ptr<TrayBlockView>& block, const DockView& dock,
                                                   bool locked) {
    // The lock mark waits K_LOCK_DELAY_MS, 400 ms, which equals K_TO_SLOT_MS: the dots pop up as
    // the block lands. Change both together to keep that.
    if (locked) animateLockBlock(block);
    block->lowerEdge()->alpha = 0;
    fly(block, {dock.x, dock.y}, K_TO_SLOT_MS);
}

void PlayGroundSceneAnimation::moveBlockToOriginalPlace(const std::shared_ptr<TrayBlockView>& block,
                                                        engine::Point home) {
    block->lowerEdge()->alpha = K_LOWER_EDGE_IN_TRAY;
    fly(block, home, K_TO_HOME_MS);
}

void PlayGroundSceneAnimation::throwOut(const std::shared_ptr<TrayBlockView>& block, int64_t delay) {
    std::weak_ptr<TrayBlockView> weak = block;
    // The pending timer holds the block weakly, so a block dropped during the delay is freed and
    // simply does not fall.
    s_.timers.performWithDelay(
        SharedTimerManager::K_SCENE_GAME, delay,
        [this, weak](const engine::TimerEvent&) {
            if (auto target = weak.lock())
                s_.animations.performAnimation(shell::AnimationProvider::K_UP_AND_FALLDOWN,
                                               {.displayObject = target, .lifeline = s_.lifeline});
        },
        1, s_.lifeline);
}

void PlayGroundSceneAnimation::animateLockBlock(const std::shared_ptr<TrayBlockView>& block) {
    std::weak_ptr<TrayBlockView> weak = block;
    s_.timers.performWithDelay(
        SharedTimerManager::K_SCENE_GAME, K_LOCK_DELAY_MS,
        [this, weak](const engine::TimerEvent&) {
            s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_USING_JOKER_HINT);
            auto target = weak.lock();
            if (!target) return;
            for (const auto& dot : target->cornerMarks()->children()) {
                // Each dot jumps to a tenth of its size, grows to 0.7 in 200 ms and settles at 0.5
                // in another 200 ms.
                dot->xScale = dot->yScale = 0.1;
                dot->alpha = menus::LetterBlockViewBuilder::K_CORNER_MARK_ALPHA;
                engine::TweenParams settle = tween(K_LOCK_STEP_MS);
                settle.xScale = settle.yScale = 0.5;
                engine::TweenParams grow = tween(K_LOCK_STEP_MS);
                grow.xScale = grow.yScale = 0.7;
                // settle is captured by value, because this callback has long returned when the
                // growing ends.
                grow.onComplete = [this, settle](engine::DisplayObject& object) {
                    s_.transitions.to(SharedTransitionManager::K_SCENE_GAME, object.shared_from_this(), settle);
                };
                s_.transitions.to(SharedTransitionManager::K_SCENE_GAME, dot, grow);
            }
        },
        1, s_.lifeline);
}

void PlayGroundSceneAnimation::animateBlockLetters(const Blocks& blocks, const Homes& homes, Done done) {
    std::vector<size_t> rising;
    for (size_t i = 0; i < blocks.size(); ++i) {
        blocks[i]->alpha = 1;
        // A block already in a slot only becomes opaque; it keeps its place and is not counted for
        // done.
        if (blocks[i]->areaIndex != 0) continue;
        // Thrown-out blocks are moved down here too, and as they never join rising they stay below
        // the screen.
        blocks[i]->y = s_.contentHeight + K_BELOW_SCREEN;
        if (blocks[i]->blockType != core::BlockType::K_TYPE_BLOCK_JOKER_REMOVE) rising.push_back(i);
    }
    // Counts the rising blocks only, which is why they are collected first. When there are none,
    // done runs right here, before the method returns.
    auto landed = countdown(rising.size(), std::move(done));
    for (size_t i : rising) {
        // i is the index in the whole tray, not among the rising blocks: if only blocks 0 and 3
        // rise, they take 600 and 900 ms.
        engine::TweenParams params = tween(K_RISE_MS + K_RISE_STEP_MS * static_cast<int64_t>(i + 1));
        // homes must run parallel to blocks, as at() throws when it is too short. Only y is
        // animated, so x must already be right.
        params.y = homes.at(i).y;
        params.onComplete = [landed](engine::DisplayObject&) { landed(); };
        std::erase_if(flights_, [](const auto& entry) { return entry.first.expired(); });
        // Recorded like a flight of fly, so that stopMoving can also halt a block that is still
        // rising.
        flights_[blocks[i]] = s_.transitions.to(SharedTransitionManager::K_SCENE_GAME, blocks[i], params);
    }
}

void PlayGroundSceneAnimation::animateDocks(const Docks& docks, Done done) {
    auto settled = countdown(docks.size(), std::move(done));
    for (size_t i = 0; i < docks.size(); ++i) {
        std::weak_ptr<DockView> weak = docks[i];
        // The third slot starts at 1200 ms and, after 200 ms of growing and 150 ms of settling, is
        // done at 1550 ms. Scale and alpha are set only when a slot's turn comes.
        s_.timers.performWithDelay(
            SharedTimerManager::K_SCENE_GAME, K_SLOT_STEP_MS * static_cast<int64_t>(i + 1),
            [this, weak, settled](const engine::TimerEvent&) {
                auto dock = weak.lock();
                if (!dock) return;
                dock->xScale = dock->yScale = 0.1;
                dock->alpha = 1;
                engine::TweenParams settle = tween(150);
                settle.xScale = settle.yScale = 1;
                settle.onComplete = [settled](engine::DisplayObject&) { settled(); };
                engine::TweenParams grow = tween(200);
                grow.xScale = grow.yScale = 1.2;
                grow.onComplete = [this, settle](engine::DisplayObject& object) {
                    s_.transitions.to(SharedTransitionManager::K_SCENE_GAME, object.shared_from_this(), settle);
                };
                s_.transitions.to(SharedTransitionManager::K_SCENE_GAME, dock, grow);
            },
            1, s_.lifeline);
    }
}

void PlayGroundSceneAnimation::animateHints(core::Number hintViewed,
                                            const std::vector<std::shared_ptr<engine::Group>>& hints) {
    // Both bounds matter: a hintViewed above the number of hints shows them all, and 0 shows none.
    // With 2 of 3 viewed, the first two start at 400 and 800 ms.
    for (size_t i = 0; i < hints.size() && static_cast<core::Number>(i) < hintViewed; ++i) {
        engine::TweenParams params = tween(K_HINT_FADE_MS, engine::easing::linear);
        params.delay = K_SLOT_STEP_MS * static_cast<int64_t>(i + 1);
        s_.transitions.fadeIn(SharedTransitionManager::K_SCENE_GAME, hints[i], params);
    }
}

void PlayGroundSceneAnimation::animateButtonJokers(const std::array<std::shared_ptr<engine::Group>, 4>& buttons) {
    for (size_t which = 0; which < buttons.size(); ++which) {
        const auto& button = buttons[which];
        const auto icon = button->child(ButtonJokersViewBuilder::K_ICON);
        // The icon's place is read once, before any nudge, and passed along, so repeated nudges
        // return to the same point and can't drift.
        const engine::Point rest{icon->x, icon->y};
        engine::TweenParams fade = tween(K_JOKER_FADE_MS, engine::easing::linear);
        fade.onComplete = [this, which, rest](engine::DisplayObject& object) {
            auto self = std::static_pointer_cast<engine::Group>(object.shared_from_this());
            s_.animations.performAnimation(
                shell::AnimationProvider::K_BUBBLES,
                {.displayObject = self, .time = K_JOKER_BUBBLE_MS, .lifeline = s_.lifeline},
                [this, weak = std::weak_ptr<engine::Group>(self), which, rest] {
                    // Repeats from the end of the bubbles on. One nudge lasts 300 + 300 + 300 +
                    // 500 = 1400 ms, so it is over before the next begins; keep that sum below the
                    // interval.
                    s_.timers.performWithDelay(
                        SharedTimerManager::K_SCENE_GAME, K_JOKER_NUDGE_EVERY_MS,
                        [this, weak, which, rest](const engine::TimerEvent&) {
                            if (auto target = weak.lock()) nudge(target, which, rest);
                        },
                        -1, s_.lifeline);
                });
        };
        s_.transitions.fadeIn(SharedTransitionManager::K_SCENE_GAME, button, fade);
    }
}

void PlayGroundSceneAnimation::nudge(const std::shared_ptr<engine::Group>& button, size_t which, engine::Point rest) {
    const auto icon = button->child(ButtonJokersViewBuilder::K_ICON);
    // Built back to front: each step starts the next when it ends.
    Completion next;
    // On the first pass next is still empty, so the last step, 3, starts nothing after it.
    for (int step = 3; step >= 0; --step) {
        engine::TweenParams params = tween(K_NUDGE_TIMES[step]);
        if (which == 0) {
            params.rotation = K_HINT_ROTATIONS[step];
        } else {
            // Steps 0 and 2 go out, 1 and 3 come back: button 2 visits y - 2, y, y - 2, y.
            const bool out = step % 2 == 0;
            params.x = rest.x + (out ? K_NUDGE_OFFSETS[which].x : 0);
            params.y = rest.y + (out ? K_NUDGE_OFFSETS[which].y : 0);
        }
        params.onComplete = next;
        // Copies params with the following step already inside its onComplete, so after the loop
        // next is step 0 and carries the whole chain.
        next = [this, params](engine::DisplayObject& object) {
            s_.transitions.to(SharedTransitionManager::K_SCENE_GAME, object.shared_from_this(), params);
        };
    }
    next(*icon);
}

void PlayGroundSceneAnimation::animateButtonUpAndBasket(const Object& toggle) {
    std::weak_ptr<engine::DisplayObject> weak = toggle;
    s_.timers.performWithDelay(
        SharedTimerManager::K_SCENE_GAME, K_TOGGLE_WIGGLE_EVERY_MS,
        [this, weak](const engine::TimerEvent&) {
            if (auto target = weak.lock()) wiggle(target);
        },
        -1, s_.lifeline);
}

void PlayGroundSceneAnimation::wiggle(const Object& toggle) {
    // The steps chain themselves (2, -4, 2, -4, ...) until the end of the wiggle stops the
    // running one and puts the toggle straight.
    struct Wiggle {
        engine::TweenHandle step;
        bool over = false;
    };
    auto state = std::make_shared<Wiggle>();
    // The step function must reach itself to go on, but holds itself only weakly, since a strong
    // pointer would form a cycle that is never freed.
    auto stepTo = std::make_shared<std::function<void(engine::DisplayObject&, double)>>();
    *stepTo = [this, state, weakStep = std::weak_ptr(stepTo)](engine::DisplayObject& object, double angle) {
        if (state->over) return;
        engine::TweenParams params = tween(K_WIGGLE_STEP_MS, engine::easing::inOutExpo);
        params.rotation = angle;
        params.onComplete = [weakStep, angle](engine::DisplayObject& target) {
            if (auto again = weakStep.lock()) (*again)(target, angle > 0 ? -4 : 2);
        };
        // Only the running step's handle is kept, each one replacing the last, so the end of the
        // wiggle has a single tween to cancel.
        state->step = s_.plainTransitions.to(object.shared_from_this(), params);
    };
    (*stepTo)(*toggle, 2);
    std::weak_ptr<engine::DisplayObject> weak = toggle;
    s_.plainTimers.performWithDelay(
        K_WIGGLE_LENGTH_MS,
        [this, state, stepTo, weak](const engine::TimerEvent&) {
            // Set before the cancel, so that a completion arriving from then on can't start
            // another step.
            state->over = true;
            s_.plainTransitions.cancel(state->step);
            if (auto target = weak.lock()) target->rotation = 0;
        },
        1, s_.lifeline);
}

void PlayGroundSceneAnimation::animateCategoryScoreWordGuessedFadeIn(const Object& back, const Object& coins,
                                                                     const Object& header, const Object& banner) {
    for (const auto& object : {back, coins, header})
        s_.transitions.fadeIn(SharedTransitionManager::K_SCENE_GAME, object,
                              tween(K_HEADER_FADE_MS, engine::easing::linear));
    // The banner is not in the loop above, because this call raises its alpha together with its
    // position.
    animateCategoryWhenStartUp(banner, K_BANNER_TIME_MS);
}

void PlayGroundSceneAnimation::animateCategoryWhenStartUp(const Object& object, int64_t time) {
    // The current y is taken as the resting place, so the object must be at rest: called again
    // during the rise, it would settle too low.
    const double y = object->y;
    object->y = y + K_BANNER_DROP;
    // time must be above 600 ms to leave the rise any length.
    engine::TweenParams params = tween(time - K_BANNER_SHORTER_MS);
    params.delay = K_BANNER_DELAY_MS;
    params.y = y;
    params.alpha = 1;
    s_.transitions.to(SharedTransitionManager::K_SCENE_GAME, object, params);
}

void PlayGroundSceneAnimation::animationReloadWord(const Blocks& blocks, Done done) {
    // An empty list runs done at once. Otherwise each block gets a copy of fallen, and the copies
    // share one count.
    auto fallen = countdown(blocks.size(), std::move(done));
    for (const auto& block : blocks)
        s_.animations.performAnimation(shell::AnimationProvider::K_UP_AND_FALLDOWN,
                                       {.displayObject = block, .lifeline = s_.lifeline}, fallen);
}

}  // namespace play
