/*
 * Builds a card for each accepted call, hands its group to the pop-up host and drives it through
 * timed steps. showPopUp lays the parts out at their resting places and arms the buttons; the
 * callback passed to the host leads to rise, and the first tap leads through the bubble to
 * slideOut. These steps share one Card by shared pointer, so a later pop-up may overwrite the
 * public part fields while an earlier one is still finishing. Timers, animations and transitions
 * carry lifeline_ because their callbacks capture this.
 */
#include "game/menus/CardPopUp.h"

#include "game/shell/FontUtils.h"
#include "game/shell/SceneNames.h"
#include "game/menus/PopUpScene.h"

namespace menus {

namespace {

constexpr int64_t kRiseDelay = 400;
constexpr int64_t kShadeTime = 100;
constexpr int64_t kMoveTime = 400;
constexpr int64_t kSlideOutDelay = 400;
// Counted from the same moment as kSlideOutDelay, not after it: the card starts moving at 400 ms
// and moves for kMoveTime, 400 ms, so it has just left when the overlay hides at 800.
constexpr int64_t kHideDelay = 800;
constexpr int64_t kShadeOutTime = 500;
constexpr double kShadeAlpha = 0.5;
constexpr double kButtonMargin = 6;

}  // namespace

void CardPopUp::showPopUp(const std::string& titleText, const std::string& text, PopUpAction onOk,
                          PopUpAction onCancel) {
    // Tested before anything is built, so the public fields keep pointing at the parts of the
    // pop-up on show.
    if (isOverlay_) return;
    const engine::Display& d = s_.display;
    const double boxWidth = style_.boxWidthShare * d.contentWidth(), boxHeight = 0.2 * d.contentHeight();
    const double buttonHeight = PopUpParts::buttonHeight(d), buttonWidth = PopUpParts::buttonWidth(d);
    auto card = std::make_shared<Card>();
    card->group = d.newGroup();

    mainBackground = card->group->insert(PopUpParts::makeScreenCover(s_, shell::ThemeManager::K_GAME_PLAYGROUN_LOWER_BORDER, 0));
    background = card->group->insert(d.newRoundedRect(boxWidth, boxHeight, 0.02 * d.contentHeight()));
    background->fill = s_.theme.getColor(shell::ThemeManager::K_GAME_PLAYGROUN_WHITE);
    background->stroke = s_.theme.getColor(shell::ThemeManager::K_GAME_PLAYGROUN_LOWER_BORDER).withAlpha(0.15f);
    background->strokeWidth = 2;
    title = card->group->insert(d.newText({.text = titleText, .font = shell::FontUtils::gameFont_bold, .fontSize = 13,
                                           .width = boxWidth - 10, .height = 20, .align = engine::TextAlign::center}));
    title->fill = s_.theme.getColor(style_.titleColorKey);
    title->y = -boxHeight / 2 + 20;
    // The buttons stand on the box's lower edge and the text is centred in the room between
    // them and the title, so that a text of two lines never runs into the buttons.
    const double buttonY = boxHeight / 2 - buttonHeight / 2 - kButtonMargin;
    // Places are measured from the box's centre. With a content height of 500 and buttons 20 high,
    // the box is 100 high: the title stands at -30 and ends at -20, the buttons stand at 34 and
    // begin at 24, and the text is centred at 2.
    const double titleBottom = title->y + 10, buttonTop = buttonY - buttonHeight / 2;
    description = card->group->insert(d.newText({.text = text, .font = shell::FontUtils::gameFont_light, .fontSize = 12,
                                                 .width = boxWidth - 10, .align = engine::TextAlign::center}));
    description->fill = s_.theme.getColor(shell::ThemeManager::K_GAME_PLAYGROUN_BLACK);
    description->y = (titleBottom + buttonTop) / 2;

    rightButton = card->group->insert(makeButton(style_.right));
    rightButton->y = buttonY;
    // Cleared because the field may still hold an earlier pop-up's button, and the tests below go
    // by it.
    leftButton = nullptr;
    if (style_.left) {
        leftButton = card->group->insert(makeButton(*style_.left));
        leftButton->y = buttonY;
        // Two buttons stand 4/3 of a button's width apart, which leaves a third between them: at a
        // width of 90 they are at -60 and 60, with a gap of 30.
        leftButton->x = -buttonWidth / 1.5;
        rightButton->x = buttonWidth / 1.5;
    }
    // The shade stays out of the moving parts, since it fades in place while they travel.
    card->shade = mainBackground;
    card->boxHeight = boxHeight;
    card->moving = {background, title, description, rightButton};
    if (leftButton) card->moving.push_back(leftButton);

    arm(card, rightButton, style_.right, std::move(onOk));
    if (leftButton) arm(card, leftButton, *style_.left, std::move(onCancel));
    s_.scenes.showOverlay(shell::SceneNames::K_POP_UP,
                          {.isModal = true, .params = PopUpHostParams{card->group, [this, card] { rise(card); }}});
}

std::shared_ptr<engine::Group> CardPopUp::makeButton(const ButtonStyle& style) {
    auto button = PopUpParts::makeButton(s_, {style.colorKey, style.borderKey, PopUpParts::text(s_, style.labelKey)});
    button->name = style.name;
    return button;
}

// Both buttons of a card share its answered flag, so the first tap on either one settles the
// answer and the other button is then ignored.
void CardPopUp::arm(const std::shared_ptr<Card>& card, const std::shared_ptr<engine::Group>& button,
                    const ButtonStyle& style, PopUpAction action) {
    std::weak_ptr<engine::Group> weakButton = button;
    s_.securedListeners.applySecuredListener(button, "tap", false, [this, card, weakButton, style, action](const engine::TapEvent&) {
        auto tapped = weakButton.lock();
        if (!tapped || card->answered) return;
        // Set before the bubble starts, so that a tap during the animation already finds the card
        // answered.
        card->answered = true;
        if (style.event) s_.analytics.logEvent(style.event);
        if (style_.playsSound) s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
        // The action runs whatever became of the button's parts meanwhile.
        auto answer = [this, weakButton, action] {
            if (auto b = weakButton.lock()) s_.securedListeners.unlockManually(b);
            if (action) action();
        };
        s_.animations.performAnimation(
            shell::AnimationProvider::K_BUBBLES,
            {.displayObject = tapped, .time = style_.bubbleTime, .lifeline = lifeline_.ref()},
            [this, card, answer] {
                if (style_.actionBeforeSlideOut) {
                    answer();
                    // The empty function keeps the answer from being given a second time after the
                    // hide.
                    slideOut(card, {});
                } else {
                    slideOut(card, answer);
                }
            });
    });
}

// Sets y, easing, time and lifeline itself, so whatever a caller puts into those fields is
// overwritten. The outBack easing runs a little past the target before it settles there.
void CardPopUp::moveTo(const std::shared_ptr<engine::DisplayObject>& part, double y, engine::TweenParams params) {
    params.y = y;
    params.easing = engine::easing::outBack;
    params.time = kMoveTime;
    params.lifeline = lifeline_.ref();
    s_.transitions.to(style_.transitionKey, part, std::move(params));
}

// Notes each part's resting y before dropping it below the screen, so the layout made in showPopUp
// becomes the target of the move. The parts start up when the shade's fade completes, about 400 +
// 100 ms after this call.
void CardPopUp::rise(const std::shared_ptr<Card>& card) {
    const double below = s_.display.contentHeight() + card->boxHeight;
    std::vector<double> places;
    for (const auto& part : card->moving) {
        places.push_back(part->y);
        part->y = below;
    }
    s_.timers.performWithDelay(style_.timerKey, kRiseDelay, [this, card, places](const engine::TimerEvent&) {
        engine::TweenParams fade;
        fade.alpha = kShadeAlpha;
        fade.time = kShadeTime;
        fade.lifeline = lifeline_.ref();
        fade.onComplete = [this, card, places](engine::DisplayObject&) {
            // places[i] belongs to moving[i], so the list of moving parts must not change once the
            // card has been handed to the host.
            for (size_t i = 0; i < card->moving.size(); ++i) moveTo(card->moving[i], places[i], {});
        };
        s_.transitions.to(style_.transitionKey, card->shade, std::move(fade));
    }, 1, lifeline_.ref());
}

void CardPopUp::slideOut(const std::shared_ptr<Card>& card, std::function<void()> afterHide) {
    std::vector<double> targets;
    // Each part goes up by a whole content height from where it stands at this call: at a height
    // of 500, a button at 34 is sent to -466.
    for (const auto& part : card->moving) targets.push_back(part->y - s_.display.contentHeight());
    s_.timers.performWithDelay(style_.timerKey, kSlideOutDelay, [this, card, targets](const engine::TimerEvent&) {
        engine::TweenParams fade;
        fade.alpha = 0;
        fade.time = kShadeOutTime;
        fade.lifeline = lifeline_.ref();
        s_.transitions.to(style_.transitionKey, card->shade, std::move(fade));
        for (size_t i = 0; i < card->moving.size(); ++i) moveTo(card->moving[i], targets[i], {});
    }, 1, lifeline_.ref());
    s_.timers.performWithDelay(style_.timerKey, kHideDelay, [this, card, afterHide](const engine::TimerEvent&) {
        // Hide only this pop-up: the back key may have closed it, and another overlay may show now.
        if (!card->group->isDestroyed()) s_.scenes.hideOverlay();
        // Outside the test above, so a card that is already destroyed still delivers its answer.
        if (afterHide) afterHide();
    }, 1, lifeline_.ref());
}

}  // namespace menus
