/*
 * Starts the bubbles on a picture, or on the buttons of the joker bar, after a short delay; both
 * public methods set a one-shot timer whose callback ends in bubble().
 */
#include "game/play/TutorialSceneAnimation.h"

namespace play {

void TutorialSceneAnimation::bubble(const std::shared_ptr<engine::DisplayObject>& object,
                                    std::function<void()> completion) {
    animations_.performAnimation(shell::AnimationProvider::K_BUBBLES,
                                 {.displayObject = object, .time = K_BUBBLE_TIME, .lifeline = lifeline_},
                                 std::move(completion));
}

void TutorialSceneAnimation::performBubble(const std::shared_ptr<engine::DisplayObject>& object,
                                           std::function<void()> completion) {
    // A weak pointer keeps the delay from holding on to a picture the scene has dropped. If the
    // object is gone when the timer fires, neither the bubbles nor the completion run.
    std::weak_ptr<engine::DisplayObject> weak = object;
    timers_.performWithDelay(shell::SharedTimerManager::K_SCENE_TUTORIAL, K_DELAY,
                             [this, weak, completion](const engine::TimerEvent&) {
                                 if (auto target = weak.lock()) bubble(target, completion);
                             },
                             1, lifeline_);
}

void TutorialSceneAnimation::animateGroupJokers(const std::shared_ptr<engine::Group>& jokers) {
    std::weak_ptr<engine::Group> weak = jokers;
    timers_.performWithDelay(shell::SharedTimerManager::K_SCENE_TUTORIAL, K_DELAY,
                             [this, weak](const engine::TimerEvent&) {
                                 auto bar = weak.lock();
                                 if (!bar) return;
                                 // The children are read when the timer fires, not when it is set.
                                 // Starting at 1 leaves the strip still, and a bar holding only
                                 // the strip does nothing.
                                 for (size_t i = 1; i < bar->numChildren(); ++i) bubble(bar->child(i), {});
                             },
                             1, lifeline_);
}

}  // namespace play
