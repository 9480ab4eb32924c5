/*
 * Computes a line's bounds: the box around its points, grown by half the stroke on each side.
 */
#include "engine/display/Shapes.h"

namespace engine {

Bounds Line::localBounds() const {
    Bounds out;
    for (const auto& p : points) out.add(p);
    if (out.isEmpty()) return out;
    const double half = strokeWidth / 2;
    return {out.xMin - half, out.yMin - half, out.xMax + half, out.yMax + half};
}

}  // namespace engine
