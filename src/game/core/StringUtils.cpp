/*
 * Splits, cuts, strips and checks UTF-8 text byte by byte, without decoding code points. Splitting
 * and cutting find letter boundaries by continuation bytes alone and accept malformed text, while
 * the validity check applies the full encoding rules.
 */
#include "game/core/StringUtils.h"

namespace core::StringUtils {

namespace {

bool isContinuationByte(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

}  // namespace

std::string stringFromTable(const std::vector<std::string>& texts) {
    std::string joined;
    for (const auto& text : texts) joined += text;
    return joined;
}

std::vector<std::string> letters(std::string_view word) {
    std::vector<std::string> result;
    size_t i = 0;
    while (i < word.size()) {
        // Starting one past i takes at least one byte per letter, so the loop ends even on a stray
        // continuation byte. The bytes C3 A9 61 give two letters, of two bytes and one.
        size_t end = i + 1;
        while (end < word.size() && isContinuationByte(static_cast<unsigned char>(word[end]))) ++end;
        result.emplace_back(word.substr(i, end - i));
        i = end;
    }
    return result;
}

// The result is a view into text's own storage and must not outlive it. With the bytes 61 C3 A9
// and a limit of 2, end steps from the continuation byte A9 back to C3, and only 61 is kept.
std::string_view cutAtLetter(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t end = maxBytes;
    // Step back over the letter that the limit falls into: its continuation bytes and the
    // byte that leads them.
    while (end > 0 && isContinuationByte(static_cast<unsigned char>(text[end]))) --end;
    return text.substr(0, end);
}

bool isWhitespace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string removeWhitespace(std::string_view text) {
    std::string result;
    for (char c : text) {
        if (!isWhitespace(c)) result += c;
    }
    return result;
}

// Comparing single bytes cannot damage a longer letter, since all bytes of a multi-byte UTF-8
// sequence are 0x80 or above. Only the ASCII hyphen is dropped; other dashes stay.
std::string removeWhitespaceAndHyphens(std::string_view text) {
    std::string result;
    for (char c : text) {
        if (!isWhitespace(c) && c != '-') result += c;
    }
    return result;
}

bool isValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        // These bounds apply to the second byte only, where some lead bytes allow a narrower
        // range; later bytes use the full 0x80-0xBF. ED A0 80, which would be U+D800, fails
        // because A0 is above 9F.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (byte <= 0x7F) {
            ++i;
            continue;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            if (byte == 0xE0) low = 0xA0;   // overlong
            if (byte == 0xED) high = 0x9F;  // surrogates
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            if (byte == 0xF0) low = 0x90;   // overlong
            if (byte == 0xF4) high = 0x8F;  // past U+10FFFF
        } else {
            // Reached by a continuation byte with no lead, by C0 and C1, which could only start
            // overlong forms, and by F5 and above.
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            const unsigned char min = k == 1 ? low : 0x80;
            const unsigned char max = k == 1 ? high : 0xBF;
            if (next < min || next > max) return false;
        }
        i += length;
    }
    return true;
}

std::string upperAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

}  // namespace core::StringUtils
