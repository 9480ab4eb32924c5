#pragma once
// Hex colour strings ("#0d0b14"), as the themes write them.
#include "engine/core/Color.h"

#include <array>
#include <stdexcept>
#include <string>

namespace shell {

class ColorError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

namespace ColorUtils {

// Red, green and blue, 0..255, from the first six characters left once every "#" is removed;
// case does not matter and anything after the sixth character is ignored. Throws ColorError
// when those six characters are not all hexadecimal digits.
std::array<int, 3> hex2rgb(const std::string& text);

// The same colour, opaque, as the 0..1 fractions that fills and strokes take. Throws
// ColorError as hex2rgb does.
engine::Color hex2color(const std::string& text);

}  // namespace ColorUtils
}  // namespace shell
