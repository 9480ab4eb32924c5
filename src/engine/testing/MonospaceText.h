#pragma once
// A text measurer for tests that need no font: every character (UTF-8 code point) is
// 0.5 x size wide, a line is 1.2 x size high and lines are 1.5 x size apart.
#include <string_view>

#include "engine/display/TextLayout.h"

namespace engine::harness {

class MonospaceText : public TextMeasurer {
public:
    TextLayout layout(std::string_view text, const TextStyle& style, double boxWidth) override;
    static double measure(std::string_view text, double size);
};

}  // namespace engine::harness
