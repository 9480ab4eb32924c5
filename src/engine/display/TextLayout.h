#pragma once
// How a text is laid out: its lines and their widths, measured by a TextMeasurer (the font
// registry of the SDL layer in the game, a fixed-width fake in tests). Lines are laid out by
// the font's ascent and line height, so accented capitals never move the baseline.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlign { left, center, right };

struct TextStyle {
    std::string font{};  // a registered font name, such as "Nexa Bold"
    double size = 14;   // content units
};

struct TextLine {
    std::string text{};
    double width = 0;  // content units
};

struct TextLayout {
    std::vector<TextLine> lines;
    double width = 0;       // the widest line
    double height = 0;      // (lines - 1) * lineHeight + fontHeight
    double lineHeight = 0;  // from one baseline to the next
    double fontHeight = 0;  // ascent + descent of one line
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Lays text out in style; with boxWidth > 0 lines wrap to fit it.
    virtual TextLayout layout(std::string_view text, const TextStyle& style, double boxWidth) = 0;
};

// Splits text into lines: at every '\n', and, when maxWidth > 0, between words so that each
// line fits maxWidth by measure (a word wider than maxWidth alone is cut between characters,
// never inside a UTF-8 sequence). Spaces at a wrap are dropped.
std::vector<TextLine> wrapText(std::string_view text, double maxWidth,
                               const std::function<double(std::string_view)>& measure);

}  // namespace engine
