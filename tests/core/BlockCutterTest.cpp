/*
 * Checks how a word is cut into blocks of two or three letters. Scripted draws pin exact cuts, and
 * a seeded generator then looks for a wrong block size over many lengths. cutLetters handles one
 * run of letters, initGoodLettersBlock cuts the parts on both sides of a space or hyphen, and
 * maxBlockCount gives the upper bound that the other two have to respect. Words that cannot be cut
 * must be refused by the last two alike.
 */
#include "game/core/BlockWordToGuessHelper.h"
#include "game/core/SeededRandom.h"
#include "game/core/StringUtils.h"
#include "core/support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

using core::BlockCutError;
using core::BlockWordToGuessHelper;
using coretest::ScriptedRandom;

// Counts letters and not bytes, so "ÉC" has size 2.
std::vector<size_t> blockSizes(const std::vector<std::string>& blocks) {
    std::vector<size_t> sizes;
    for (const auto& block : blocks) sizes.push_back(core::StringUtils::letters(block).size());
    return sizes;
}

// Neighbouring letters differ, so a lost or swapped letter shows when the blocks are joined again.
// After Z it starts over at A.
std::string lettersOfLength(size_t n) {
    std::string word;
    for (size_t i = 0; i < n; ++i) word += static_cast<char>('A' + i % 26);
    return word;
}

struct CutCase {
    const char* name;
    size_t letters;
    std::vector<int> draws;     // the random answers, in order
    std::vector<size_t> sizes;  // the block sizes they must give
    size_t drawCount;           // how many draws the cut makes
};

class Cutter : public ::testing::TestWithParam<CutCase> {};

// A draw is made only while there is a choice: a rest of 2 or 3 is one block and a rest of 4 is
// two pairs. Eleven with draws 2, 1, 2 goes 11, 8, 6, 3 and takes the last 3 without a draw.
// Lengths 12 to 15 have fixed cuts and draw nothing. Sixteen draws four times, down to 4, which
// gives 2 and 2.
TEST_P(Cutter, CutsIntoTheExpectedSizes) {
    const auto& c = GetParam();
    ScriptedRandom random(c.draws);
    const auto word = lettersOfLength(c.letters);
    const auto blocks = BlockWordToGuessHelper::cutLetters(core::StringUtils::letters(word), random);
    EXPECT_EQ(blockSizes(blocks), c.sizes);
    EXPECT_EQ(core::StringUtils::stringFromTable(blocks), word);
    // One bound is recorded for each draw, so an extra or missing draw fails even when the sizes
    // are right.
    EXPECT_EQ(random.bounds.size(), c.drawCount);
}

