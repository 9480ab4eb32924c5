/*
 * Assembles a counter from a backdrop, a scaled picture and a number. The backdrop comes first,
 * since the picture is placed from its width and vertical position, and the number in turn from
 * the picture.
 */
#include "game/play/ChanceViewBuilder.h"

#include "game/menus/PlayerCreditViewBuilder.h"
#include "game/play/StringFormatForNumber.h"
#include "game/shell/FontUtils.h"
#include "game/shell/PictureUtils.h"

namespace play {

namespace {

constexpr double K_CLOVER_SIZE = 46;
constexpr double K_CLOVER_SCALE = 0.6;
constexpr double K_CLOVER_INSET = 0.23;  // of the backdrop's width, from its right edge
constexpr double K_TEXT_OFFSET = 2.4;    // the number ends the clover's width / 2.4 left of it

}  // namespace

std::shared_ptr<ChanceView> ChanceViewBuilder::buildView(const core::ChanceModel& model) const {
    const engine::Display& display = kit_.display;
    const double width = display.contentWidth();
    auto view = ChanceView::create();

    view->bg = view->insert(menus::newCounterBackdrop(display, width, display.contentHeight() * 0.07));
    const auto& bg = *view->bg;

    view->image = view->insert(shell::PictureUtils::newPicture(display, K_CLOVER_PICTURE, K_CLOVER_SIZE, K_CLOVER_SIZE));
    auto& clover = *view->image;
    clover.xScale = clover.yScale = K_CLOVER_SCALE;
    // A backdrop 100 wide puts the clover's centre 23 in from the screen's right edge.
    clover.x = width - bg.width * K_CLOVER_INSET;
    clover.y = bg.y;

    view->move = view->insert(display.newText(
        {.text = StringFormatForNumber::stringFitFormat(StringFormatForNumber::K_TYPE_LUCK, model.move),
         .font = shell::FontUtils::gameFont_light,
         .fontSize = fontSizeFor(model.move)}));
    auto& number = *view->move;
    // Anchored at its right end, so a longer number grows to the left, away from the clover.
    number.anchorX = 1;
    // 46 * 0.6 / 2.4 = 11.5 to the left of the clover's centre.
    number.x = clover.x - K_CLOVER_SIZE * K_CLOVER_SCALE / K_TEXT_OFFSET;
    number.y = bg.y;
    number.fill = kit_.color(shell::ThemeManager::K_CLOVER_GREEN);
    return view;
}

}  // namespace play
