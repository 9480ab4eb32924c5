#pragma once
// Relative luminance and contrast ratio of hex colours, the usual way readability is measured
// (a ratio of 4.5 suits body text, 3 large or bold text).
#include "game/shell/ColorUtils.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace shelltest {

inline double luminance(const std::string& hex) {
    auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const auto rgb = shell::ColorUtils::hex2rgb(hex);
    return 0.2126 * channel(rgb[0]) + 0.7152 * channel(rgb[1]) + 0.0722 * channel(rgb[2]);
}

inline double contrast(const std::string& a, const std::string& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace shelltest
