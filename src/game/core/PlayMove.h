#pragma once
// What the player can do to a word in play, as values. The play screen turns touches and
// joker taps into these; PlayMoves applies them to the category state. A game is then a list
// of moves that can be replayed and checked without drawing anything.
#include <cstddef>
#include <variant>
#include <vector>

namespace core {

// A tap on a block (a touch that ended without dragging it), by its index in blockList.
struct TapBlock {
    size_t block = 0;
};

// A block dragged and let go. slotsUnder lists, in slot order, the answer slots whose centre
// lies under the dropped block: the screen knows where things are, the rule only which.
struct DropBlock {
    size_t block = 0;
    std::vector<int> slotsUnder{};
};

// The jokers that change the blocks or the hints (the skip joker sets up another word).
struct ShowJoker {};    // the first word block out of place goes into its slot, locked
struct RemoveJoker {};  // the decoys are thrown out
struct HintJoker {};    // the next slot shows its letter count

using PlayMove = std::variant<TapBlock, DropBlock, ShowJoker, RemoveJoker, HintJoker>;

}  // namespace core
