/*
 * Pads a number's decimal text with leading zeros: for K_TYPE_LUCK, 7 becomes "007".
 */
#include "game/play/StringFormatForNumber.h"

namespace play::StringFormatForNumber {

namespace {

size_t widthOf(int kind) { return kind == K_TYPE_LUCK ? 3 : 0; }

}  // namespace

std::string stringFitFormat(int kind, core::Number n) {
    std::string text = std::to_string(n);
    const size_t width = widthOf(kind);
    // The test also keeps the unsigned subtraction from wrapping on longer texts such as "1234".
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

}  // namespace play::StringFormatForNumber
