/*
 * Builds a one-button notice and hands it to the overlay scene as a finished group plus a callback
 * that starts its entrance. The box and the button begin transparent; the callback has rise()
 * bring each in with its own delay. A tap on OK plays the bubble animation first, and its
 * completion runs the action and then hides the overlay. Timers, tweens and the bubble are tied to
 * the lifeline, while weak pointers and isDestroyed() tell whether the parts still exist.
 */
#include "game/menus/WarningRemovePopUp.h"

#include "game/menus/PopUpScene.h"
#include "game/shell/FontUtils.h"
#include "game/shell/SceneNames.h"

namespace menus {

namespace {

constexpr shell::TimerKey kTimerKey = shell::TimerKey::K_SCENE_GAME;
constexpr shell::TransitionKey kTransitionKey = shell::TransitionKey::K_SCENE_GAME;

}  // namespace

void WarningRemovePopUp::showPopUp(const std::string&, const std::string&, PopUpAction onOk, PopUpAction) {
    // The flag is a reference, so it is read as it stands at the call. Returning here drops onOk
    // and leaves the public parts pointing at the earlier notice.
    if (isOverlay_) return;
    using shell::ThemeManager;
    const engine::Display& d = s_.display;
    const double boxWidth = 0.5 * d.contentWidth(), boxHeight = 0.15 * d.contentHeight();
    auto group = d.newGroup();
    background = group->insert(PopUpParts::makeScreenCover(s_, ThemeManager::K_GAME_PLAYGROUN_WHITE, 1));
    background->fill = background->fill.withAlpha(0.8f);

    messageBox = group->insert(d.newGroup());
    messageBox->alpha = 0;
    auto box = messageBox->insert(d.newRect(boxWidth, boxHeight));
    box->name = "backgroundMessage";
    box->fill = s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUN_WHITE);
    auto top = messageBox->insert(d.newRect(boxWidth, 4));
    top->name = "borderTop";
    // Each border sits outside the box, moved out by half its own thickness. With a box 72 high
    // this 4-high strip is centred at -38 and ends at the box's edge, -36.
    top->y = -boxHeight / 2 - 2;
    top->fill = s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUN_WHITE_BORDER).withAlpha(0.1f);
    auto bottom = messageBox->insert(d.newRect(boxWidth, 2));
    bottom->name = "borderBottom";
    bottom->y = boxHeight / 2 + 1;
    bottom->fill = s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUN_CATEGORY_LOWER);
    auto message = messageBox->insert(d.newText({.text = K_MESSAGE, .font = shell::FontUtils::gameFont_light,
                                                 .fontSize = 15, .width = 0.75 * boxWidth,
                                                 .align = engine::TextAlign::center}));
    message->name = "description";
    message->fill = s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUN_BLACK);

    buttonOk = group->insert(PopUpParts::makeButton(
        s_, {ThemeManager::K_GAME_PLAYGROUN_GREEN, ThemeManager::K_GAME_PLAYGROUN_GREEN_BORDER, K_OK, 12, 3, 2}));
    buttonOk->name = "buttonOk";
    buttonOk->alpha = 0;
    // One and a half button heights below the box's lower edge. With a box 72 high and a button 40
    // high, that is 36 + 60 = 96, leaving a gap of 40 above the button.
    const double buttonPlace = boxHeight / 2 + 1.5 * PopUpParts::buttonHeight(d);
    buttonOk->y = buttonPlace;

    // Shared through a pointer because the listener holds its captures as constants, yet must
    // record the first tap; later taps during the 500 ms bubble are then ignored.
    auto answered = std::make_shared<bool>(false);
    std::weak_ptr<engine::Group> weakButton = buttonOk;
    s_.securedListeners.applySecuredListener(buttonOk, "tap", false, [this, weakButton, answered, onOk](const engine::TapEvent&) {
        auto tapped = weakButton.lock();
        if (!tapped || *answered) return;
        *answered = true;
        s_.animations.performAnimation(
            shell::AnimationProvider::K_BUBBLES, {.displayObject = tapped, .time = 500, .lifeline = lifeline_.ref()},
            [this, weakButton, onOk] {
                auto button = weakButton.lock();
                if (onOk) {
                    // The unlock comes before the action and only when there is one; the answered
                    // flag still stops this button from running it twice.
                    if (button) s_.securedListeners.unlockManually(button);
                    onOk();
                }
                // Hide only this notice: the back key may have closed it meanwhile.
                if (button && !button->isDestroyed())
                    s_.scenes.hideOverlay({.effect = engine::SceneEffect::fade, .time = 500});
            });
    });

    // The callback gets its own pointers, because a later showPopUp() overwrites the fields and
    // the wrong notice's parts would rise.
    const auto box1 = messageBox, button1 = buttonOk;
    s_.scenes.showOverlay(shell::SceneNames::K_POP_UP,
                          {.isModal = true, .effect = engine::SceneEffect::fade, .time = 50,
                           .params = PopUpHostParams{group, [this, box1, button1, buttonPlace] {
                                                         rise(box1, 100, 0);
                                                         rise(button1, 400, buttonPlace);
                                                     }}});
}

// Waits, puts the part below the screen at 1.5 times its height, makes it visible and slides it to
// its place in 300 ms. With delays of 100 and 400 ms, the button starts just as the box arrives.
void WarningRemovePopUp::rise(const std::shared_ptr<engine::Group>& part, int64_t delay, double place) {
    std::weak_ptr<engine::Group> weak = part;
    s_.timers.performWithDelay(kTimerKey, delay, [this, weak, place](const engine::TimerEvent&) {
        auto target = weak.lock();
        if (!target || target->isDestroyed()) return;
        target->y = 1.5 * s_.display.contentHeight();
        target->alpha = 1;
        engine::TweenParams move;
        move.y = place;
        move.time = 300;
        move.lifeline = lifeline_.ref();
        s_.transitions.to(kTransitionKey, target, std::move(move));
    }, 1, lifeline_.ref());
}

}  // namespace menus
