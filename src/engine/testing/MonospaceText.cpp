/*
 * Lays text out by arithmetic alone, so results are the same on every machine. wrapText breaks the
 * lines, calling measure for the widths.
 */
#include "engine/testing/MonospaceText.h"

#include <algorithm>

namespace engine::harness {

double MonospaceText::measure(std::string_view text, double size) {
    double count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: a two-byte "é" counts once.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count * size * 0.5;
}

TextLayout MonospaceText::layout(std::string_view text, const TextStyle& style, double boxWidth) {
    TextLayout out;
    out.lines = wrapText(text, boxWidth, [&](std::string_view s) { return measure(s, style.size); });
    for (const auto& line : out.lines) out.width = std::max(out.width, line.width);
    out.fontHeight = style.size * 1.2;
    out.lineHeight = style.size * 1.5;
    // The last line adds its own height, not the spacing: three lines at size 20 are 2 x 30 + 24 =
    // 84.
    out.height = out.lines.empty() ? 0 : (out.lines.size() - 1) * out.lineHeight + out.fontHeight;
    return out;
}

}  // namespace engine::harness
