// The placement rules and the jokers as moves on a category state: where each block goes,
// what happens to the perfect flag, what is refused, and a whole word played by moves.
#include "game/core/AreaPositionType.h"
#include "game/core/BlockType.h"
#include "game/core/DockType.h"
#include "game/core/PlayMoves.h"
#include "game/core/WordBlockGameLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::BlockChange;
using core::GameState1;
using core::PlayMove;
using namespace core::PlayMoves;

// "ABCDEFGH" in four slots, the blocks in tray order: EF(3) XY AB(1) GH(4) CD(2) ZW.
constexpr size_t EF = 0, XY = 1, AB = 2, GH = 3, CD = 4, ZW = 5;

// Builds the start of a round: the blocks at home in the tray, no hint seen and the perfect flag
// still set.
GameState1 word() {
    GameState1 state;
    state.wordToGuess.emplace();
    state.wordToGuess->word = "ABCDEFGH";
    state.guessBlockNumber = 4;
    state.hintViewed = 0;
    state.perfectBonus = true;
    state.blockList.emplace();
    // The number is the block's own slot, counted from 1. Decoys carry -1, and the sign decides
    // the dock type below.
    const std::vector<std::pair<const char*, int>> blocks = {{"EF", 3}, {"XY", -1}, {"AB", 1}, {"GH", 4}, {"CD", 2}, {"ZW", -1}};
    for (size_t i = 0; i < blocks.size(); ++i) {
        core::BlockRecord b;
        b.characters = blocks[i].first;
        b.goodIndex = blocks[i].second;
        b.dockType = blocks[i].second > 0 ? core::DockType::K_GOOD_DOCK : core::DockType::K_BAD_DOCK;
        b.blockType = core::BlockType::K_TYPE_BLOCK_PLAYER1;
        // Places in the tray count from 1, while moves name blocks from 0: AB is block 2 and has
        // dockIndex 3.
        b.dockIndex = static_cast<core::Number>(i + 1);
        // Index 0 and the dock area go together. A block at home that keeps a slot number is a
        // state the showable check reports.
        b.areaIndex = 0;
        b.areaPosition = core::AreaPositionType::K_TYPE_DOCK;
        state.blockList->push_back(b);
    }
    return state;
}

// The word with some blocks already in slots: {block, slot}.
GameState1 wordWith(std::vector<std::pair<size_t, int>> placed) {
    // Writes the fields directly and not through moves, so the perfect flag stays true and states
    // that break the rules can be built as well.
    GameState1 state = word();
    for (auto [block, slot] : placed) {
        (*state.blockList)[block].areaIndex = slot;
        (*state.blockList)[block].areaPosition = core::AreaPositionType::K_TYPE_MAIN;
    }
    return state;
}

// A missing area index reads as 0, the same as a block that is in no slot.
int slotOf(const GameState1& state, size_t block) { return static_cast<int>((*state.blockList)[block].areaIndex.value_or(0)); }

