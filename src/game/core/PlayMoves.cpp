/*
 * Works out each move on a copy of the state and returns the copy with a list of what changed.
 * applyMove picks the rule for the move; the rule first checks whether it can refuse, then drives
 * a Work object, whose small steps update the block records, the perfect flag and the change list
 * together. Slots are numbered from 1, and areaIndex 0 means no slot. Occupancy is not stored
 * anywhere: it is found by searching the blocks, so a step that changes a block's area at once
 * changes which slots are free.
 */
#include "game/core/PlayMoves.h"

#include "game/core/AreaPositionType.h"
#include "game/core/BlockType.h"
#include "game/core/DockType.h"

#include <algorithm>

namespace core::PlayMoves {

namespace {

using BlockList = std::vector<BlockRecord>;

int numberOf(const std::optional<Number>& value, int fallback = 0) { return static_cast<int>(value.value_or(fallback)); }

// A block without areaPosition counts as lying in the tray.
bool isInTray(const BlockRecord& b) { return numberOf(b.areaPosition, AreaPositionType::K_TYPE_DOCK) == AreaPositionType::K_TYPE_DOCK; }
bool isLocked(const BlockRecord& b) { return numberOf(b.blockType) == BlockType::K_TYPE_BLOCK_JOKER_SHOW; }
bool isThrownOut(const BlockRecord& b) { return numberOf(b.blockType) == BlockType::K_TYPE_BLOCK_JOKER_REMOVE; }
// A block without blockType is ordinary, whereas isLocked and isThrownOut read the same absence as
// 0.
bool isOrdinary(const BlockRecord& b) { return numberOf(b.blockType, BlockType::K_TYPE_BLOCK_PLAYER1) == BlockType::K_TYPE_BLOCK_PLAYER1; }
bool isWordBlock(const BlockRecord& b) { return numberOf(b.dockType) == DockType::K_GOOD_DOCK; }
bool isDecoy(const BlockRecord& b) { return numberOf(b.dockType) == DockType::K_BAD_DOCK; }
// The test for above 0 keeps a block whose areaIndex and goodIndex are both absent or 0 from
// passing as well placed.
bool isInOwnSlot(const BlockRecord& b) { return !isInTray(b) && numberOf(b.areaIndex) == numberOf(b.goodIndex) && numberOf(b.areaIndex) > 0; }

// One move being worked out: the new state and what it has changed so far.
class Work {
public:
    explicit Work(const GameState1& state) : result_{.accepted = true, .state = state} {
        // blocks() dereferences the list without a check, so an absent list becomes an empty one
        // here.
        if (!result_.state.blockList) result_.state.blockList.emplace();
    }

    const GameState1& current() const { return result_.state; }
    BlockList& blocks() { return *result_.state.blockList; }
    BlockRecord& block(size_t i) { return blocks()[i]; }
    int slots() const { return slotCount(result_.state); }
    bool isFree(int slot) const { return !blockInSlot(result_.state, slot); }

    std::optional<int> firstFreeSlot() const {
        for (int slot = 1; slot <= slots(); ++slot)
            if (isFree(slot)) return slot;
        return std::nullopt;
    }

    void clearPerfect() {
        result_.state.perfectBonus = false;
        result_.perfectCleared = true;
    }

    // Puts the block into the slot, locked when asked. Leaving one slot for another (its own
    // included) is a correction of an ordinary block.
    void toSlot(size_t i, int slot, bool lock = false) {
        BlockRecord& b = block(i);
        // Must be read before areaIndex and areaPosition are overwritten below; 0 stands for
        // coming from the tray.
        const int previous = isInTray(b) ? 0 : numberOf(b.areaIndex);
        // Set before the isOrdinary test, so a block the show joker moves from a wrong slot to its
        // own does not clear the perfect flag by itself.
        if (lock) b.blockType = BlockType::K_TYPE_BLOCK_JOKER_SHOW;
        b.areaIndex = slot;
        b.areaPosition = AreaPositionType::K_TYPE_MAIN;
        if (isOrdinary(b) && previous != 0) clearPerfect();
        result_.changes.push_back({.block = i, .to = BlockChange::To::slot, .slot = slot, .locked = lock});
    }

