#pragma once
// The tray of the play screen: one letter block per record of the word's block list (its own
// blocks and the decoys), in list order, laid out in two centred rows below the answer slots.
// Where a block is built is its home place, to which the play screen sends it back. Every
// record gets a view, also one in a slot or taken away by the remove joker: the play screen
// moves or hides those itself.
#include "game/core/AreaPositionType.h"
#include "game/core/BlockType.h"
#include "game/core/PlayGroundServices.h"
#include "game/menus/LetterBlockViewBuilder.h"
#include "game/play/PlayViewKit.h"

#include <memory>
#include <string>
#include <vector>

namespace play {

// A tray block with the fields of its record, which the play screen reads and changes while
// the player moves it and copies back into the record.
class TrayBlockView : public menus::LetterBlockView {
public:
    explicit TrayBlockView(Token t) : LetterBlockView(t) {}
    static std::shared_ptr<TrayBlockView> create() { return std::make_shared<TrayBlockView>(Token{}); }

    core::Number dockIndex = 0;  // its home place: the record's position in the list, from 1
    std::string characters;
    core::Number areaIndex = 0;  // the slot it sits in, 0 when none
    core::Number areaPosition = core::AreaPositionType::K_TYPE_DOCK;
    core::Number dockType = -1;  // word block or decoy
    core::Number goodIndex = -1;
    core::Number blockType = core::BlockType::K_TYPE_BLOCK_PLAYER1;
    core::Number blockColor = 0;

    // The touch under way: from its start to its end, and whether it has dragged the block.
    bool isFocus = false;
    bool isMoved = false;
};

class LettersBlocksViewBuilder {
public:
    explicit LettersBlocksViewBuilder(const PlayViewKit& kit) : kit_(kit), blocks_(kit.display, kit.blockColors) {}

    // One view per record, in list order, each at its home place.
    std::vector<std::shared_ptr<TrayBlockView>> buildView(const core::LettersBlocksModel& model) const;

private:
    std::shared_ptr<TrayBlockView> buildBlock(const core::BlockRecord& record, size_t position,
                                              double fontSize) const;

    PlayViewKit kit_;
    menus::LetterBlockViewBuilder blocks_;
};

// A stored number as a colour or block type, none when it does not fit one.
std::optional<int> smallNumber(const std::optional<core::Number>& value);

}  // namespace play
