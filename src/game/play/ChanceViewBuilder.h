#pragma once
// The clover counter: the language's chance count in three digits beside a clover, under the
// coin counter. Only the tutorial shows it to the player. Its children carry screen positions.
#include "game/core/PlayGroundServices.h"
#include "game/play/PlayViewKit.h"

#include <memory>

namespace play {

class ChanceView : public engine::Group {
public:
    explicit ChanceView(Token t) : Group(t) {}
    static std::shared_ptr<ChanceView> create() { return std::make_shared<ChanceView>(Token{}); }

    // Children 1 to 3, in this order.
    std::shared_ptr<engine::Rect> bg;  // invisible: where the counter stands
    std::shared_ptr<engine::Image> image;
    std::shared_ptr<engine::Text> move;
};

class ChanceViewBuilder {
public:
    static constexpr const char* K_CLOVER_PICTURE = "assets/ui/menus2/quorvane-big-clover.png";

    explicit ChanceViewBuilder(const PlayViewKit& kit) : kit_(kit) {}

    std::shared_ptr<ChanceView> buildView(const core::ChanceModel& model) const;

    // Four digits and more take a smaller size.
    static double fontSizeFor(core::Number move) { return move > 999 ? 17 : 19; }

private:
    PlayViewKit kit_;
};

}  // namespace play
