#pragma once
// The play screen's animations: blocks flying into a slot or home after a move, the lock mark
// of a block the show joker placed, the entry of the tray, the slots, the hints, the joker
// buttons and the header, the buttons' periodic nudges and the toggle's wiggle, and the exit
// of a word's blocks. Where a block goes is decided before (core::PlayMoves); these only
// follow, and nothing waits for them.
//
// Every timer and tween is filed under the play screen's key and tied to its lifeline, so
// that leaving the screen stops them; the toggle's wiggle steps are plain engine ones.
#include "engine/animation/Transitions.h"
#include "engine/core/Geometry.h"
#include "engine/core/Lifeline.h"
#include "engine/time/Timers.h"
#include "game/core/RecordJson.h"
#include "game/play/DocksViewBuilder.h"
#include "game/play/LettersBlocksViewBuilder.h"
#include "game/shell/AnimationProvider.h"
#include "game/shell/SharedTimerManager.h"
#include "game/shell/SharedTransitionManager.h"
#include "game/shell/SoundDispatcher.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace play {

class PlayGroundSceneAnimation {
public:
    using Done = std::function<void()>;
    using Blocks = std::vector<std::shared_ptr<TrayBlockView>>;
    using Docks = std::vector<std::shared_ptr<DockView>>;
    using Homes = std::vector<engine::Point>;
    using Object = std::shared_ptr<engine::DisplayObject>;

    // Flights of a block.
    static constexpr int64_t K_TO_SLOT_MS = 400;
    static constexpr int64_t K_TO_HOME_MS = 500;
    static constexpr float K_LOWER_EDGE_IN_TRAY = 0.1f;
    // Entries: block i rises in 500 + 100 i ms; slot i and hint i start at 400 i ms.
    static constexpr int64_t K_RISE_MS = 500;
    static constexpr int64_t K_RISE_STEP_MS = 100;
    static constexpr double K_BELOW_SCREEN = 100;
    static constexpr int64_t K_SLOT_STEP_MS = 400;
    static constexpr int64_t K_HINT_FADE_MS = 350;
    static constexpr int64_t K_HEADER_FADE_MS = 500;
    static constexpr int64_t K_BANNER_TIME_MS = 1000;
    static constexpr int64_t K_JOKER_NUDGE_EVERY_MS = 3000;
    static constexpr int64_t K_TOGGLE_WIGGLE_EVERY_MS = 10000;

    struct Services {
        shell::SharedTimerManager& timers;
        shell::SharedTransitionManager& transitions;
        engine::Timers& plainTimers;            // the toggle's wiggle steps
        engine::Transitions& plainTransitions;  // the same, and stopping a block's flight
        shell::AnimationProvider& animations;
        shell::SoundDispatcher& sound;
        double contentHeight;
        engine::LifelineRef lifeline;  // the play screen's
    };

    explicit PlayGroundSceneAnimation(Services services) : s_(services) {}

    // The block's box (x and y give its centre, its size its own) holds the slot's centre,
    // edges included.
    static bool isBlockOverTheDock(const TrayBlockView& block, const DockView& dock);
    static bool isTheBlockInTheBlockArea(const TrayBlockView& block);
    // The numbers of the slots under the block, in slot order.
    static std::vector<int> slotsUnder(const TrayBlockView& block, const Docks& docks);

    // A block that has gone into a slot: its lower edge hidden, the lock mark when the show
    // joker put it there, and a 400 ms flight onto the slot.
    void moveBlockToDockArea(const std::shared_ptr<TrayBlockView>& block, const DockView& dock, bool locked);
    // A block sent home: its faint lower edge back, and a 500 ms flight home.
    void moveBlockToOriginalPlace(const std::shared_ptr<TrayBlockView>& block, engine::Point home);
    // A block the remove joker threw out rises and falls off the screen after delay ms.
    void throwOut(const std::shared_ptr<TrayBlockView>& block, int64_t delay);
    // Ends the block's flight where it is, so that a finger can take it.
    void stopMoving(const TrayBlockView& block);
    // A flight to a place in time ms (out-back), replacing the block's flight under way.
    void fly(const std::shared_ptr<TrayBlockView>& block, engine::Point to, int64_t time);

    // 400 ms after the call, with its sound: the four corner dots pop up and settle.
    void animateLockBlock(const std::shared_ptr<TrayBlockView>& block);

    // Every block made opaque; those in no slot start below the screen and all but the thrown
    // out rise home, block i in 500 + 100 i ms. done when the last has landed.
    void animateBlockLetters(const Blocks& blocks, const Homes& homes, Done done = {});
    // Slot i pops in at 400 i ms (to 1.2, then 1); done when the last has settled.
    void animateDocks(const Docks& docks, Done done = {});
    // Hints 1 to hintViewed fade in, hint i at 400 i ms.
    void animateHints(core::Number hintViewed, const std::vector<std::shared_ptr<engine::Group>>& hints);
    // Hint, remove, show, skip: fade in, bubble, then an icon nudge every 3000 ms.
    void animateButtonJokers(const std::array<std::shared_ptr<engine::Group>, 4>& buttons);
    // A short wiggle of the toggle every 10000 ms.
    void animateButtonUpAndBasket(const Object& toggle);
    void animateCategoryScoreWordGuessedFadeIn(const Object& back, const Object& coins, const Object& header,
                                               const Object& banner);
    // 15 units low at once; 500 ms later back up and opaque in time - 600 ms.
    void animateCategoryWhenStartUp(const Object& object, int64_t time);
    // Every block rises and falls off the screen; done when the last has fallen.
    void animationReloadWord(const Blocks& blocks, Done done);

private:
    void nudge(const std::shared_ptr<engine::Group>& button, size_t which, engine::Point rest);
    void wiggle(const Object& toggle);
    engine::TweenParams tween(int64_t time, engine::Easing easing = engine::easing::outBack) const;

    Services s_;
    // The last flight of each block, to stop it when a finger takes the block.
    std::map<std::weak_ptr<const engine::DisplayObject>, engine::TweenHandle, std::owner_less<>> flights_;
};

}  // namespace play