    // Sends the block home to its place in the tray; a locked block stays.
    void toHome(size_t i, bool keepPerfect) {
        BlockRecord& b = block(i);
        // Returns before the flag and the change list are touched, so a locked block leaves no
        // trace of the attempt.
        if (isLocked(b)) return;
        if (!isInTray(b)) {
            b.areaIndex = 0;
            b.areaPosition = AreaPositionType::K_TYPE_DOCK;
        }
        if (!keepPerfect) clearPerfect();
        // Recorded even for a block that never left the tray, since a dragged one still has to
        // travel back on the screen.
        result_.changes.push_back({.block = i, .to = BlockChange::To::home});
    }

    void throwOut(size_t i) {
        BlockRecord& b = block(i);
        // Must come before the type changes hands with the next move: with areaIndex 0 blockInSlot
        // no longer finds the block, although areaPosition still says it is outside the tray.
        if (!isInTray(b)) b.areaIndex = 0;  // the slot is free; the block stays out of the tray
        b.blockType = BlockType::K_TYPE_BLOCK_JOKER_REMOVE;
        result_.changes.push_back({.block = i, .to = BlockChange::To::thrownOut});
    }

    void showHint(int number) {
        result_.state.hintViewed = number;
        result_.hintShown = number;
    }

    // Moves the result out, so the Work object must not be used afterwards.
    MoveResult done() { return std::move(result_); }

private:
    MoveResult result_;
};

MoveResult refuse(const GameState1& state, std::string why) {
    return {.accepted = false, .refusal = std::move(why), .state = state};
}

// A block a touch may move: one that exists and is neither locked nor thrown out.
std::optional<std::string> untouchable(const GameState1& state, size_t i) {
    // Checked first, because the lines below index the list with i.
    if (!state.blockList || i >= state.blockList->size()) return "there is no such block";
    const BlockRecord& b = (*state.blockList)[i];
    if (isLocked(b)) return "the block is locked in its slot";
    if (isThrownOut(b)) return "the block has been thrown out";
    return std::nullopt;
}

MoveResult tap(const GameState1& state, const TapBlock& move) {
    if (auto why = untouchable(state, move.block)) return refuse(state, *why);
    Work work(state);
    if (isInTray(work.block(move.block))) {
        // With slots 1 and 3 taken, the block goes to slot 2. With all taken it goes home with the
        // flag kept, as it never held a slot.
        if (auto slot = work.firstFreeSlot()) work.toSlot(move.block, *slot);
        else work.toHome(move.block, true);
    } else {
        work.toHome(move.block, false);
    }
    return work.done();
}

MoveResult drop(const GameState1& state, const DropBlock& move) {
    if (auto why = untouchable(state, move.block)) return refuse(state, *why);
    Work work(state);
    auto under = move.slotsUnder;
    // Sorted so that the lowest free slot wins whatever order the caller gave.
    std::sort(under.begin(), under.end());
    for (int slot : under) {
        // A block dragged from a slot still occupies it in the state, so its own slot is not free
        // here and is handled further down.
        if (slot >= 1 && slot <= work.slots() && work.isFree(slot)) {
            work.toSlot(move.block, slot);
            return work.done();
        }
    }
    const BlockRecord& b = work.block(move.block);
    const bool fromTray = isInTray(b);
    const int own = numberOf(b.areaIndex);
    // Example: a block from slot 2 dropped over slots 1 and 2, with 1 taken, finds no free slot in
    // the loop and goes back into 2. Had slot 1 been free, it would have moved there.
    const bool overOwnSlot = !fromTray && std::find(under.begin(), under.end(), own) != under.end();
    // Goes through toSlot although the slot stays the same, because that clears the perfect flag
    // and records the change to animate.
    if (overOwnSlot) work.toSlot(move.block, own);
    else if (!fromTray) work.toHome(move.block, false);
    else if (auto slot = work.firstFreeSlot()) work.toSlot(move.block, *slot);
    else work.toHome(move.block, true);
    return work.done();
}

MoveResult show(const GameState1& state) {
    Work work(state);
    for (size_t i = 0; i < work.blocks().size(); ++i) {
        const BlockRecord& b = work.block(i);
        // Thrown-out blocks are passed over, so the joker never brings one back.
        if (!isWordBlock(b) || isInOwnSlot(b) || isThrownOut(b)) continue;
        const int own = numberOf(b.goodIndex);
        if (own < 1 || own > work.slots()) continue;  // a damaged record names no slot of this word
        // The occupant leaves first, so its change precedes the arrival in the list and the screen
        // empties the slot before filling it. It cannot be block i itself, which would have been
        // skipped as already in its own slot.
        if (auto sitting = blockInSlot(work.current(), own)) work.toHome(*sitting, false);
        work.toSlot(i, own, true);
        return work.done();
    }
    return refuse(state, "every word block is in its slot");
}

MoveResult removeDecoys(const GameState1& state) {
    Work work(state);
    for (size_t i = 0; i < work.blocks().size(); ++i)
        if (isDecoy(work.block(i)) && !isThrownOut(work.block(i))) work.throwOut(i);
    return work.done();
}

MoveResult hint(const GameState1& state) {
    const int shown = numberOf(state.hintViewed);
    // With 4 slots and 2 hints shown, the next is hint 3; at 4 the joker is refused. An absent
    // hintViewed counts as 0, so the first hint is 1.
    if (shown >= slotCount(state)) return refuse(state, "every hint is shown");
    Work work(state);
    work.showHint(shown + 1);
    return work.done();
}

}  // namespace

// A negative stored number becomes 0, which keeps the slot loops empty and the size in
// checkShowable valid.
int slotCount(const GameState1& state) { return std::max(0, numberOf(state.guessBlockNumber)); }

std::optional<size_t> blockInSlot(const GameState1& state, int slot) {
    // Slot 0 must be turned away: a block thrown out of a slot is outside the tray with areaIndex
    // 0 and would otherwise match.
    if (!state.blockList || slot <= 0) return std::nullopt;
    const BlockList& blocks = *state.blockList;
    for (size_t i = 0; i < blocks.size(); ++i)
        if (!isInTray(blocks[i]) && numberOf(blocks[i].areaIndex) == slot) return i;
    return std::nullopt;
}

MoveResult applyMove(const GameState1& state, const PlayMove& move) {
    return std::visit(
        [&](const auto& m) -> MoveResult {
            using M = std::decay_t<decltype(m)>;
            // The last branch takes whatever type is left, so a new kind of move added to PlayMove
            // needs its own branch or it would run as a hint.
            if constexpr (std::is_same_v<M, TapBlock>) return tap(state, m);
            else if constexpr (std::is_same_v<M, DropBlock>) return drop(state, m);
            else if constexpr (std::is_same_v<M, ShowJoker>) return show(state);
            else if constexpr (std::is_same_v<M, RemoveJoker>) return removeDecoys(state);
            else return hint(state);
        },
        move);
}

GameState1 replay(GameState1 state, const std::vector<PlayMove>& moves) {
    // A refused move returns the state it was given, so the assignment needs no test of accepted.
    for (const PlayMove& move : moves) state = applyMove(state, move).state;
    return state;
}

std::string checkShowable(const GameState1& state) {
    if (!state.blockList) return {};
    const int slots = slotCount(state);
    // One extra entry lets a slot number index its own counter; entry 0 stays unused.
    std::vector<int> holders(slots + 1, 0);
    for (size_t i = 0; i < state.blockList->size(); ++i) {
        const BlockRecord& b = (*state.blockList)[i];
        const int slot = numberOf(b.areaIndex);
        const std::string which = "block " + std::to_string(i);
        if (isInTray(b) && slot != 0) return which + " is in the tray and in slot " + std::to_string(slot);
        // Must precede the next line, which uses slot as an index into holders.
        if (slot < 0 || slot > slots) return which + " is in slot " + std::to_string(slot) + " of " + std::to_string(slots);
        if (slot > 0 && ++holders[slot] > 1) return "slot " + std::to_string(slot) + " holds two blocks";
        // A thrown-out block is exempt, since throwOut leaves one taken from a slot in just this
        // condition.
        if (!isInTray(b) && slot == 0 && !isThrownOut(b)) return which + " is out of the tray but in no slot";
        if (isLocked(b) && !isInOwnSlot(b)) return which + " is locked outside its own slot";
    }
    return {};
}

}  // namespace core::PlayMoves
