// Strict UTF-8 reading and the Unicode helpers the content check needs (composed form,
// case, accent folding). ICU does the Unicode work; decoding is strict by hand because
// ICU's converters replace bad bytes silently, and a bad byte is exactly what we report.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Utf8 {

// The code points of text, or nothing when text is not valid UTF-8 (stray or missing
// continuation bytes, overlong forms, surrogates, values above U+10FFFF).
std::optional<std::u32string> decode(std::string_view text);

// Byte offset of the first invalid sequence in text, or npos when text is valid.
std::size_t firstInvalidByte(std::string_view text);

std::string encode(char32_t codePoint);
std::string encode(std::u32string_view codePoints);

// text with every byte that is not part of valid UTF-8 written as \xNN, fit to print.
std::string printable(std::string_view text);

// "É (U+00C9)": a code point as a reader can find it in an editor.
std::string describe(char32_t codePoint);

bool isComposed(std::u32string_view text);      // already in Unicode normalisation form C
std::u32string composed(std::u32string_view text);

// Upper case of every letter (ICU simple case mapping), used to compare list entries.
std::string upper(std::string_view text);
// Upper case with accents dropped ("Pédé" and "PEDE" meet): for the deny-list, where a
// missing accent must not let a word through.
std::string foldedUpper(std::string_view text);

}  // namespace Utf8
