/*
 * Checks how a word's tray is filled: its own blocks first, then decoy blocks cut from other words
 * up to ten in all. CoreWorld joins the content, the store and a scripted random source, so a test
 * pushes draws in the order in which the code will use them. Choosing decoys records their words
 * in the store under wrongWordList, and the complete set-up must leave that list empty. The last
 * group runs the set-up as a whole, once with seeded draws over all the fixture words.
 */
#include "game/core/DockType.h"
#include "game/core/StringUtils.h"
#include "game/core/SeededRandom.h"
#include "game/core/TableUtils.h"
#include "core/support/CoreWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using core::Json;
using coretest::CoreWorld;
using coretest::languageOf;

// Decoy words each in a category of its own, so that a scripted draw picks one exactly:
// drawing decoy k takes the draws (k, 1).
core::WordContent decoyContent(std::initializer_list<const char*> decoys) {
    core::LanguageContent language;
    int number = 1;
    for (const char* word : decoys) {
        const std::string digits = std::to_string(number++);
        // Pads the number to four digits, so 1 gives cat0001. The subtraction is unsigned, so the
        // number must not go beyond four digits.
        const std::string code = "cat" + std::string(4 - digits.size(), '0') + digits;
        language.codes.push_back(code);
        language.names.emplace(code, "NAME");
        language.words.emplace(code, std::vector<std::string>{word});
    }
    // Both languages get the same words, so the choice of language does not affect these tests.
    return core::WordContent(language, language);
}

// Pushes the two draws that pick each decoy. Draws for cutting a decoy are not included; a test
// whose decoy needs them pushes them afterwards.
void scriptDecoys(CoreWorld& world, std::initializer_list<int> categories) {
    for (int category : categories) {
        world.random.push(category);
        world.random.push(1);
    }
}

TEST(TableUtils, ShuffleSwapsFromTheEndWithDrawnPositions) {
    coretest::ScriptedRandom random({1, 2});
    std::vector<std::string> list = {"a", "b", "c"};
    core::TableUtils::shuffle(list, random);
    // k = 3 swaps positions 3 and 1: c b a; k = 2 swaps 2 with 2.
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
    // The bounds shrink from the list's length to 2. The first position is left without a draw of
    // its own, so lists of one or no element draw nothing.
    EXPECT_EQ(random.bounds, (std::vector<int>{3, 2}));
    std::vector<int> one = {7};
    std::vector<int> none;
    core::TableUtils::shuffle(one, random);
    core::TableUtils::shuffle(none, random);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(random.bounds.size(), 2u);
}

// Two word blocks leave 10 - 2 = 8 places, and four words of two blocks each fill them exactly.
TEST(DecoyBlocks, FourLetterDecoysFillEightPlacesWithoutRemoval) {
    CoreWorld world{decoyContent({"KLMN", "OPQR", "STUV", "WXYZ"})};
    scriptDecoys(world, {1, 2, 3, 4});
    const auto decoys = world.blocks.initBadLettersBlocks({"SA", "ND"}, "en", "cat0001");
    EXPECT_EQ(decoys, (std::vector<std::string>{"KL", "MN", "OP", "QR", "ST", "UV", "WX", "YZ"}));
    EXPECT_EQ(world.random.left(), 0u);
    EXPECT_EQ(world.document("NewGameState/en/wrongWordList"), Json::array({"KLMN", "OPQR", "STUV", "WXYZ"}));
}

// Four word blocks leave 6 places and the three decoys give exactly 6. Equal blocks are removed
// only when the count is passed, so SA, ND, WA and VE stay although the word has them too.
TEST(DecoyBlocks, ReachingTheCountExactlyKeepsDecoysEqualToWordBlocks) {
    CoreWorld world{decoyContent({"SAND", "WAVE", "KLMN"})};
    scriptDecoys(world, {1, 2, 3});
    const auto decoys = world.blocks.initBadLettersBlocks({"SA", "ND", "WA", "VE"}, "en", "cat0001");
    EXPECT_EQ(decoys, (std::vector<std::string>{"SA", "ND", "WA", "VE", "KL", "MN"}));
}

TEST(DecoyBlocks, PassingTheCountRemovesEveryBlockEqualToAWordBlockAndStops) {
    const std::vector<std::string> good = {"AB", "CD", "EF", "GH", "IJ"};
    struct Case {
        const char* firstDecoy;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // 2 + 2 + 3 drawn: AB and CD of the third word go, five are left for five places.
        {"KLMN", {"KL", "MN", "OP", "QR", "XY"}},
        // AB of the first word goes too: four are left and the tray holds nine blocks.
        {"ABQR", {"QR", "OP", "QR", "XY"}},
    };
    for (const auto& c : cases) {
        // A new world for each case, because the scripted draws and the stored decoy list carry
        // over from call to call.
        CoreWorld world{decoyContent({c.firstDecoy, "OPQR", "ABCDXY"})};
        scriptDecoys(world, {1, 2, 3});
        world.random.push(1);  // ABCDXY cuts AB CD XY
        // Only blocks equal to a word block are removed: QR comes from two decoys in the second
        // case and stays twice.
        EXPECT_EQ(world.blocks.initBadLettersBlocks(good, "en", "cat0001"), c.expected) << c.firstDecoy;
        EXPECT_EQ(world.random.left(), 0u);
    }
}

// Seven word blocks leave 3 places. Ten letters cut in pairs draw at 10, 8 and 6; the last 4 need
// no draw. The blocks after the third are dropped.
TEST(DecoyBlocks, KeepsOnlyTheFirstBlocksNeeded) {
    CoreWorld world{decoyContent({"KLMNOPQRST"})};
    scriptDecoys(world, {1});
    for (int draw : {1, 1, 1}) world.random.push(draw);  // KL MN OP QR ST
    EXPECT_EQ(world.blocks.initBadLettersBlocks({"AB", "CD", "EF", "GH", "IJ", "UV", "WX"}, "en", "cat0001"),
              (std::vector<std::string>{"KL", "MN", "OP"}));
}

