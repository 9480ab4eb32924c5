#pragma once
// A group that clips its children to its own box (width x height around its anchor, the
// centre by default). Children are placed relative to the container's origin, the anchor
// point. Only the part of a child inside the box is drawn or takes touches.
#include <memory>

#include "engine/display/Group.h"

namespace engine {

class Container : public Group {
public:
    Container(Token t, double w, double h) : Group(t), width(w), height(h) {}
    static std::shared_ptr<Container> create(double width, double height) {
        return std::make_shared<Container>(Token{}, width, height);
    }

    double width, height;

    // The clipping box in the container's own coordinates.
    Bounds clipBox() const { return anchoredBox(width, height); }

    Bounds localBounds() const override { return clipBox(); }
    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }
    void accumulateBounds(const Affine& toTarget, Bounds& out) const override;

protected:
    void collectShownHits(Point p, std::vector<std::shared_ptr<DisplayObject>>& out, bool& shielded) override;
};

}  // namespace engine
