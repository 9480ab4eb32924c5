#pragma once
// A text in a named font. Without a box it is one line per "\n", as wide as it measures; with
// a box width it wraps to that width and aligns its lines left, centre or right in it; a box
// height fixes its height (lines start at the top). The measured size is known as soon as
// the text is made. UTF-8 throughout. The fill colour tints it (white by default).
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/TextLayout.h"

namespace engine {

struct TextOptions {
    std::string text{};
    std::string font{};    // a registered font name, such as "Nexa Bold"
    double fontSize = 14;  // content units
    double width = 0;      // box width; 0 = no box
    double height = 0;     // box height; 0 = as high as the lines
    TextAlign align = TextAlign::left;
};

class Text : public DisplayObject {
public:
    Text(Token t, std::weak_ptr<TextMeasurer> measurer, TextOptions options);
    static std::shared_ptr<Text> create(std::shared_ptr<TextMeasurer> measurer, TextOptions options) {
        return std::make_shared<Text>(Token{}, measurer, std::move(options));
    }

    const std::string& text() const { return options_.text; }
    void setText(std::string text);
    const std::string& font() const { return options_.font; }
    double fontSize() const { return options_.fontSize; }
    double boxWidth() const { return options_.width; }
    double boxHeight() const { return options_.height; }
    TextAlign align() const { return options_.align; }

    // The box: the given width and height where set, else the measured ones.
    double width() const { return options_.width > 0 ? options_.width : layout_.width; }
    double height() const { return options_.height > 0 ? options_.height : layout_.height; }
    const TextLayout& layout() const { return layout_; }

    Color fill = Color::white();
    void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }

    // Everything that decides the text's picture (font, size, box, alignment and the text),
    // in one string: texts with equal keys draw the same picture.
    const std::string& cacheKey() const { return cacheKey_; }

    Bounds localBounds() const override { return anchoredBox(width(), height()); }
    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }

private:
    void relayout();
    std::weak_ptr<TextMeasurer> measurer_;
    TextOptions options_;
    TextLayout layout_;
    std::string cacheKey_;
};

}  // namespace engine
