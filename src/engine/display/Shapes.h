#pragma once
// Filled and stroked shapes: rectangles, rounded rectangles and lines. Strokes are centred on
// the outline. Colours are the theme's 0..1 fractions; a colour's alpha multiplies the
// object's alpha.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/display/DisplayObject.h"

namespace engine {

class Rect : public DisplayObject {
public:
    Rect(Token t, double w, double h) : DisplayObject(t), width(w), height(h) {}
    static std::shared_ptr<Rect> create(double width, double height) {
        return std::make_shared<Rect>(Token{}, width, height);
    }

    double width, height;
    Color fill = Color::white();
    Color stroke = Color::transparent();
    double strokeWidth = 0;

    void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }
    void setStrokeColor(float r, float g, float b, float a = 1) { stroke = {r, g, b, a}; }

    Bounds localBounds() const override { return anchoredBox(width, height); }
    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }
};

class RoundedRect : public Rect {
public:
    RoundedRect(Token t, double w, double h, double radius) : Rect(t, w, h), cornerRadius(radius) {}
    static std::shared_ptr<RoundedRect> create(double width, double height, double cornerRadius) {
        return std::make_shared<RoundedRect>(Token{}, width, height, cornerRadius);
    }

    double cornerRadius;

    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }
};

// A polyline through points given in the line's own coordinates; x and y move it as a whole.
// Anchors do not apply to lines.
class Line : public DisplayObject {
public:
    Line(Token t, std::vector<Point> pts) : DisplayObject(t), points(std::move(pts)) {}
    static std::shared_ptr<Line> create(std::vector<Point> points) {
        return std::make_shared<Line>(Token{}, std::move(points));
    }
    static std::shared_ptr<Line> create(double x1, double y1, double x2, double y2) {
        return create({{x1, y1}, {x2, y2}});
    }

    std::vector<Point> points;
    Color stroke = Color::white();
    double strokeWidth = 1;

    void setStrokeColor(float r, float g, float b, float a = 1) { stroke = {r, g, b, a}; }

    Bounds localBounds() const override;
    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }
};

}  // namespace engine
