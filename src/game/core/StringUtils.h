#pragma once
// Small text helpers of the puzzle core. Words are UTF-8; a "letter" is one byte together
// with the continuation bytes (0x80-0xBF) that follow it, which is how the block cutter and
// the word check count.
#include <string>
#include <string_view>
#include <vector>

namespace core::StringUtils {

// The texts joined in order with nothing between them; the empty list gives "".
std::string stringFromTable(const std::vector<std::string>& texts);

// The word split into letters, in order.
std::vector<std::string> letters(std::string_view word);

// True for the ASCII whitespace characters (space, tab, line feed, vertical tab, form feed,
// carriage return).
bool isWhitespace(char c);

std::string removeWhitespace(std::string_view text);

// What the word check and the letter count compare: no whitespace and no hyphen.
std::string removeWhitespaceAndHyphens(std::string_view text);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF).
bool isValidUtf8(std::string_view text);

// The longest start of text that holds whole letters only and at most maxBytes bytes; the
// whole text when it fits. A cut never splits a letter, so a cut name stays valid UTF-8.
std::string_view cutAtLetter(std::string_view text, size_t maxBytes);

// ASCII letters upper-cased; every other byte, accented capitals included, unchanged.
std::string upperAscii(std::string_view text);

}  // namespace core::StringUtils
