/*
 * Builds the toggle of the short screens and moves the tray, jokers, toggle and covered hints
 * between a low and a raised position. Raising and lowering share one routine, which changes the
 * caller's homes, starts the tweens and flips the toggle's direction. That direction is the record
 * of where the controls stand, read by later calls. The homes shift by a relative amount, so
 * raising and lowering must alternate.
 */
#include "game/play/ShortScreenControls.h"

#include "game/core/AreaPositionType.h"
#include "game/core/BlockType.h"
#include "game/shell/PictureUtils.h"

namespace play {

namespace {

constexpr double K_CIRCLE_SIZE = 64;
constexpr double K_ARROW_WIDTH = 36;
constexpr double K_ARROW_HEIGHT = 24;
constexpr double K_SCALE = 0.5;
constexpr double K_ALPHA = 0.5;
constexpr size_t K_LEVEL_HOME = 6;  // the seventh home: the tray's second row

}  // namespace

// A null toggle counts as low controls, so the tray then gets the full 50 units on a short phone.
double ShortScreenControls::trayShift(const ButtonUpView* toggle) const {
    if (!isShortIphone()) return 0;
    return toggle && toggle->direction == "down" ? 0 : K_TRAY_SHIFT;
}

std::shared_ptr<ButtonUpView> ShortScreenControls::initButtonUp(const std::vector<engine::Point>& homes) const {
    auto toggle = ButtonUpView::create();
    toggle->name = "buttonUp";
    toggle->insert(shell::PictureUtils::newPicture(s_.display, K_CIRCLE_PICTURE, K_CIRCLE_SIZE, K_CIRCLE_SIZE));
    toggle->insert(shell::PictureUtils::newPicture(s_.display, K_ARROW_PICTURE, K_ARROW_WIDTH, K_ARROW_HEIGHT));
    toggle->xScale = toggle->yScale = K_SCALE;
    // The inset is half the scaled circle, which then touches the right edge: on a 320 wide area,
    // 320 - 64 * 0.5 / 2 = 304.
    toggle->x = s_.display.contentWidth() - K_CIRCLE_SIZE * K_SCALE / 2;
    // With fewer than seven homes the last one gives the height; with none the toggle keeps its
    // default y.
    if (!homes.empty()) toggle->y = homes[std::min(K_LEVEL_HOME, homes.size() - 1)].y;
    toggle->lowY = toggle->y;
    toggle->alpha = isShortIphone() ? K_ALPHA : 0;
    return toggle;
}

engine::TweenParams ShortScreenControls::tween() const {
    engine::TweenParams params;
    params.time = K_MOVE_MS;
    params.easing = engine::easing::outBack;
    params.lifeline = s_.lifeline;
    return params;
}

void ShortScreenControls::raiseControls(const Controls& controls, std::function<void()> turned) {
    move(controls, true, std::move(turned));
}

void ShortScreenControls::lowerControls(const Controls& controls, std::function<void()> turned) {
    move(controls, false, std::move(turned));
}

void ShortScreenControls::moveAllControlsDown(const Controls& controls) {
    // The direction test keeps low controls from being lowered again, which would push every home
    // a further 50 units down.
    if (isShortIphone() && controls.toggle && controls.toggle->direction == "down") lowerControls(controls);
}

void ShortScreenControls::move(const Controls& controls, bool raise, std::function<void()> turned) {
    using shell::SharedTransitionManager;
    const auto key = SharedTransitionManager::K_SCENE_GAME;

    // The hints of a two-row word's lower row lie under the raised tray.
    const auto& state = controls.state;
    const core::Number separator = state.separatorIndex.value_or(0), seen = state.hintViewed.value_or(0);
    if (separator != 0 && seen >= separator && controls.hints.size() > 4) {
        // Slots count from 1 and the vector from 0: with separator 5 and 7 hints seen, hints 5 to
        // 7 fade, at indexes 4 to 6. The second bound guards against a stored count larger than
        // the row of hints.
        for (core::Number i = separator; i <= seen && i <= static_cast<core::Number>(controls.hints.size()); ++i) {
            auto fade = tween();
            fade.easing = engine::easing::linear;
            const auto& hint = controls.hints[static_cast<size_t>(i - 1)];
            if (raise) s_.transitions.fadeOut(key, hint, fade);
            else s_.transitions.fadeIn(key, hint, fade);
        }
    }

    // Every home moves, also those of blocks in slots; only the blocks in the tray go along.
    const double dy = raise ? -K_TRAY_SHIFT : K_TRAY_SHIFT;
    // The caller's vector changes at once, before any flight ends, so a block sent home meanwhile
    // gets the new place.
    for (auto& home : controls.homes) home.y += dy;
    for (size_t i = 0; i < controls.blocks.size() && i < controls.homes.size(); ++i) {
        const auto& block = controls.blocks[i];
        if (block->areaPosition == core::AreaPositionType::K_TYPE_MAIN ||
            block->blockType == core::BlockType::K_TYPE_BLOCK_JOKER_REMOVE)
            continue;
        s_.animation.fly(block, controls.homes[i], K_MOVE_MS);
    }

    auto toggleMove = tween();
    // Measured from the stored low position, not the current y, so a move begun in mid-tween still
    // ends at the right height.
    toggleMove.y = controls.toggle->lowY - (raise ? K_TOGGLE_SHIFT : 0);
    s_.transitions.moveTo(key, controls.toggle, toggleMove);
    auto jokersMove = tween();
    jokersMove.y = raise ? 0 : jokerShift();
    s_.transitions.moveTo(key, controls.jokers, jokersMove);

    auto turn = tween();
    turn.rotation = raise ? 180 : 0;
    turn.onComplete = [turned = std::move(turned)](engine::DisplayObject&) {
        if (turned) turned();
    };
    s_.transitions.to(key, controls.toggle->child(ButtonUpView::K_ARROW), turn);
    // Flipped when the move starts, not when it ends, so a tray built during the 300 ms already
    // gets the shift of the new position.
    controls.toggle->direction = raise ? "down" : "up";
}

}  // namespace play
