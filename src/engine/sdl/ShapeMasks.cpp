/*
 * Both masks are painted pixel by pixel from one distance function: the distance from a pixel's
 * centre to the shape's edge becomes its alpha, with a ramp one pixel wide that smooths the edge.
 * Coordinates have their origin at the picture's centre, so the outline's larger picture needs no
 * offset.
 */
#include "engine/sdl/ShapeMasks.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Signed distance from p to a rounded box centred on the origin with half size (bx, by).
double roundedBoxDistance(double px, double py, double bx, double by, double r) {
    // Negative inside, zero on the edge. With r = 10, the square corner (bx, by) gives qx = qy =
    // 10, so it lies 14.14 - 10 = 4.14 outside the arc.
    const double qx = std::abs(px) - bx + r;
    const double qy = std::abs(py) - by + r;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - r;
}

template <class Coverage>
SurfacePtr paint(int width, int height, Coverage coverage) {
    if (width <= 0 || height <= 0) return nullptr;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return nullptr;
    SDL_LockSurface(s.get());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) {
            const double c = std::clamp(coverage(x + 0.5 - width / 2.0, y + 0.5 - height / 2.0), 0.0, 1.0);
            // The colour stays white even where alpha is 0, so filtering a scaled mask does not
            // darken its edges.
            row[x] = (static_cast<Uint32>(std::lround(c * 255)) << 24) | 0x00FFFFFFu;
        }
    }
    SDL_UnlockSurface(s.get());
    return s;
}

}  // namespace

SurfacePtr roundedRectMask(int width, int height, double radius) {
    const double r = std::clamp(radius, 0.0, std::min(width, height) / 2.0);
    return paint(width, height, [&](double px, double py) {
        // In a box 10 wide the outermost pixel centre is at 4.5, distance -0.5, so coverage is 1
        // and straight sides stay crisp.
        return 0.5 - roundedBoxDistance(px, py, width / 2.0, height / 2.0, r);
    });
}

SurfacePtr roundedRectOutlineMask(int width, int height, double radius, double strokeWidth) {
    const double r = std::clamp(radius, 0.0, std::min(width, height) / 2.0);
    const int w = static_cast<int>(std::ceil(width + strokeWidth));
    const int h = static_cast<int>(std::ceil(height + strokeWidth));
    return paint(w, h, [&](double px, double py) {
        // With a stroke of 2, pixels centred up to 0.5 from the edge are opaque, and at 1.5 they
        // are clear.
        return strokeWidth / 2 + 0.5 - std::abs(roundedBoxDistance(px, py, width / 2.0, height / 2.0, r));
    });
}

}  // namespace engine::sdl
