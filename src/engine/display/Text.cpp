/*
 * Keeps a text's layout and cache key in step with its options: the constructor and setText both
 * end in relayout(), which rebuilds the two together.
 */
#include "engine/display/Text.h"

#include <cstdio>

namespace engine {

Text::Text(Token t, std::weak_ptr<TextMeasurer> measurer, TextOptions options)
    : DisplayObject(t), measurer_(std::move(measurer)), options_(std::move(options)) {
    relayout();
}

void Text::setText(std::string text) {
    if (text == options_.text) return;
    options_.text = std::move(text);
    relayout();
}

void Text::relayout() {
    // Once the measurer is gone the layout is empty, and width() and height() fall back to 0
    // unless a box sets them.
    if (auto m = measurer_.lock())
        layout_ = m->layout(options_.text, {options_.font, options_.fontSize}, options_.width);
    else
        layout_ = {};
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "|%.17g|%.17g|%.17g|%d|", options_.fontSize, options_.width,
                  options_.height, static_cast<int>(options_.align));
    cacheKey_ = options_.font + numbers + options_.text;
}

}  // namespace engine
