/*
 * Checks the set-up of a new puzzle and the test that decides whether the placed blocks spell the
 * word. Set-up draws a word, cuts it into blocks, adds decoys and writes all of it into a
 * GameState1. isCorrectWord() then needs only that state: it joins the blocks by slot and compares
 * the result with the word without its separators. The set-up tests use the fixture content, while
 * the checks build their states by hand with puzzle().
 */
#include "game/core/AreaPositionType.h"
#include "game/core/DockType.h"
#include "core/support/CoreWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using core::BlockRecord;
using core::GameState1;
using core::WordBlockGameLogic;
using coretest::CoreWorld;

class WordSetUp : public ::testing::Test {
protected:
    CoreWorld world;
};

TEST_F(WordSetUp, FillsTheCategoryStateWithAFreshPuzzle) {
    GameState1 state = core::spawnDefaultGameState1();
    // These fields start with used values, so the test can tell a reset from a default that was
    // never touched.
    state.hintViewed = 3;
    state.perfectBonus = false;
    state.unknown["kept"] = "yes";
    world.chances.perfectBonus = false;
    // Only the word is scripted. How it is cut is left open, so the checks below test rules and
    // not exact blocks.
    world.random.push(2);  // the second word of cat0001: BANANA
    world.logic.initStateBlockListForEachCategory(state, "cat0001", "en");

    EXPECT_EQ(state.wordToGuess->word, "BANANA");
    EXPECT_EQ(state.wordToGuess->category, "cat0001");
    EXPECT_EQ(state.hintViewed, 0);
    EXPECT_EQ(state.perfectBonus, true);
    EXPECT_TRUE(world.chances.perfectBonus);
    EXPECT_EQ(state.separatorIndex, 0);
    EXPECT_EQ(state.separatorType, "none");
    EXPECT_EQ(state.currentTotalCredits, 2014) << "fields outside the puzzle stay";
    EXPECT_EQ(state.unknown["kept"], "yes");

    ASSERT_TRUE(state.blockList.has_value());
    const auto& blocks = *state.blockList;
    ASSERT_LE(blocks.size(), 10u);
    // The set is sorted and drops repeats. With its size and last value both equal to
    // guessBlockNumber and its first value 1, the good blocks cover every slot: for 3 slots,
    // exactly 1, 2 and 3.
    std::set<core::Number> goodIndexes;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const BlockRecord& block = blocks[i];
        EXPECT_EQ(block.dockIndex, static_cast<core::Number>(i + 1));
        EXPECT_EQ(block.blockColor, static_cast<core::Number>(i + 1));
        EXPECT_EQ(block.areaIndex, 0);
        EXPECT_EQ(block.areaPosition, core::AreaPositionType::K_TYPE_DOCK);
        EXPECT_EQ(block.blockType, 1);
        EXPECT_EQ(block.type, 1);
        if (block.dockType == core::DockType::K_GOOD_DOCK) {
            goodIndexes.insert(*block.goodIndex);
        } else {
            EXPECT_EQ(block.dockType, core::DockType::K_BAD_DOCK);
            EXPECT_EQ(block.goodIndex, -1);
        }
    }
    ASSERT_TRUE(state.guessBlockNumber.has_value());
    EXPECT_EQ(goodIndexes.size(), static_cast<size_t>(*state.guessBlockNumber));
    EXPECT_EQ(*goodIndexes.begin(), 1);
    EXPECT_EQ(*goodIndexes.rbegin(), *state.guessBlockNumber);
}

TEST_F(WordSetUp, TheBlocksPutInTheirSlotsSolveTheWord) {
    GameState1 state = core::spawnDefaultGameState1();
    world.random.push(3);  // PÂTE-BRISÉE
    world.makeCategoryFolder("fr", "cat0002");
    world.logic.initStateBlockListForEachCategory(state, "cat0002", "fr");
    ASSERT_EQ(state.wordToGuess->word, "PÂTE-BRISÉE");
    EXPECT_EQ(state.separatorType, "-");
    for (auto& block : *state.blockList) {
        // Each good block goes to the slot named by its goodIndex; decoys stay in the tray. The
        // word must then read right although the hyphen is on no block.
        if (block.dockType == core::DockType::K_GOOD_DOCK) block.areaIndex = block.goodIndex;
    }
    EXPECT_TRUE(WordBlockGameLogic::isCorrectWord(state));
}

TEST_F(WordSetUp, ACategoryWithEveryWordSolvedIsRefusedAndTheStateKept) {
    world.makeCategoryFolder("en", "cat0002");
    world.words.saveWordByCategory(std::string("cat0002"), std::string("TENNIS"), "en");
    world.words.saveWordByCategory(std::string("cat0002"), std::string("RUGBY"), "en");
    GameState1 state = core::spawnDefaultGameState1();
    EXPECT_THROW(world.logic.initStateBlockListForEachCategory(state, "cat0002", "en"), core::NoWordLeftError);
    // The whole state is compared, so a refused category must leave no half-written puzzle behind.
    EXPECT_EQ(state, core::spawnDefaultGameState1());
}

