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

std::shared_ptr<PlayerCreditView> PlayerCreditViewBuilder::buildView(const core::PlayerCreditModel& model) const {
    const double width = display_.contentWidth();
    const double height = display_.contentHeight();
    auto view = PlayerCreditView::create();

    // Its top-right corner at 99% of the width and 1.3% of the height.
    view->background = view->insert(display_.newRect(width * 0.2, height * 0.05));
    auto& bg = *view->background;
    bg.x = width * 0.99 - bg.width / 2;
    bg.y = height * 0.013 + bg.height / 2;
    bg.alpha = 0;

    view->scoreText = view->insert(display_.newText(
        {.text = std::to_string(model.score), .font = shell::FontUtils::gameFont_light, .fontSize = K_TEXT_SIZE}));
    view->scoreImage = view->insert(
        shell::PictureUtils::newPicture(display_, K_COIN_PICTURE, K_COIN_SIZE, K_COIN_SIZE));

    auto& coin = *view->scoreImage;
    coin.x = bg.x + bg.width / 2 - K_COIN_SIZE / 2;
    coin.y = bg.y;
    auto& number = *view->scoreText;
    number.anchorX = 1;
    number.x = coin.x - K_COIN_SIZE / 2 - K_TEXT_GAP;
    number.y = bg.y;
    number.fill = theme_.getColor(shell::ThemeManager::K_GAME_PLAYGROUN_POINTS);
    return view;
}

}  // namespace menus
