#pragma once
// The one drawing of a letter block, shared by the play screen's tray, the home screen's title
// tiles and the tutorial: a coloured tile with its letters, a thin upper edge of a second
// colour, a faint lower edge, and four corner marks that show only on a block the show joker
// has locked in its slot. It lives with the home screen, the lowest screen that draws one.
#include "engine/display/Display.h"
#include "game/shell/BlockColorHelper.h"
#include "game/shell/FontUtils.h"

#include <memory>
#include <optional>
#include <string>

namespace menus {

struct LetterBlockParams {
    std::string text{};        // the letters
    std::string font = shell::FontUtils::gameFont_bold;  // what every caller gives
    double fontSize = 17;
    double paddingWidth = 7;   // room left and right of the letters
    double paddingHeight = 10; // room above and below them
    std::optional<int> blockColor{};  // a colour number 1 to 12
    std::optional<int> blockType{};   // only the show joker's type changes the look
};

// A letter block: its origin is the centre of its body; children in this order, which other
// code counts on (the play screen hides the lower edge in a slot, the lock animation scales
// the corner marks).
class LetterBlockView : public engine::Group {
public:
    static constexpr size_t K_BODY = 0;
    static constexpr size_t K_TEXT = 1;
    static constexpr size_t K_UPPER_EDGE = 2;
    static constexpr size_t K_LOWER_EDGE = 3;
    static constexpr size_t K_CORNER_MARKS = 4;

    explicit LetterBlockView(Token t) : Group(t) {}
    static std::shared_ptr<LetterBlockView> create() { return std::make_shared<LetterBlockView>(Token{}); }

    std::shared_ptr<engine::Rect> body() const { return childAs<engine::Rect>(K_BODY); }
    std::shared_ptr<engine::Text> text() const { return childAs<engine::Text>(K_TEXT); }
    std::shared_ptr<engine::Rect> upperEdge() const { return childAs<engine::Rect>(K_UPPER_EDGE); }
    std::shared_ptr<engine::Rect> lowerEdge() const { return childAs<engine::Rect>(K_LOWER_EDGE); }
    std::shared_ptr<engine::Group> cornerMarks() const { return childAs<engine::Group>(K_CORNER_MARKS); }
};

class LetterBlockViewBuilder {
public:
    static constexpr const char* K_DOT_PICTURE = "assets/ui/menus2/plonkett-dot.png";
    // Letters on every block but the light grey one, whose letters are black at half opacity.
    static constexpr engine::Color K_LETTER_COLOR = engine::Color::white();
    static constexpr engine::Color K_LETTER_COLOR_ON_LIGHT_GREY = {0, 0, 0, 0.5f};
    static constexpr float K_LOWER_EDGE_ALPHA = 0.1f;
    static constexpr float K_CORNER_MARK_ALPHA = 0.3f;

    LetterBlockViewBuilder(const engine::Display& display, const shell::BlockColorHelper& colors)
        : display_(display), colors_(colors) {}

    // A new block at the origin.
    std::shared_ptr<LetterBlockView> initLetterBlock(const LetterBlockParams& params) const;

    // The same drawing into an empty view the caller made (the tray's blocks carry fields).
    void drawLetterBlock(LetterBlockView& view, const LetterBlockParams& params) const;

    // The tile alone, as the first four children of view: body, letters (textShift right of
    // the body's centre), upper edge, lower edge. The solved word's blocks are tiles.
    void drawTile(engine::Group& view, const LetterBlockParams& params, double textShift = 0) const;

    static engine::Color letterColorFor(std::optional<int> blockColor);

private:
    void drawCornerMarks(engine::Group& view, const engine::Rect& body, std::optional<int> blockType) const;

    const engine::Display& display_;
    const shell::BlockColorHelper& colors_;
};

}  // namespace menus