// A puzzle state with the given blocks: (text, slot) pairs; slot 0 is the tray.
GameState1 puzzle(const std::string& word, core::Number slots, std::vector<std::pair<std::string, core::Number>> blocks) {
    // The default state already holds a wordToGuess, which the next line relies on.
    GameState1 state = core::spawnDefaultGameState1();
    state.wordToGuess->word = word;
    state.guessBlockNumber = slots;
    state.blockList = std::vector<BlockRecord>{};
    for (const auto& [text, slot] : blocks) {
        // Only the text and the slot are set; the other fields keep their defaults, as the cases
        // differ in nothing else.
        BlockRecord block = core::spawnDefaultBlockRecord();
        block.characters = text;
        block.areaIndex = slot;
        state.blockList->push_back(block);
    }
    return state;
}

struct CheckCase {
    const char* name;
    GameState1 state;
    bool right;
};

class WordCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(WordCheck, ComparesTheSlotsWithTheWord) { EXPECT_EQ(WordBlockGameLogic::isCorrectWord(GetParam().state), GetParam().right); }

// What counts is the joined text, not the original cut: ABC + DE is as good as AB + CDE. The
// number of filled slots must still match, so AB + C + DE spells ABCDE but fails with 2 slots.
// ASCII letters of the word are upper-cased, so "t-Shirt" becomes TSHIRT, but É never equals E.
INSTANTIATE_TEST_SUITE_P(
    States, WordCheck,
    ::testing::Values(
        CheckCase{"NothingPlaced", puzzle("ABCDE", 2, {{"AB", 0}, {"CDE", 0}}), false},
        CheckCase{"OneSlotEmpty", puzzle("ABCDEFG", 3, {{"AB", 1}, {"CDE", 2}, {"FG", 0}}), false},
        CheckCase{"LastSlotFilled", puzzle("ABCDEFG", 3, {{"AB", 1}, {"CDE", 2}, {"FG", 3}}), true},
        CheckCase{"DecoysWithTheSameTexts", puzzle("ABCDE", 2, {{"XY", 0}, {"CDE", 2}, {"AB", 1}}), true},
        CheckCase{"OtherCutReadingTheWord", puzzle("ABCDE", 2, {{"ABC", 1}, {"DE", 2}}), true},
        CheckCase{"WrongOrder", puzzle("ABCDE", 2, {{"CDE", 1}, {"AB", 2}}), false},
        CheckCase{"SlotOrderNotListOrder", puzzle("ABCDE", 2, {{"CDE", 2}, {"AB", 1}}), true},
        CheckCase{"SpaceLeftOut", puzzle("ICE CREAM", 3, {{"ICE", 1}, {"CRE", 2}, {"AM", 3}}), true},
        CheckCase{"HyphenLeftOut", puzzle("T-SHIRT", 2, {{"TSH", 1}, {"IRT", 2}}), true},
        CheckCase{"AsciiUpperCased", puzzle("t-Shirt", 2, {{"TSH", 1}, {"IRT", 2}}), true},
        CheckCase{"AccentsAreNotFolded", puzzle("ÉCOLE", 2, {{"EC", 1}, {"OLE", 2}}), false},
        CheckCase{"AccentsCompareAsTheyAre", puzzle("ÉCOLE", 2, {{"ÉC", 1}, {"OLE", 2}}), true},
        CheckCase{"MoreBlocksThanSlots", puzzle("ABCDE", 2, {{"AB", 1}, {"C", 2}, {"DE", 3}}), false},
        CheckCase{"FewerBlocksThanSlots", puzzle("ABCDE", 3, {{"AB", 1}, {"CDE", 2}}), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first three states would be right as built, AB in the single slot, so the one value taken
// away is what makes each of them fail.
TEST(WordCheck, DamagedStatesAreNeverRight) {
    GameState1 noWord = puzzle("AB", 1, {{"AB", 1}});
    noWord.wordToGuess.reset();
    GameState1 noSlots = puzzle("AB", 1, {{"AB", 1}});
    noSlots.guessBlockNumber.reset();
    GameState1 noLetters = puzzle("AB", 1, {{"AB", 1}});
    (*noLetters.blockList)[0].characters.reset();
    GameState1 noBlocks = puzzle("AB", 1, {});
    noBlocks.blockList.reset();
    for (const auto& state : {noWord, noSlots, noLetters, noBlocks}) EXPECT_FALSE(WordBlockGameLogic::isCorrectWord(state));
}

// A byte count would give 8 for FENÊTRE, since Ê takes two bytes in UTF-8. PÂTE-BRISÉE has 11
// characters and 13 bytes, and loses the hyphen to give 10.
TEST(LetterCount, CountsLettersNotBytesOrSeparators) {
    const std::vector<std::pair<std::string, size_t>> cases = {
        {"SAND", 4}, {"ICE CREAM", 8}, {"T-SHIRT", 6}, {"FENÊTRE", 7}, {"PÂTE-BRISÉE", 10}, {"", 0}};
    for (const auto& [word, letters] : cases) EXPECT_EQ(WordBlockGameLogic::getTotalCharacter(word), letters) << word;
}

}  // namespace
