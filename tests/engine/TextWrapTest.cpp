/*
 * Checks how wrapText breaks text into lines, using a measure that counts characters instead of a
 * font, so a width in a case is simply a number of characters. The table of cases compares the
 * text of the lines, and a separate test looks at the reported widths.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/display/TextLayout.h"

using engine::wrapText;

namespace {
// One unit per code point.
double codePoints(std::string_view s) {
    double n = 0;
    // Skips UTF-8 continuation bytes, whose top bits are 10, so the two bytes of "é" count as one.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

std::vector<std::string> lines(std::string_view text, double width) {
    std::vector<std::string> out;
    for (const auto& l : wrapText(text, width, codePoints)) out.push_back(l.text);
    return out;
}
}  // namespace

struct WrapCase {
    const char* text;
    double width;
    std::vector<std::string> expected;
};

// GoogleTest finds this by its name and uses it to print a case readably.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << '"' << c.text << "\" in " << c.width; }

class WrapText : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapText, SplitsIntoLines) {
    const auto& c = GetParam();
    EXPECT_EQ(lines(c.text, c.width), c.expected) << c.text << " in " << c.width;
}

// Width 0 turns wrapping off but keeps line breaks. "hello world" is 11 wide, so it fits in 11 and
// splits at 10. A word wider than the line is cut between characters, not bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapText,
    ::testing::Values(WrapCase{"hello world", 0, {"hello world"}},
                      WrapCase{"hello\nworld", 0, {"hello", "world"}},
                      WrapCase{"hello world", 11, {"hello world"}},
                      WrapCase{"hello world", 10, {"hello", "world"}},
                      WrapCase{"a b c d e", 3, {"a b", "c d", "e"}},
                      WrapCase{"un été à la mer", 6, {"un été", "à la", "mer"}},
                      WrapCase{"abcdefgh", 3, {"abc", "def", "gh"}},
                      WrapCase{"ééééé", 2, {"éé", "éé", "é"}},
                      WrapCase{"go  far", 10, {"go far"}},
                      WrapCase{"", 10, {""}},
                      WrapCase{"one\n\ntwo", 10, {"one", "", "two"}}));

TEST(WrapText, ReportsTheWidthOfEveryLine) {
    const auto out = wrapText("ab cde", 4, codePoints);
    ASSERT_EQ(out.size(), 2u);
    // The space at the break is not counted: 2, not 3.
    EXPECT_DOUBLE_EQ(out[0].width, 2);
    EXPECT_DOUBLE_EQ(out[1].width, 3);
}
