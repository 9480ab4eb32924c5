#pragma once
// An ordered list of children, drawn first to last (the last on top). Positions are 0-based.
// Inserting an object that is already in a group moves it. A group's content size is the
// box around its children, visible or not.
//
// A view that carries fields of its own is a typed subclass:
//   class Badge : public engine::Group {
//   public:
//       explicit Badge(Token t) : Group(t) {}
//       static std::shared_ptr<Badge> create() { return std::make_shared<Badge>(Token{}); }
//       int count = 0;
//   };
// and is found again typed with childAs<Badge>(i) or std::dynamic_pointer_cast.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

class Group : public DisplayObject {
public:
    explicit Group(Token t) : DisplayObject(t) {}
    ~Group() override;
    static std::shared_ptr<Group> create() { return std::make_shared<Group>(Token{}); }

    // Appends child on top; returns it, typed as given.
    template <class T>
    std::shared_ptr<T> insert(std::shared_ptr<T> child) {
        insertObject(npos, child);
        return child;
    }
    // Puts child at position index (0 = bottom); past the end means on top.
    template <class T>
    std::shared_ptr<T> insert(size_t index, std::shared_ptr<T> child) {
        insertObject(index, child);
        return child;
    }

    size_t numChildren() const { return children_.size(); }
    const std::shared_ptr<DisplayObject>& child(size_t index) const { return children_.at(index); }
    template <class T>
    std::shared_ptr<T> childAs(size_t index) const {
        return std::dynamic_pointer_cast<T>(children_.at(index));
    }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    // Position of child in this group, or npos.
    size_t indexOf(const DisplayObject& child) const;

    std::shared_ptr<DisplayObject> remove(size_t index);
    std::shared_ptr<DisplayObject> remove(const DisplayObject& child);
    void removeAll();

    // Depth-first search of the subtree below this group, in drawing order.
    std::shared_ptr<DisplayObject> findByName(std::string_view name) const;
    std::vector<std::shared_ptr<DisplayObject>> findAllByName(std::string_view name) const;

    // When set, no object drawn below this group (earlier in the tree) takes touches, wherever
    // the touch lands. Modal overlays use it.
    bool touchShield = false;

    Bounds localBounds() const override;
    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }
    void collectHits(Point p, std::vector<std::shared_ptr<DisplayObject>>& out, bool& shielded) override;
    void accumulateBounds(const Affine& toTarget, Bounds& out) const override;

    static constexpr size_t npos = static_cast<size_t>(-1);

protected:
    // Where insert() puts children; a scroll view forwards them to its scrolling content.
    virtual void insertObject(size_t index, std::shared_ptr<DisplayObject> child);
    void insertOwn(size_t index, std::shared_ptr<DisplayObject> child);
    void collectChildHits(Point p, std::vector<std::shared_ptr<DisplayObject>>& out, bool& shielded);
    // The hits of a group that is shown: its children's, then itself when one was hit.
    virtual void collectShownHits(Point p, std::vector<std::shared_ptr<DisplayObject>>& out, bool& shielded);
    void onDestroy() override;

private:
    friend class DisplayObject;
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace engine
