/*
 * Checks text helpers on literals, with no files involved: folding accented French letters to
 * ASCII through a character map, splitting, joining and stripping text, and telling valid UTF-8
 * from invalid. Folding and validation run over tables of named cases; the other tests call the
 * functions directly. Lengths are counted in bytes, so an unfolded accented letter counts as more
 * than one.
 */
#include "game/core/NormalizationModel.h"
#include "game/core/NormalizedReferenceFr.h"
#include "game/core/StringUtils.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

using core::NormalizedReferenceFr;
using core::NormalizationModel::getNormalizedString;
using core::NormalizationModel::getNormalizedStringLength;

struct FoldCase {
    const char* name;
    std::string input;
    std::string folded;
};

class Folding : public ::testing::TestWithParam<FoldCase> {};

// The length function must agree with the size in bytes of the folded text: ŒUF stays unfolded and
// counts 4, two for the ligature and one for each other letter.
TEST_P(Folding, FoldsAndCounts) {
    const auto& c = GetParam();
    EXPECT_EQ(getNormalizedString(c.input, NormalizedReferenceFr()), c.folded);
    EXPECT_EQ(getNormalizedStringLength(c.input, NormalizedReferenceFr()), c.folded.size());
}

// Some literals are split after a hex escape because A, B and C are hex digits themselves and
// would be read as part of it. The bytes C0, C1, F5 and FF never occur in valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Texts, Folding,
    ::testing::Values(
        FoldCase{"Empty", "", ""},
        FoldCase{"AccentInTheMiddle", "XÎY", "XIY"},
        FoldCase{"CaseIsKept", "Éé", "Ee"},
        FoldCase{"CapitalYDiaeresisIsNotFolded", "Ÿ", "Ÿ"},
        FoldCase{"LigatureIsNotFolded", "ŒUF", "ŒUF"},
        FoldCase{"AsciiUnchanged", "HELLO WORLD-42", "HELLO WORLD-42"},
        FoldCase{"StrayContinuationDropped", "\x80" "ABC", "ABC"},
        FoldCase{"InvalidLeadBytesDropped", "A\xC0\xC1\xF5\xFF" "B", "AB"},
        FoldCase{"FrenchWord", "FENÊTRE", "FENETRE"},
        FoldCase{"Cedilla", "FAÇADE", "FACADE"},
        FoldCase{"ThreeByteCharacterPasses", "A€B", "A€B"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NormalizedReferenceFr, HoldsTheFiftyOneLettersEachFoldedToOneAsciiByte) {
    const auto& map = NormalizedReferenceFr();
    EXPECT_EQ(map.size(), 51u);
    int capitals = 0;
    for (const auto& [accented, base] : map) {
        EXPECT_EQ(accented.size(), 2u) << accented;
        // Must hold before base[0] is read below, hence the assertion that stops the test.
        ASSERT_EQ(base.size(), 1u) << accented;
        // The cast is needed because isalpha is undefined for a negative char.
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(base[0]))) << accented;
        if (std::isupper(static_cast<unsigned char>(base[0]))) ++capitals;
    }
    // Leaves 26 small letters of the 51.
    EXPECT_EQ(capitals, 25);
}

// A replacement may be longer than one byte, and a letter missing from the map passes unchanged:
// EE gives 2 bytes and À another 2, so the length is 4.
TEST(NormalizationModel, UsesTheMapItIsGiven) {
    const core::CharacterMap custom = {{"É", "EE"}};
    EXPECT_EQ(getNormalizedString("ÉÀ", custom), "EEÀ");
    EXPECT_EQ(getNormalizedStringLength("ÉÀ", custom), 4u);
}

// The two bytes of É stay together as one entry, and a space is an entry of its own.
TEST(StringUtils, LettersKeepContinuationBytesWithTheirLead) {
    EXPECT_EQ(core::StringUtils::letters("ÉCO LE"),
              (std::vector<std::string>{"É", "C", "O", " ", "L", "E"}));
    EXPECT_TRUE(core::StringUtils::letters("").empty());
}

TEST(StringUtils, StringFromTableJoinsWithNothingBetween) {
    EXPECT_EQ(core::StringUtils::stringFromTable({}), "");
    EXPECT_EQ(core::StringUtils::stringFromTable({"AB", "", "CDE"}), "ABCDE");
}

// Only the first function drops hyphens. Upper-casing leaves è, û and é as they are, since their
// bytes lie outside ASCII.
TEST(StringUtils, RemovesSeparatorsAndUpperCasesOnlyAscii) {
    using namespace core::StringUtils;
    EXPECT_EQ(removeWhitespaceAndHyphens(" A-B\tC\nD "), "ABCD");
    EXPECT_EQ(removeWhitespace("A-B C"), "A-BC");
    EXPECT_EQ(upperAscii("crème-brûlée"), "CRèME-BRûLéE");
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    bool valid;
};

class Utf8Validity : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validity, Classifies) {
    EXPECT_EQ(core::StringUtils::isValidUtf8(GetParam().bytes), GetParam().valid);
}

// The overlong cases spell a slash in two and three bytes instead of one. ED A0 80 would be
// U+D800, a surrogate, and F4 90 80 80 would be U+110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8Validity,
    ::testing::Values(Utf8Case{"Ascii", "ABC", true}, Utf8Case{"TwoBytes", "É", true},
                      Utf8Case{"ThreeBytes", "€", true}, Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", true},
                      Utf8Case{"LoneContinuation", "\x80", false}, Utf8Case{"Truncated", "\xC3", false},
                      Utf8Case{"Overlong", "\xC0\xAF", false}, Utf8Case{"OverlongThree", "\xE0\x80\xAF", false},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                      Utf8Case{"PastMaximum", "\xF4\x90\x80\x80", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
