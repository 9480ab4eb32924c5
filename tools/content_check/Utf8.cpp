/*
 * Reads UTF-8 by hand, one code point per step, and passes normalisation, case and character
 * classes to ICU. decode, firstInvalidByte and printable walk the text with the same step and
 * differ in how they treat a step of length 0: give up, return the offset, or escape one byte and
 * go on. Normalising works on whole strings, so code points go through toIcu to ICU's UTF-16 and
 * come back through fromIcu, while case is mapped one code point at a time.
 */
#include "Utf8.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <stdexcept>

namespace {

// One decoding step: the code point at text[pos] and its length, or length 0 when the
// bytes there are not a valid UTF-8 sequence.
struct Step {
  char32_t codePoint = 0;
  std::size_t length = 0;
};

Step decodeAt(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only start overlong forms, so
  // they end in the failing branch, as does 0xF5 and above, which would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return {};
  }
  // Must come before the loop, which would otherwise read past the end of a sequence cut short.
  if (pos + length > text.size()) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return {};
    // Each continuation byte adds six bits: C3 89 starts as 3, then (3 << 6) | 9 gives 0xC9, É.
    value = (value << 6) | (next & 0x3F);
  }
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  // The minimum catches overlong forms the lead byte alone does not show: E0 80 AF has a valid
  // shape but gives 0x2F, below 0x800.
  if (value < minimum || value > 0x10FFFF || surrogate) return {};
  return {value, length};
}

icu::UnicodeString toIcu(std::u32string_view text) {
  return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                       static_cast<int32_t>(text.size()));
}

std::u32string fromIcu(const icu::UnicodeString& text) {
  std::u32string out;
  // Moves by code point, not by UTF-16 unit, so a surrogate pair comes out as one character.
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    out.push_back(static_cast<char32_t>(text.char32At(i)));
  }
  return out;
}

const icu::Normalizer2& normalizer(bool compose) {
  // ICU owns the shared instance, so returning a reference is enough and no caller may delete it.
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* n = compose ? icu::Normalizer2::getNFCInstance(status)
                                      : icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status) || n == nullptr) {
    throw std::runtime_error(std::string("ICU normaliser unavailable: ") + u_errorName(status));
  }
  return *n;
}

// Text that is not valid UTF-8 is compared byte by byte: it is reported elsewhere.
std::u32string decodeOrBytes(std::string_view text) {
  if (auto decoded = Utf8::decode(text)) return *decoded;
  return std::u32string(text.begin(), text.end());
}

}  // namespace

namespace Utf8 {

std::optional<std::u32string> decode(std::string_view text) {
  std::u32string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const Step step = decodeAt(text, pos);
    if (step.length == 0) return std::nullopt;
    out.push_back(step.codePoint);
    pos += step.length;
  }
  return out;
}

std::size_t firstInvalidByte(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const Step step = decodeAt(text, pos);
    if (step.length == 0) return pos;
    pos += step.length;
  }
  return std::string_view::npos;
}

std::string encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // Œ, U+0152, becomes C5 92: 0x152 >> 6 is 5, and the low six bits are 0x12.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string encode(std::u32string_view codePoints) {
  std::string out;
  for (char32_t c : codePoints) out += encode(c);
  return out;
}

std::string printable(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const Step step = decodeAt(text, pos);
    if (step.length == 0) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[pos]));
      out += escaped;
      // Skips just the one bad byte, so good text right after it survives: C3 41 prints as \xC3A.
      ++pos;
    } else {
      out.append(text.substr(pos, step.length));
      pos += step.length;
    }
  }
  return out;
}

std::string describe(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  // Spaces, control codes and combining marks would show as nothing or attach to the opening
  // quote, so they are given by number alone.
  const bool printable = c > 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) &&
                         u_getCombiningClass(static_cast<UChar32>(c)) == 0;
  if (!printable) return code;
  return "'" + encode(c) + "' (" + code + ")";
}

bool isComposed(std::u32string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const bool result = normalizer(true).isNormalized(toIcu(text), status);
  // An ICU error counts as not composed, while composed() answers the same error with its input
  // unchanged.
  return U_SUCCESS(status) && result;
}

std::u32string composed(std::u32string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString out = normalizer(true).normalize(toIcu(text), status);
  if (U_FAILURE(status)) return std::u32string(text);
  return fromIcu(out);
}

std::string upper(std::string_view text) {
  std::u32string out = decodeOrBytes(text);
  // The simple mapping gives one code point for one, so it can be done in place; ß, which has no
  // single capital here, stays as it is.
  for (char32_t& c : out) c = static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
  return encode(out);
}

std::string foldedUpper(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  // Splitting has to come first: it turns É into E plus a separate mark that the loop can drop. Œ
  // has no such split and stays one letter.
  const icu::UnicodeString split = normalizer(false).normalize(toIcu(decodeOrBytes(text)), status);
  std::u32string out;
  for (char32_t c : fromIcu(split)) {
    if (u_charType(static_cast<UChar32>(c)) == U_NON_SPACING_MARK) continue;
    out.push_back(static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))));
  }
  return encode(out);
}

}  // namespace Utf8
