#pragma once
// The coin counter of the top-right corner: the player's points and a coin. The play screen
// and the category list both show it; it lives with the category list, the lower of the two.
// Its children carry screen positions, so the counter stands in the corner wherever it is
// inserted; the coin (scoreImage) is where the play screen's coin tap and the win overlay's
// flying coins go.
#include "engine/display/Display.h"
#include "game/core/PlayGroundServices.h"
#include "game/shell/ThemeManager.h"

#include <memory>

namespace menus {

class PlayerCreditView : public engine::Group {
public:
    explicit PlayerCreditView(Token t) : Group(t) {}
    static std::shared_ptr<PlayerCreditView> create() { return std::make_shared<PlayerCreditView>(Token{}); }

    // Children 1 to 3, in this order.
    std::shared_ptr<engine::Rect> background;  // invisible: the corner the counter stands in
    std::shared_ptr<engine::Text> scoreText;
    std::shared_ptr<engine::Image> scoreImage;
};

// The invisible rectangle a corner counter stands in: 20% of the content's width and 5% of its
// height, its top-right corner at (right, top).
std::shared_ptr<engine::Rect> newCounterBackdrop(const engine::Display& display, double right, double top);

class PlayerCreditViewBuilder {
public:
    static constexpr const char* K_COIN_PICTURE = "assets/ui/menus2/plonkett-coin.png";

    PlayerCreditViewBuilder(const engine::Display& display, const shell::ThemeManager& theme)
        : display_(display), theme_(theme) {}

    std::shared_ptr<PlayerCreditView> buildView(const core::PlayerCreditModel& model) const;

private:
    const engine::Display& display_;
    const shell::ThemeManager& theme_;
};

}  // namespace menus
