#include "engine/display/Container.h"

namespace engine {

void Container::collectHits(Point p, std::vector<std::shared_ptr<DisplayObject>>& out, bool& shielded) {
    if (!isVisible || alpha <= 0) return;
    const Affine m = contentTransform();
    if (!m.isInvertible() || !clipBox().contains(m.inverse().apply(p))) return;
    collectChildHits(p, out, shielded);
    out.push_back(shared_from_this());
    if (touchShield) shielded = true;
}

void Container::accumulateBounds(const Affine& toTarget, Bounds& out) const {
    out.add(toTarget.applyToBounds(clipBox()));
}

}  // namespace engine
