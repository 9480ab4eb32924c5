#pragma once
// The display as screens see it: the stage, the content area's size, the background colour,
// and the factory of display objects (pictures and texts need the resource folder and the
// fonts, which the display knows). Screens get it by reference from the engine.
//
//   auto block = view.insert(display.newRect(40, 30));
//   auto arrow = display.newImage("assets/ui/menus2/plonkett-back.png", 18, 18);  // null if missing
//   auto label = display.newText({.text = "PLAY", .font = "Nexa Bold", .fontSize = 22});
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/display/Container.h"
#include "engine/display/ContentArea.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/ImageFiles.h"
#include "engine/display/ScrollView.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"

namespace engine {

class Display {
public:
    // A picture of an object's box as the bytes of a PNG file, or nothing.
    using Encoder = std::function<std::optional<std::string>(const DisplayObject&)>;

    Display(ContentArea area, ImageFiles images, std::shared_ptr<TextMeasurer> text);

    Stage& stage() const { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }

    const ContentArea& area() const { return area_; }
    double contentWidth() const { return area_.width; }
    double contentHeight() const { return area_.height; }
    double contentCenterX() const { return area_.width / 2.0; }
    double contentCenterY() const { return area_.height / 2.0; }
    // Device pixels per content unit: picks "@2x"/"@4x" pictures and the sharpness of texts.
    double scaleFactor() const { return images_.scaleFactor(); }

    // Drawn behind every scene, and in the letterbox bars.
    Color backgroundColor = Color::black();
    void setBackgroundColor(float r, float g, float b) { backgroundColor = {r, g, b, 1}; }

    std::shared_ptr<Group> newGroup() const { return Group::create(); }
    std::shared_ptr<Rect> newRect(double width, double height) const { return Rect::create(width, height); }
    std::shared_ptr<RoundedRect> newRoundedRect(double width, double height, double cornerRadius) const {
        return RoundedRect::create(width, height, cornerRadius);
    }
    std::shared_ptr<Line> newLine(double x1, double y1, double x2, double y2) const {
        return Line::create(x1, y1, x2, y2);
    }
    // A picture from the resource folder (or an absolute path), or null when no file exists.
    std::shared_ptr<Image> newImage(std::string_view path, double width, double height) const;
    std::shared_ptr<Text> newText(TextOptions options) const { return Text::create(text_, std::move(options)); }
    std::shared_ptr<Container> newContainer(double width, double height) const {
        return Container::create(width, height);
    }
    std::shared_ptr<ScrollView> newScrollView(const ScrollViewOptions& options) const {
        return ScrollView::create(options);
    }

    // A picture of the object as it is drawn (its content bounds, at the scale factor,
    // transparent around it) as the bytes of a PNG file, for a caller that stores it through
    // the platform's files; nothing when the object covers nothing or no encoder is set.
    std::optional<std::string> encodePng(const DisplayObject& object) const;
    // The same picture written to a PNG file, making its folder. False when it cannot be written.
    bool save(const DisplayObject& object, const std::filesystem::path& file) const;
    void setEncoder(Encoder encoder) { encoder_ = std::move(encoder); }

    const ImageFiles& images() const { return images_; }
    const std::shared_ptr<TextMeasurer>& textMeasurer() const { return text_; }

private:
    ContentArea area_;
    ImageFiles images_;
    std::shared_ptr<TextMeasurer> text_;
    std::shared_ptr<Stage> stage_;
    Encoder encoder_;
};

}  // namespace engine