// A draw of 1 takes two letters, a draw of 2 takes three.
INSTANTIATE_TEST_SUITE_P(
    Counts, Cutter,
    ::testing::Values(CutCase{"None", 0, {}, {}, 0}, CutCase{"Two", 2, {}, {2}, 0},
                      CutCase{"Three", 3, {}, {3}, 0}, CutCase{"Four", 4, {}, {2, 2}, 0},
                      CutCase{"FiveTwoFirst", 5, {1}, {2, 3}, 1}, CutCase{"FiveThreeFirst", 5, {2}, {3, 2}, 1},
                      CutCase{"SixPairs", 6, {1}, {2, 2, 2}, 1}, CutCase{"SixTriples", 6, {2}, {3, 3}, 1},
                      CutCase{"Eleven", 11, {2, 1, 2}, {3, 2, 3, 3}, 3},
                      CutCase{"Twelve", 12, {}, {2, 2, 2, 3, 3}, 0}, CutCase{"Thirteen", 13, {}, {3, 3, 3, 2, 2}, 0},
                      CutCase{"Fourteen", 14, {}, {3, 3, 3, 3, 2}, 0}, CutCase{"Fifteen", 15, {}, {3, 3, 3, 3, 3}, 0},
                      CutCase{"SixteenIsRandomAgain", 16, {2, 2, 2, 2}, {3, 3, 3, 3, 2, 2}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cutter, RefusesASingleLetter) {
    ScriptedRandom random;
    EXPECT_THROW(BlockWordToGuessHelper::cutLetters({"A"}, random), BlockCutError);
}

// Covers 2 letters, the shortest run that can be cut, to 21, the longest that fits in ten blocks:
// nine pairs and a triple. The fixed seed makes a failure repeat.
TEST(Cutter, NeverLeavesAOneLetterBlockWhateverTheDraws) {
    core::SeededRandom random(7);
    for (size_t n = 2; n <= 21; ++n) {
        for (int round = 0; round < 50; ++round) {
            const auto word = lettersOfLength(n);
            const auto blocks = BlockWordToGuessHelper::cutLetters(core::StringUtils::letters(word), random);
            ASSERT_EQ(core::StringUtils::stringFromTable(blocks), word);
            for (size_t size : blockSizes(blocks)) ASSERT_TRUE(size == 2 || size == 3) << n;
            ASSERT_LE(blocks.size(), static_cast<size_t>(BlockWordToGuessHelper::maxBlockCount(word)));
        }
    }
}

// É takes two bytes in UTF-8. Counted in bytes, the word would have length 6 and the first block
// could end in the wrong place.
TEST(Cutter, CountsAccentedCapitalsAsOneLetter) {
    ScriptedRandom random({1});
    const auto blocks = BlockWordToGuessHelper::cutLetters(core::StringUtils::letters("ÉCOLE"), random);
    EXPECT_EQ(blocks, (std::vector<std::string>{"ÉC", "OLE"}));
}

struct WordCase {
    const char* name;
    std::string word;
    // Used by the first part, then by the second: with 1 and 2, ABCDE gives AB CDE and FGHIJ gives
    // FGH IJ.
    std::vector<int> draws;
    std::vector<std::string> blocks;
    // The position, counted from 1, of the first block after the separator, or 0 without one. AB
    // CDE before the space gives 3.
    int separatorIndex;
    std::string separatorType;
};

class GoodBlocks : public ::testing::TestWithParam<WordCase> {};

// A part of 2, 3, 4 or 12 letters uses no draw, so PÂTE-BRISÉE needs just one, for its six-letter
// second part.
TEST_P(GoodBlocks, CutsEachPartAndPlacesTheSeparator) {
    const auto& c = GetParam();
    ScriptedRandom random(c.draws);
    const auto cut = BlockWordToGuessHelper::initGoodLettersBlock(c.word, random);
    EXPECT_EQ(cut.blocks, c.blocks);
    EXPECT_EQ(cut.separatorIndex, c.separatorIndex);
    EXPECT_EQ(cut.separatorType, c.separatorType);
    EXPECT_EQ(random.left(), 0u) << "every scripted draw is used";
}

INSTANTIATE_TEST_SUITE_P(
    Words, GoodBlocks,
    ::testing::Values(
        WordCase{"FourLetters", "SAND", {}, {"SA", "ND"}, 0, "none"},
        WordCase{"FiveSpaceFive", "ABCDE FGHIJ", {1, 2}, {"AB", "CDE", "FGH", "IJ"}, 3, " "},
        WordCase{"ThreeHyphenSixPairs", "ABC-DEFGHI", {1}, {"ABC", "DE", "FG", "HI"}, 2, "-"},
        WordCase{"ThreeHyphenSixTriples", "ABC-DEFGHI", {2}, {"ABC", "DEF", "GHI"}, 2, "-"},
        WordCase{"TwoSpaceTwo", "AB CD", {}, {"AB", "CD"}, 2, " "},
        WordCase{"FixedCutFirstPart", "ABCDEFGHIJKL MN", {}, {"AB", "CD", "EF", "GHI", "JKL", "MN"}, 6, " "},
        WordCase{"FrenchHyphen", "PÂTE-BRISÉE", {1}, {"PÂ", "TE", "BR", "IS", "ÉE"}, 3, "-"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::string word;
};

class RefusedWords : public ::testing::TestWithParam<RefusedCase> {};

// The message has to quote the word, so that a bad entry can be found in the content. An exception
// of another type is not caught here and fails the test.
TEST_P(RefusedWords, AreRefusedWithAClearError) {
    ScriptedRandom random;
    const auto& word = GetParam().word;
    try {
        BlockWordToGuessHelper::initGoodLettersBlock(word, random);
        // Reached only when nothing was thrown.
        ADD_FAILURE() << "accepted \"" << word << "\"";
    } catch (const BlockCutError& error) {
        EXPECT_NE(std::string(error.what()).find("\"" + word + "\""), std::string::npos) << error.what();
    }
    // The bound must refuse the same words, or a check based on it would accept a word that the
    // game cannot cut.
    EXPECT_THROW(BlockWordToGuessHelper::maxBlockCount(word), BlockCutError);
}

INSTANTIATE_TEST_SUITE_P(
    Words, RefusedWords,
    ::testing::Values(RefusedCase{"Empty", ""}, RefusedCase{"OneLetter", "A"},
                      RefusedCase{"OneLetterFirstPart", "A BCD"}, RefusedCase{"OneLetterSecondPart", "ABC-D"},
                      RefusedCase{"LeadingSeparator", " ABCD"}, RefusedCase{"TrailingSeparator", "ABCD-"},
                      RefusedCase{"TwoSpaces", "AB CD EF"}, RefusedCase{"SpaceAndHyphen", "AB-CD EF"},
                      RefusedCase{"Tab", "AB\tCD"}, RefusedCase{"OnlyASeparator", "-"},
                      RefusedCase{"TooLongForTenBlocks", "ABCDEFGHIJKLMNOPQRSTUV"}),
    [](const auto& info) { return std::string(info.param.name); });

// The total includes the separator. The inner limit leaves the second part at least 2 letters:
// with a total of 21 and a first part of 18, it has 2, which makes 9 + 1 = 10 blocks.
TEST(GoodBlocks, AcceptsEveryOneSeparatorWordOfUpToTwentyOneCharacters) {
    for (size_t total = 4; total <= 21; ++total) {
        for (size_t first = 2; first + 3 <= total; ++first) {
            const std::string word = lettersOfLength(first) + " " + lettersOfLength(total - first - 1);
            EXPECT_LE(BlockWordToGuessHelper::maxBlockCount(word), BlockWordToGuessHelper::K_MAX_BLOCKS) << word;
        }
        EXPECT_LE(BlockWordToGuessHelper::maxBlockCount(lettersOfLength(total)), 10);
    }
}

// 21 letters give 10 blocks, nine pairs and a triple. 14 letters would make 7 pairs, but the fixed
// cut gives 5. With a separator the parts are added: 1 for ABC and 2 for DEFGH.
TEST(GoodBlocks, MaxBlockCountTakesThePairsOrTheFixedCut) {
    EXPECT_EQ(BlockWordToGuessHelper::maxBlockCount("ABCDEFGHIJKLMNOPQRSTU"), 10);
    EXPECT_EQ(BlockWordToGuessHelper::maxBlockCount("ABCDEFGHIJKLMN"), 5);
    EXPECT_EQ(BlockWordToGuessHelper::maxBlockCount("ABC DEFGH"), 3);
}

}  // namespace
