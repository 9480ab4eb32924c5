/*
 * Parsing and checking both happen in hex2rgb, which hex2color calls before scaling each part to a
 * fraction, so the two reject the same strings.
 */
#include "game/shell/ColorUtils.h"

#include <algorithm>

namespace shell::ColorUtils {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::array<int, 3> hex2rgb(const std::string& text) {
    std::string digits = text;
    std::erase(digits, '#');
    std::array<int, 3> rgb{};
    for (size_t part = 0; part < rgb.size(); ++part) {
        // A string that is too short gives -1 here instead of a read past its end: "#12" yields 18
        // for red, then throws at green.
        const int high = digits.size() > 2 * part ? hexDigit(digits[2 * part]) : -1;
        const int low = digits.size() > 2 * part + 1 ? hexDigit(digits[2 * part + 1]) : -1;
        if (high < 0 || low < 0) throw ColorError("\"" + text + "\" is not a colour: expected # and six hexadecimal digits");
        rgb[part] = high * 16 + low;
    }
    return rgb;
}

engine::Color hex2color(const std::string& text) {
    const auto rgb = hex2rgb(text);
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f};
}

}  // namespace shell::ColorUtils
