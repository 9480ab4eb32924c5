/*
 * Holds what all display objects share: leaving and reordering in a group, transforms, bounds, hit
 * tests and listener dispatch. Groups own downwards while the parent link is a plain pointer, so
 * code that detaches an object holds a shared_ptr to it meanwhile. Transforms are composed up the
 * parents on each call and not cached, so a changed position or scale counts at the next call.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Group.h"
#include "engine/display/Stage.h"

namespace engine {

DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() {
    DisplayObject* node = this;
    while (node->parent_) node = node->parent_;
    return dynamic_cast<Stage*>(node);
}

std::shared_ptr<DisplayObject> DisplayObject::removeSelf() {
    if (!parent_) return weak_from_this().lock();
    return parent_->remove(*this);
}

void DisplayObject::toFront() {
    if (!parent_) return;
    Group* group = parent_;
    // self keeps the object alive while no group owns it.
    auto self = group->remove(*this);
    group->insertOwn(Group::npos, std::move(self));
}

void DisplayObject::toBack() {
    if (!parent_) return;
    Group* group = parent_;
    auto self = group->remove(*this);
    group->insertOwn(0, std::move(self));
}

void DisplayObject::destroy() {
    if (destroyed_) return;
    auto keep = weak_from_this().lock();  // stay alive until the end of this call
    // Set before leaving the group, so that a nested destroy() returns at once.
    destroyed_ = true;
    removeSelf();
    touchListeners_.clear();
    tapListeners_.clear();
    onDestroy();
}

Affine DisplayObject::localTransform() const {
    // Most objects are upright: no sine and cosine for them, every frame.
    if (rotation == 0) return Affine::translation(x, y) * Affine::scaling(xScale, yScale);
    // The rightmost applies first: scale, then rotation, then the move. With x = 10 and xScale =
    // 2, an upright object's local 3 lands at 16.
    return Affine::translation(x, y) * Affine::rotationDegrees(rotation) * Affine::scaling(xScale, yScale);
}

Affine DisplayObject::contentTransform() const {
    Affine m = localTransform();
    for (const Group* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

Point DisplayObject::contentToLocal(Point p) const {
    const Affine m = contentTransform();
    // An object scaled to zero has no inverse; its answer is (0, 0).
    if (!m.isInvertible()) return {0, 0};
    return m.inverse().apply(p);
}

Bounds DisplayObject::contentBounds() const {
    Bounds out;
    const Affine toParentContent = parent_ ? parent_->contentTransform() : Affine{};
    // The transform handed on must already include the object's own, as accumulateBounds applies
    // it straight to the local box.
    accumulateBounds(toParentContent * localTransform(), out);
    return out;
}

bool DisplayObject::isShown() const {
    for (const DisplayObject* node = this; node; node = node->parent_)
        if (!node->isVisible || node->alpha <= 0) return false;
    return true;
}

bool DisplayObject::dispatchTouch(TouchEvent& event) {
    event.target = this;
    return touchListeners_.dispatchUntil([&](const TouchListener& fn) { return fn(event); });
}

bool DisplayObject::dispatchTap(TapEvent& event) {
    event.target = this;
    return tapListeners_.dispatchUntil([&](const TapListener& fn) { return fn(event); });
}

void DisplayObject::collectHits(Point p, std::vector<std::shared_ptr<DisplayObject>>& out, bool&) {
    if (!isVisible || alpha <= 0) return;
    const Affine m = contentTransform();
    if (!m.isInvertible()) return;
    // Testing in the object's own coordinates makes a rotated object answer for its turned box,
    // not for the larger upright box around it.
    if (localBounds().contains(m.inverse().apply(p))) out.push_back(shared_from_this());
}

void DisplayObject::accumulateBounds(const Affine& toTarget, Bounds& out) const {
    out.add(toTarget.applyToBounds(localBounds()));
}

Bounds DisplayObject::anchoredBox(double width, double height) const {
    // A width of 40 spans -20 to 20 with anchorX 0.5, and 0 to 40 with anchorX 0.
    return {-anchorX * width, -anchorY * height, (1 - anchorX) * width, (1 - anchorY) * height};
}

}  // namespace engine
