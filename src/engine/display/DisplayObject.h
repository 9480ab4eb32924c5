#pragma once
// The display tree. Every picture on screen is a DisplayObject in a tree whose root is the
// Stage; a Group owns its children (std::shared_ptr) and draws them in order, the last on top.
//
// Coordinates: an object's x and y place its anchor point in its parent's coordinates.
// anchorX/anchorY (0..1, 0.5 by default: the centre) say which point of the object's own box
// that is. Scale and rotation (degrees, clockwise on screen) turn around the anchor point.
// Groups have no box of their own: their origin is (0, 0) of their children and anchors do
// not apply to them. Units are content units: the content area is 320 wide or 480 high.
//
// Life: objects are made with their create() functions (always as std::shared_ptr). Removing
// an object from its group (removeSelf) drops the group's reference; whoever else holds it may
// insert it again. destroy() ends an object for good: it leaves its group, drops its children
// and its listeners, and every tween on it stops without calling anything. Anything deferred
// (timers, tweens, replies) refers to display objects weakly and does nothing once they are gone.
//
// Visibility: an object with isVisible false or alpha 0 is not drawn and takes no touches, nor
// do its children. Fill colours with alpha 0 still take touches (a clear touch area works).
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/ListenerList.h"
#include "engine/input/TouchEvent.h"

namespace engine {

class Group;
class Stage;
class Rect;
class RoundedRect;
class Line;
class Image;
class Text;
class Container;

// The renderer walks the tree with this.
class DisplayVisitor {
public:
    virtual ~DisplayVisitor() = default;
    virtual void visit(const Group&) = 0;
    virtual void visit(const Container&) = 0;
    virtual void visit(const Rect&) = 0;
    virtual void visit(const RoundedRect&) = 0;
    virtual void visit(const Line&) = 0;
    virtual void visit(const Image&) = 0;
    virtual void visit(const Text&) = 0;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
protected:
    // Only create() functions can make objects, so that every object lives in a shared_ptr.
    struct Token {
        explicit Token() = default;
    };

public:
    explicit DisplayObject(Token) {}
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    double x = 0, y = 0;
    double anchorX = 0.5, anchorY = 0.5;
    double xScale = 1, yScale = 1;
    double rotation = 0;  // degrees
    double alpha = 1;     // 0..1, multiplies down the tree
    bool isVisible = true;
    std::string name;     // for tests and debugging; need not be unique

    Group* parent() const { return parent_; }
    // The stage this object is shown on, or null while it is not in the stage's tree.
    Stage* stage();

    // Leaves the parent group. Returns the object, so that a caller may keep it.
    std::shared_ptr<DisplayObject> removeSelf();
    // Moves to the top (drawn last) or the bottom of its group.
    void toFront();
    void toBack();

    void destroy();
    bool isDestroyed() const { return destroyed_; }

    // The object's own box in its own coordinates (anchors applied); a group's is the union
    // of its children's boxes.
    virtual Bounds localBounds() const = 0;
    // Width and height of localBounds(), before the object's own scale and rotation.
    double contentWidth() const { return localBounds().width(); }
    double contentHeight() const { return localBounds().height(); }
    // The box the object covers in content coordinates, every transform applied.
    Bounds contentBounds() const;

    Affine localTransform() const;    // own coordinates -> parent's
    Affine contentTransform() const;  // own coordinates -> content (stage) coordinates
    Point localToContent(Point p) const { return contentTransform().apply(p); }
    Point contentToLocal(Point p) const;

    // isVisible and alpha > 0 here and in every ancestor.
    bool isShown() const;

    ListenerId addTouchListener(TouchListener listener) { return touchListeners_.add(std::move(listener)); }
    ListenerId addTapListener(TapListener listener) { return tapListeners_.add(std::move(listener)); }
    bool removeTouchListener(ListenerId id) { return touchListeners_.remove(id); }
    bool removeTapListener(ListenerId id) { return tapListeners_.remove(id); }
    bool hasTouchListeners() const { return !touchListeners_.empty(); }
    bool hasTapListeners() const { return !tapListeners_.empty(); }
    // Calls the listeners in order until one claims the event; true when one did.
    bool dispatchTouch(TouchEvent& event);
    bool dispatchTap(TapEvent& event);

    virtual void accept(DisplayVisitor& visitor) const = 0;

    // Adds to out every object under the content point p, topmost first, each group after its
    // hit children. Sets shielded when a touch shield was met: nothing below it may be added.
    virtual void collectHits(Point p, std::vector<std::shared_ptr<DisplayObject>>& out, bool& shielded);
    // Adds this object's covered box, under the transform toTarget, to out.
    virtual void accumulateBounds(const Affine& toTarget, Bounds& out) const;

protected:
    // The box of a width x height object under its anchors.
    Bounds anchoredBox(double width, double height) const;
    virtual void onDestroy() {}

private:
    friend class Group;
    Group* parent_ = nullptr;
    bool destroyed_ = false;
    ListenerList<TouchListener> touchListeners_;
    ListenerList<TapListener> tapListeners_;
};

}  // namespace engine
