/*
 * Keeps a group's ordered children and runs tree-wide work over them: moving objects in and out,
 * name search, bounds and hit collection. The vector shares ownership, while each child's parent_
 * is a plain back pointer that must be cleared whenever the child leaves. Hits pass from
 * collectHits through collectShownHits to collectChildHits, which fill one list and share one
 * shielded flag.
 */
#include "engine/display/Group.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// Children may outlive the group through other shared owners, so their back pointers are cleared.
Group::~Group() {
    for (auto& c : children_) c->parent_ = nullptr;
}

void Group::insertObject(size_t index, std::shared_ptr<DisplayObject> child) { insertOwn(index, std::move(child)); }

void Group::insertOwn(size_t index, std::shared_ptr<DisplayObject> child) {
    if (!child) throw std::invalid_argument("Group::insert: no object given");
    if (child->isDestroyed()) throw std::invalid_argument("Group::insert: the object was destroyed");
    // Walks up to the root, so putting a group into itself or into one of its descendants throws
    // before anything changes.
    for (const DisplayObject* node = this; node; node = node->parent())
        if (node == child.get()) throw std::invalid_argument("Group::insert: an object cannot hold itself");
    // The old place is given up before index is clamped, so a move within this group counts
    // positions without the child: from A, B, C, inserting A at 2 gives B, C, A.
    if (child->parent_) child->parent_->remove(*child);
    child->parent_ = this;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

size_t Group::indexOf(const DisplayObject& child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return i;
    return npos;
}

std::shared_ptr<DisplayObject> Group::remove(size_t index) {
    if (index >= children_.size()) return nullptr;
    auto child = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    return child;
}

// For an object that is not a child, indexOf gives npos, which is past the end, so the result is
// null.
std::shared_ptr<DisplayObject> Group::remove(const DisplayObject& child) { return remove(indexOf(child)); }

void Group::removeAll() {
    auto old = std::move(children_);
    children_.clear();
    for (auto& c : old) c->parent_ = nullptr;
}

std::shared_ptr<DisplayObject> Group::findByName(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name == name) return c;
        if (auto g = std::dynamic_pointer_cast<Group>(c))
            if (auto found = g->findByName(name)) return found;
    }
    return nullptr;
}

std::vector<std::shared_ptr<DisplayObject>> Group::findAllByName(std::string_view name) const {
    std::vector<std::shared_ptr<DisplayObject>> found;
    for (const auto& c : children_) {
        if (c->name == name) found.push_back(c);
        if (auto g = std::dynamic_pointer_cast<Group>(c)) {
            auto below = g->findAllByName(name);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

Bounds Group::localBounds() const {
    Bounds out;
    for (const auto& c : children_) c->accumulateBounds(c->localTransform(), out);
    return out;
}

void Group::accumulateBounds(const Affine& toTarget, Bounds& out) const {
    for (const auto& c : children_) c->accumulateBounds(toTarget * c->localTransform(), out);
}

void Group::collectChildHits(Point p, std::vector<std::shared_ptr<DisplayObject>>& out, bool& shielded) {
    // Topmost first: the last child is drawn on top.
    for (auto it = children_.rbegin(); it != children_.rend() && !shielded; ++it) (*it)->collectHits(p, out, shielded);
}

void Group::collectHits(Point p, std::vector<std::shared_ptr<DisplayObject>>& out, bool& shielded) {
    // The shield goes up only after this group's own hits are collected, so its children still
    // take touches while the ancestors' loops stop.
    if (isVisible && alpha > 0) collectShownHits(p, out, shielded);
    if (touchShield) shielded = true;  // wherever the touch lands, and while faded out too
}

void Group::collectShownHits(Point p, std::vector<std::shared_ptr<DisplayObject>>& out, bool& shielded) {
    const size_t before = out.size();
    collectChildHits(p, out, shielded);
    if (out.size() > before) out.push_back(shared_from_this());
}

void Group::onDestroy() {
    // Emptying the list first means the loop runs over a local vector that destroy() cannot change
    // through this group.
    auto old = std::move(children_);
    children_.clear();
    for (auto& c : old) {
        c->parent_ = nullptr;
        c->destroy();
    }
}

}  // namespace engine
