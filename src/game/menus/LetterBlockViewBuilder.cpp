/*
 * Builds a letter block from display objects, sized from its measured text. The work is done in
 * two passes: the tile first, then the corner marks, which are placed from the body that the tile
 * pass inserted. Positions count from the body's centre, and the order of the insert calls fixes
 * the child order that the view's accessors rely on.
 */
#include "game/menus/LetterBlockViewBuilder.h"

#include "game/core/BlockColorType.h"
#include "game/core/BlockType.h"
#include "game/shell/PictureUtils.h"

namespace menus {

namespace {

constexpr double K_UPPER_EDGE_HEIGHT = 1;
constexpr double K_LOWER_EDGE_HEIGHT = 2;
constexpr double K_DOT_SIZE = 8;
constexpr double K_DOT_SCALE = 0.5;
constexpr double K_DOT_INSET = 5;  // from each corner of the body to a mark's centre

}  // namespace

// A block without a colour compares unequal to the light grey number, so its letters are white.
engine::Color LetterBlockViewBuilder::letterColorFor(std::optional<int> blockColor) {
    return blockColor == core::BlockColorType::K_TYPE_LIGHT_GREY ? K_LETTER_COLOR_ON_LIGHT_GREY : K_LETTER_COLOR;
}

std::shared_ptr<LetterBlockView> LetterBlockViewBuilder::initLetterBlock(const LetterBlockParams& params) const {
    auto view = LetterBlockView::create();
    drawLetterBlock(*view, params);
    return view;
}

void LetterBlockViewBuilder::drawLetterBlock(LetterBlockView& view, const LetterBlockParams& params) const {
    // The view must come in empty: body() reads child 0, which is the tile's body only if drawTile
    // makes the first insert.
    drawTile(view, params);
    drawCornerMarks(view, *view.body(), params.blockType);
}

void LetterBlockViewBuilder::drawTile(engine::Group& view, const LetterBlockParams& params, double textShift) const {
    auto text = display_.newText({.text = params.text, .font = params.font, .fontSize = params.fontSize});
    // The text is measured before it is inserted, because the body goes in first: letters 20 wide
    // with a padding of 7 give a body 34 wide.
    const double width = text->width() + 2 * params.paddingWidth;
    const double height = text->height() + 2 * params.paddingHeight;

    auto body = view.insert(display_.newRect(width, height));
    if (auto color = colors_.initBodyColor(params.blockColor)) body->fill = *color;

    text->x = textShift;
    text->fill = letterColorFor(params.blockColor);
    view.insert(text);

    auto upper = view.insert(display_.newRect(width, K_UPPER_EDGE_HEIGHT));
    // The edges lie outside the body. With a height of 40 this one is centred at -20.5 and covers
    // -21 to -20; the lower one is centred at 21 and covers 20 to 22.
    upper->y = -height / 2 - K_UPPER_EDGE_HEIGHT / 2;
    if (auto color = colors_.initUpperBorderColor(params.blockColor)) upper->fill = *color;

    auto lower = view.insert(display_.newRect(width, K_LOWER_EDGE_HEIGHT));
    lower->y = height / 2 + K_LOWER_EDGE_HEIGHT / 2;
    lower->fill = colors_.initLowerBorderColor();
    lower->alpha = K_LOWER_EDGE_ALPHA;
}

void LetterBlockViewBuilder::drawCornerMarks(engine::Group& view, const engine::Rect& body,
                                             std::optional<int> blockType) const {
    auto marks = view.insert(display_.newGroup());
    // A body of 34 by 40 gives offsets of 12 and 15, so the top left mark is centred at (-12,
    // -15).
    const double dx = body.width / 2 - K_DOT_INSET;
    const double dy = body.height / 2 - K_DOT_INSET;
    const bool locked = blockType == core::BlockType::K_TYPE_BLOCK_JOKER_SHOW;
    // Top left, top right, bottom right, bottom left.
    for (const auto& [sx, sy] : {std::pair{-1, -1}, std::pair{1, -1}, std::pair{1, 1}, std::pair{-1, 1}}) {
        auto dot = marks->insert(shell::PictureUtils::newPicture(display_, K_DOT_PICTURE, K_DOT_SIZE, K_DOT_SIZE));
        dot->x = sx * dx;
        dot->y = sy * dy;
        dot->xScale = dot->yScale = K_DOT_SCALE;
        dot->fill = engine::Color::black();
        // An unlocked block gets its marks too, at alpha 0, so that cornerMarks() finds its group
        // on either kind.
        dot->alpha = locked ? K_CORNER_MARK_ALPHA : 0;
    }
}

}  // namespace menus
