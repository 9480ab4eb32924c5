#pragma once
// The solved word as a row of tiles, the blocks that sit in the answer slots in slot order.
// Tiles of one part of the word have little room at their inner ends, so that the part reads
// as one piece; the win overlay lays the row out and animates it.
#include "game/core/GameState1.h"
#include "game/menus/LetterBlockViewBuilder.h"
#include "game/play/DocksViewBuilder.h"
#include "game/play/PlayViewKit.h"

#include <memory>
#include <vector>

namespace play {

class CorrectWordViewBuilder {
public:
    explicit CorrectWordViewBuilder(const PlayViewKit& kit) : kit_(kit), tiles_(kit.display, kit.blockColors) {}

    // One tile per block in a slot, lowest slot first; the i-th stands on dock i.
    std::vector<std::shared_ptr<engine::Group>> buildView(const std::vector<std::shared_ptr<DockView>>& docks,
                                                          const core::GameState1& state) const;

private:
    PlayViewKit kit_;
    menus::LetterBlockViewBuilder tiles_;
};

}  // namespace play
