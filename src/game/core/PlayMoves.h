#pragma once
// The placement rules and the jokers, as plain functions from a category state and a move to
// the new state and what changed. The state given is never changed; a move that cannot apply
// (no such block, a locked or thrown-out block, a joker with nothing to do) is refused and
// changes nothing.
//
// The rules, in short: a tapped tray block takes the first free slot (or stays home when none
// is); a tapped block in a slot goes home. A dropped block takes the first free slot under it;
// failing that, a tray block takes the first free slot, a block over its own slot goes back
// into it, and any other goes home. The show joker locks the first word block that is out of
// place into its own slot, sending home whatever sat there; the remove joker throws out every
// decoy; the hint joker shows the next slot's letter count.
//
// The perfect flag is cleared when a block leaves a slot by the player's move (sent home,
// moved to another slot, dropped back on its own) or is pushed out by the show joker; a tray
// block placed, a decoy thrown out and a hint keep it.
#include "game/core/GameState1.h"
#include "game/core/PlayMove.h"

#include <optional>
#include <string>
#include <vector>

namespace core {

// Where one block went, in the order the screen should animate the moves.
struct BlockChange {
    enum class To { slot, home, thrownOut };
    size_t block = 0;
    To to = To::home;
    int slot = 0;         // the slot, when it went into one
    bool locked = false;  // placed by the show joker
};

struct MoveResult {
    bool accepted = false;
    std::string refusal{};  // why not, when refused
    GameState1 state;       // the new state; the old one when refused
    std::vector<BlockChange> changes{};
    bool perfectCleared = false;
    std::optional<int> hintShown{};  // the hint joker: the number of the hint that now shows
};

namespace PlayMoves {

MoveResult applyMove(const GameState1& state, const PlayMove& move);

// The moves one after the other; the state after the last (refused ones change nothing).
GameState1 replay(GameState1 state, const std::vector<PlayMove>& moves);

// The number of answer slots (guessBlockNumber, 0 when absent).
int slotCount(const GameState1& state);

// The block in the slot, if any.
std::optional<size_t> blockInSlot(const GameState1& state, int slot);

// What the screen can show, or the first thing that breaks it: every block is in the tray
// (no slot) or in one slot within the slots, no slot holds two blocks, a locked block sits in
// its own slot. Empty when all holds.
std::string checkShowable(const GameState1& state);

}  // namespace PlayMoves
}  // namespace core
