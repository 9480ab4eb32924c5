/*
 * Builds the corner counter that shows the player's points beside a coin. An invisible rectangle
 * is placed first, and the coin and the number are then positioned from its edges, so moving the
 * rectangle moves both. The score is written once, from the model passed in.
 */
#include "game/menus/PlayerCreditViewBuilder.h"

#include "game/shell/FontUtils.h"
#include "game/shell/PictureUtils.h"

#include <string>

namespace menus {

namespace {

constexpr double K_COIN_SIZE = 24;
constexpr double K_TEXT_SIZE = 20;
constexpr double K_TEXT_GAP = 2;  // between the number and the coin

}  // namespace

std::shared_ptr<engine::Rect> newCounterBackdrop(const engine::Display& display, double right, double top) {
    auto backdrop = display.newRect(display.contentWidth() * 0.2, display.contentHeight() * 0.05);
    // Positions are centres, so half the width is taken off the right edge: on a content width of
    // 320, right is 316.8, the width 64 and x 284.8.
    backdrop->x = right - backdrop->width / 2;
    backdrop->y = top + backdrop->height / 2;
    backdrop->alpha = 0;
    return backdrop;
}

std::shared_ptr<PlayerCreditView> PlayerCreditViewBuilder::buildView(const core::PlayerCreditModel& model) const {
    auto view = PlayerCreditView::create();
    view->background = view->insert(
        newCounterBackdrop(display_, display_.contentWidth() * 0.99, display_.contentHeight() * 0.013));
    const auto& bg = *view->background;

    view->scoreText = view->insert(display_.newText(
        {.text = std::to_string(model.score), .font = shell::FontUtils::gameFont_light, .fontSize = K_TEXT_SIZE}));
    view->scoreImage = view->insert(
        shell::PictureUtils::newPicture(display_, K_COIN_PICTURE, K_COIN_SIZE, K_COIN_SIZE));

    auto& coin = *view->scoreImage;
    coin.x = bg.x + bg.width / 2 - K_COIN_SIZE / 2;
    coin.y = bg.y;
    auto& number = *view->scoreText;
    number.anchorX = 1;
    // The number is anchored at its right end, so a longer score grows to the left and never runs
    // under the coin.
    number.x = coin.x - K_COIN_SIZE / 2 - K_TEXT_GAP;
    number.y = bg.y;
    number.fill = theme_.getColor(shell::ThemeManager::K_GAME_PLAYGROUN_POINTS);
    return view;
}

}  // namespace menus
