#pragma once
// The tutorial's two timed animations: a picture, or each joker button of the joker bar, swells
// and settles (the bubbles) 200 ms after its step has shown it. The delays are filed under
// K_SCENE_TUTORIAL, so that hiding the tutorial stops the ones not yet due.
#include "engine/core/Lifeline.h"
#include "engine/display/Group.h"
#include "game/shell/AnimationProvider.h"
#include "game/shell/SharedTimerManager.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace play {

class TutorialSceneAnimation {
public:
    static constexpr int64_t K_DELAY = 200;
    static constexpr int64_t K_BUBBLE_TIME = 1000;

    TutorialSceneAnimation(shell::SharedTimerManager& timers, shell::AnimationProvider& animations,
                           engine::LifelineRef lifeline)
        : timers_(timers), animations_(animations), lifeline_(std::move(lifeline)) {}

    // The bubbles on the object, then the completion when given.
    void performBubble(const std::shared_ptr<engine::DisplayObject>& object, std::function<void()> completion = {});

    // The bubbles on every child of the joker bar but the first, its white strip.
    void animateGroupJokers(const std::shared_ptr<engine::Group>& jokers);

private:
    void bubble(const std::shared_ptr<engine::DisplayObject>& object, std::function<void()> completion);

    shell::SharedTimerManager& timers_;
    shell::AnimationProvider& animations_;
    engine::LifelineRef lifeline_;
};

}  // namespace play