struct PlacementCase {
    const char* what;
    GameState1 before;
    PlayMove move;
    // The block looked at after the move; in the cases below it is the one the move names.
    size_t block;
    int slotAfter;  // 0: home in the tray
    bool perfectAfter;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

// Plays one move from a given state. The block's slot and its area have to agree, and the single
// reported change has to tell the same story as the new state.
TEST_P(Placement, TheBlockGoesWhereTheRuleSays) {
    const PlacementCase& c = GetParam();
    const auto result = applyMove(c.before, c.move);
    ASSERT_TRUE(result.accepted) << result.refusal;
    EXPECT_EQ(slotOf(result.state, c.block), c.slotAfter);
    const auto& b = (*result.state.blockList)[c.block];
    EXPECT_EQ(b.areaPosition, c.slotAfter ? core::AreaPositionType::K_TYPE_MAIN : core::AreaPositionType::K_TYPE_DOCK);
    EXPECT_EQ(result.state.perfectBonus, c.perfectAfter);
    // The cases start with the flag set, so "cleared by this move" is the opposite of the flag
    // afterwards.
    EXPECT_EQ(result.perfectCleared, !c.perfectAfter);
    // A block that ends where it began is reported too: one tapped with the slots full gives a
    // change to home.
    ASSERT_EQ(result.changes.size(), 1u);
    EXPECT_EQ(result.changes[0].to, c.slotAfter ? BlockChange::To::slot : BlockChange::To::home);
    EXPECT_EQ(checkShowable(result.state), "");
    // applyMove returns a new state, so the same starting state can serve many cases.
    EXPECT_EQ(c.before.perfectBonus, true) << "the state given is not changed";
}

// CD and GH, the blocks that belong in the two free slots, are still in the tray.
const GameState1 slots2and4Free = wordWith({{AB, 1}, {EF, 3}});
// The decoy XY holds slot 2, where CD belongs, so CD finds no free slot.
const GameState1 allFull = wordWith({{AB, 1}, {XY, 2}, {EF, 3}, {GH, 4}});

// The flag clears when a block that was in a slot is moved by hand, even back onto its own slot; a
// block coming from the tray leaves it alone. The list in a drop names the slots under the block:
// with {4, 2} both are free and the lower one wins. With {9, -1} no real slot is named, so the
// first free one, 2, is taken as if the list were empty.
INSTANTIATE_TEST_SUITE_P(
    Rules, Placement,
    ::testing::Values(
        PlacementCase{"a tapped tray block takes the first free slot", slots2and4Free, core::TapBlock{CD}, CD, 2, true},
        PlacementCase{"a tapped tray block with every slot full stays home", allFull, core::TapBlock{CD}, CD, 0, true},
        PlacementCase{"a tapped block in a slot goes home", slots2and4Free, core::TapBlock{EF}, EF, 0, false},
        PlacementCase{"a tray block dropped away from any free slot takes the first", slots2and4Free,
                      core::DropBlock{CD, {}}, CD, 2, true},
        PlacementCase{"a tray block dropped over a taken slot takes the first free", slots2and4Free,
                      core::DropBlock{CD, {3}}, CD, 2, true},
        PlacementCase{"a tray block dropped over slot 4 takes it, slot 2 free or not", slots2and4Free,
                      core::DropBlock{CD, {4}}, CD, 4, true},
        PlacementCase{"over two slots, the first free one in slot order", slots2and4Free, core::DropBlock{CD, {4, 2}}, CD, 2, true},
        PlacementCase{"a block dragged from slot 3 onto free slot 2 is a correction", slots2and4Free,
                      core::DropBlock{EF, {2}}, EF, 2, false},
        PlacementCase{"a block dropped back over its own slot stays and is a correction", slots2and4Free,
                      core::DropBlock{EF, {3}}, EF, 3, false},
        PlacementCase{"a block from a slot dropped elsewhere goes home", slots2and4Free, core::DropBlock{EF, {}}, EF, 0, false},
        PlacementCase{"every slot full: a tray block dropped anywhere stays home", allFull, core::DropBlock{CD, {2}}, CD, 0, true},
        PlacementCase{"every slot full: a block dropped over another full slot goes home", allFull,
                      core::DropBlock{XY, {3}}, XY, 0, false},
        PlacementCase{"every slot full: a block dropped over its own slot stays", allFull, core::DropBlock{XY, {2, 3}}, XY, 2,
                      false},
        PlacementCase{"a slot number the word does not have is no slot", slots2and4Free, core::DropBlock{CD, {9, -1}}, CD, 2,
                      true}));

TEST(PlayMoves, ALockedOrThrownOutBlockOrAMissingOneIsRefused) {
    GameState1 state = applyMove(word(), core::ShowJoker{}).state;  // EF locked in slot 3
    state = applyMove(state, core::RemoveJoker{}).state;              // XY and ZW thrown out
    // The word has blocks 0 to 5, so 6 is the first number past the end and 99 lies far beyond it.
    for (const PlayMove& move : std::vector<PlayMove>{core::TapBlock{EF}, core::DropBlock{EF, {2}}, core::TapBlock{XY},
                                                      core::DropBlock{ZW, {2}}, core::TapBlock{6}, core::DropBlock{99, {}}}) {
        const auto result = applyMove(state, move);
        EXPECT_FALSE(result.accepted);
        EXPECT_FALSE(result.refusal.empty());
        // A refused move hands back the state it was given, so a caller that takes over
        // result.state loses nothing.
        EXPECT_EQ(result.state, state);
        EXPECT_TRUE(result.changes.empty());
    }
    EXPECT_FALSE(applyMove(GameState1{}, core::TapBlock{0}).accepted) << "a state without blocks";
}

TEST(PlayMoves, TheShowJokerLocksTheFirstWordBlockOutOfPlaceInTrayOrder) {
    struct Case {
        const char* what;
        GameState1 before;
        size_t locked;
        int slot;
        // Blocks that have to make room for the locked one.
        std::vector<size_t> sentHome;
        bool perfectAfter;
    };
    // The joker walks the tray order EF, XY, AB and so on. With EF in place it skips the decoy XY
    // and locks AB in slot 1. The flag clears when another block is pushed out of the slot; EF
    // leaving slot 2 for its own slot 3 does not count as that.
    const std::vector<Case> cases = {
        {"its slot free: the flag stays", word(), EF, 3, {}, true},
        {"a decoy in its slot goes home and the flag clears", wordWith({{XY, 3}}), EF, 3, {XY}, false},
        {"a word block already in place is passed over", wordWith({{EF, 3}}), AB, 1, {}, true},
        {"a word block in a wrong slot leaves it, the flag stays", wordWith({{EF, 2}}), EF, 3, {}, true},
    };
    for (const Case& c : cases) {
        const auto result = applyMove(c.before, core::ShowJoker{});
        ASSERT_TRUE(result.accepted) << c.what;
        const auto& b = (*result.state.blockList)[c.locked];
        EXPECT_EQ(b.blockType, core::BlockType::K_TYPE_BLOCK_JOKER_SHOW) << c.what;
        EXPECT_EQ(slotOf(result.state, c.locked), c.slot) << c.what;
        for (size_t home : c.sentHome) EXPECT_EQ(slotOf(result.state, home), 0) << c.what;
        EXPECT_EQ(result.state.perfectBonus, c.perfectAfter) << c.what;
        // One change for each block sent home and one for the locked block, which comes last. With
        // XY in slot 3 that makes two, and with the slot free just one.
        ASSERT_EQ(result.changes.size(), c.sentHome.size() + 1) << c.what;
        EXPECT_TRUE(result.changes.back().locked) << c.what;
        EXPECT_EQ(checkShowable(result.state), "") << c.what;
    }
    const auto complete = wordWith({{AB, 1}, {CD, 2}, {EF, 3}, {GH, 4}});
    EXPECT_FALSE(applyMove(complete, core::ShowJoker{}).accepted) << "every word block in its slot: nothing to do";
}

TEST(PlayMoves, TheRemoveJokerThrowsOutTheDecoysAndFreesTheirSlots) {
    // One decoy starts in a slot and the other in the tray, so both ways out are covered, beside a
    // word block that has to stay put.
    const auto result = applyMove(wordWith({{XY, 2}, {AB, 1}}), core::RemoveJoker{});
    ASSERT_TRUE(result.accepted);
    // Taking a decoy out by joker is not a correction, unlike taking it out by hand.
    EXPECT_EQ(result.state.perfectBonus, true);
    for (size_t decoy : {XY, ZW}) {
        EXPECT_EQ((*result.state.blockList)[decoy].blockType, core::BlockType::K_TYPE_BLOCK_JOKER_REMOVE);
        EXPECT_EQ(slotOf(result.state, decoy), 0);
    }
    // Index 0 with the main area marks a block that is neither in a slot nor at home, which tells
    // it apart from one still in the tray.
    EXPECT_EQ((*result.state.blockList)[XY].areaPosition, core::AreaPositionType::K_TYPE_MAIN) << "out of the tray for good";
    EXPECT_EQ(blockInSlot(result.state, 2), std::nullopt);
    EXPECT_EQ(slotOf(result.state, AB), 1);
    ASSERT_EQ(result.changes.size(), 2u);
    // The changes follow the block numbers: XY is block 1 and ZW is block 5.
    EXPECT_EQ(result.changes[0].block, XY);
    EXPECT_EQ(result.changes[0].to, BlockChange::To::thrownOut);
    EXPECT_EQ(checkShowable(result.state), "");
    // Again: nothing left to throw, still accepted (the sound plays, the state syncs).
    const auto again = applyMove(result.state, core::RemoveJoker{});
    EXPECT_TRUE(again.accepted);
    EXPECT_TRUE(again.changes.empty());
}

TEST(PlayMoves, HintsShowOneSlotAtATimeUpToTheLast) {
    GameState1 state = word();
    // hintShown is the number of the slot just revealed, counted from 1. The word has four slots,
    // so the fourth hint is the last.
    for (int expected = 1; expected <= 4; ++expected) {
        const auto result = applyMove(state, core::HintJoker{});
        ASSERT_TRUE(result.accepted);
        EXPECT_EQ(result.hintShown, expected);
        // The count of hints seen lives in the state, so each round has to go on from the result
        // of the one before.
        state = result.state;
    }
    const auto fifth = applyMove(state, core::HintJoker{});
    EXPECT_FALSE(fifth.accepted);
    // The refused hint does not push the count past the number of slots.
    EXPECT_EQ(fifth.state.hintViewed, 4);
    // Hints alone leave the perfect flag set.
    EXPECT_EQ(state.perfectBonus, true);
}

TEST(PlayMoves, AWordPlayedByMovesIsSolvedAndKnowsWhetherItWasPerfect) {
    // Straight in: perfect.
    const std::vector<PlayMove> straight = {core::TapBlock{AB}, core::TapBlock{CD}, core::DropBlock{EF, {3}},
                                            core::DropBlock{GH, {}}};
    // AB and CD take slots 1 and 2 as the first free ones, and EF is dropped on 3. GH is dropped
    // over no slot and lands in 4, the only one left.
    const GameState1 perfect = replay(word(), straight);
    EXPECT_TRUE(core::WordBlockGameLogic::isCorrectWord(perfect));
    EXPECT_EQ(perfect.perfectBonus, true);
    // A decoy placed and taken back out is a correction.
    const std::vector<PlayMove> corrected = {core::TapBlock{XY}, core::TapBlock{XY}, core::TapBlock{AB}, core::TapBlock{CD},
                                             core::TapBlock{EF}, core::TapBlock{GH}};
    // The first tap puts XY in slot 1 and the second sends it home, which clears the flag. Slot 1
    // is free again, so the four taps that follow fill slots 1 to 4 in the right order; the flag
    // does not come back.
    const GameState1 solved = replay(word(), corrected);
    EXPECT_TRUE(core::WordBlockGameLogic::isCorrectWord(solved));
    EXPECT_EQ(solved.perfectBonus, false);
    // The jokers alone solve it too.
    const GameState1 shown = replay(word(), {core::ShowJoker{}, core::ShowJoker{}, core::ShowJoker{}, core::ShowJoker{}});
    // The four jokers lock EF, AB, GH and CD in tray order, in slots 3, 1, 4 and 2.
    EXPECT_TRUE(core::WordBlockGameLogic::isCorrectWord(shown));
}

// Each state breaks one rule, and the check answers with a text naming the block or slot; an empty
// text means that nothing is broken.
TEST(PlayMoves, TheShowableCheckNamesWhatBreaks) {
    struct Case {
        GameState1 state;
        const char* expected;
    };
    GameState1 twoInOne = wordWith({{AB, 1}, {CD, 1}});
    // Only the index is changed here. The area still says tray, so the two fields contradict each
    // other.
    GameState1 trayAndSlot = word();
    (*trayAndSlot.blockList)[AB].areaIndex = 2;
    GameState1 beyond = wordWith({{AB, 5}});
    // AB belongs in slot 1. A wrong slot is fine for a block the player can still move, but not
    // for a locked one.
    GameState1 lockedAway = wordWith({{AB, 2}});
    (*lockedAway.blockList)[AB].blockType = core::BlockType::K_TYPE_BLOCK_JOKER_SHOW;
    // The texts number blocks from 0 and slots from 1, so AB appears as block 2.
    for (const Case& c : {Case{twoInOne, "slot 1 holds two blocks"}, Case{trayAndSlot, "block 2 is in the tray and in slot 2"},
                          Case{beyond, "block 2 is in slot 5 of 4"}, Case{lockedAway, "block 2 is locked outside its own slot"}}) {
        EXPECT_EQ(checkShowable(c.state), c.expected);
    }
    EXPECT_EQ(checkShowable(word()), "");
}

}  // namespace