TEST(DecoyBlocks, DecoyWordsLoseSpacesAndHyphensAndAreUpperCased) {
    CoreWorld world{decoyContent({"ab-cd", "EF GH"})};
    scriptDecoys(world, {1, 2});
    EXPECT_EQ(world.blocks.initBadLettersBlocks({"AA", "BB", "CC", "DD", "EE", "FF"}, "en", "cat0001"),
              (std::vector<std::string>{"AB", "CD", "EF", "GH"}));
    // The list keeps the words as the content spells them; only the blocks are upper-cased and
    // stripped.
    EXPECT_EQ(world.document("NewGameState/en/wrongWordList"), Json::array({"ab-cd", "EF GH"}));
}

// With ten word blocks there is no place left, so no draw is made. With two, 8 places are wanted
// but the only word gives two blocks, and the shorter list is returned without an error.
TEST(DecoyBlocks, TenWordBlocksNeedNoDecoyAndASmallLanguageGivesFewer) {
    CoreWorld world{decoyContent({"KLMN"})};
    const std::vector<std::string> ten(10, "AB");
    EXPECT_TRUE(world.blocks.initBadLettersBlocks(ten, "en", "cat0001").empty());
    EXPECT_TRUE(world.random.bounds.empty());
    EXPECT_EQ(world.blocks.initBadLettersBlocks({"AB", "CD"}, "en", "cat0001"), (std::vector<std::string>{"KL", "MN"}));
}

// The whole set-up on the fixture content, over many seeds: the invariants hold whatever
// the draws, and the decoy list is empty afterwards.
TEST(BlockSetUp, EveryDrawKeepsTheInvariants) {
    CoreWorld world;
    core::SeededRandom seeded(2024);
    // These helpers share the world's store and content but draw from the seeded source, not from
    // the scripted one.
    core::WordToGuessHelper words{world.store, world.content, seeded};
    core::BlockWordToGuessHelper blocks{words, seeded};
    for (const std::string language : {"en", "fr"}) {
        for (const auto& [code, list] : world.content.categoryTable(language)) {
            for (const auto& word : list) {
                const auto set = blocks.initBlockWordToGuess(word, language, code);
                ASSERT_LE(set.word.size(), 10u);
                // One slot for each block of the word. An empty slot means that its index has not
                // been seen yet.
                std::vector<std::string> ordered(static_cast<size_t>(set.numberOfBlock));
                for (const auto& entry : set.word) {
                    if (entry.dockType == core::DockType::K_GOOD_DOCK) {
                        // A good block's index is its place in the word, counted from 1; a decoy
                        // has none and carries -1.
                        ASSERT_GE(entry.index, 1);
                        ASSERT_LE(entry.index, set.numberOfBlock);
                        ASSERT_TRUE(ordered[static_cast<size_t>(entry.index - 1)].empty()) << "index twice";
                        ordered[static_cast<size_t>(entry.index - 1)] = entry.character;
                    } else {
                        ASSERT_EQ(entry.dockType, core::DockType::K_BAD_DOCK);
                        ASSERT_EQ(entry.index, -1);
                    }
                }
                // Joining the slots in index order must give the word back without its separator.
                // A missing index would leave a gap and a shorter text.
                EXPECT_EQ(core::StringUtils::stringFromTable(ordered), core::StringUtils::removeWhitespaceAndHyphens(word));
                // Both or neither: index 0 and type "none" must come together.
                EXPECT_EQ(set.separatorIndex == 0, set.separatorType == "none") << word;
                EXPECT_EQ(world.document("NewGameState/" + language + "/wrongWordList"), Json::array());
            }
        }
    }
}

TEST(BlockSetUp, UpperCasesTheWordAndReportsItsSeparator) {
    CoreWorld world{decoyContent({"KLMN", "OPQR", "STUV", "WXYZ"})};
    // The word is cut before decoys are drawn, so its draw comes first. ICE is one block and needs
    // none.
    world.random.push(2);  // ICE CREAM: CREAM cuts 3 + 2
    const auto set = world.blocks.initBlockWordToGuess("ice cream", "en", "cat0009");
    EXPECT_EQ(set.numberOfBlock, 3);
    EXPECT_EQ(set.separatorIndex, 2);
    EXPECT_EQ(set.separatorType, " ");
    std::vector<std::string> good(3);
    // The blocks are found by index, so the check does not depend on where they lie in the tray.
    for (const auto& entry : set.word) {
        if (entry.index > 0) good[static_cast<size_t>(entry.index - 1)] = entry.character;
    }
    EXPECT_EQ(good, (std::vector<std::string>{"ICE", "CRE", "AM"}));
    // Three word blocks leave 7 places. The four decoys give 8 blocks and the first seven are
    // kept.
    EXPECT_EQ(set.word.size(), 10u);
}

// Both parts of "A B" have one letter, so the cut throws. The word saved beforehand is still in
// the list, which shows that a refused word changes nothing in the store's decoy list.
TEST(BlockSetUp, ARefusedWordLeavesTheDecoyListUntouched) {
    CoreWorld world{decoyContent({"KLMN"})};
    world.words.saveWrongWord("KLMN", "en");
    EXPECT_THROW(world.blocks.initBlockWordToGuess("A B", "en", "cat0001"), core::BlockCutError);
    EXPECT_EQ(world.document("NewGameState/en/wrongWordList"), Json::array({"KLMN"}));
}

}  // namespace
