#include "engine/display/Container.h"

namespace engine {

// Only inside its box, where the container itself is hit too (a scroll view drags from
// between its rows).
void Container::collectShownHits(Point p, std::vector<std::shared_ptr<DisplayObject>>& out, bool& shielded) {
    const Affine m = contentTransform();
    if (!m.isInvertible() || !clipBox().contains(m.inverse().apply(p))) return;
    collectChildHits(p, out, shielded);
    out.push_back(shared_from_this());
}

void Container::accumulateBounds(const Affine& toTarget, Bounds& out) const {
    out.add(toTarget.applyToBounds(clipBox()));
}

}  // namespace engine
