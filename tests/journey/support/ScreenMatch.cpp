/*
 * Reads both pictures at one grid of content-area points, each mapped through that surface's own
 * letterbox, and reports the share of points that differ and the first of them.
 */
#include "journey/support/ScreenMatch.h"

#include "engine/sdl/Canvas.h"

#include <cstdlib>

namespace journey {
namespace {

// The channels become int before the subtraction, since unsigned values would wrap: 10 against 20
// must give -10.
bool near(unsigned a, unsigned b, int tolerance) {
    for (int shift : {16, 8, 0}) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(d) > tolerance) return false;
    }
    return true;
}

}  // namespace

Mismatch compareScreens(SDL_Surface* a, SDL_Surface* b, const engine::ContentArea& area, double step, int tolerance) {
    Mismatch result;
    // With no surface to read, the default share of 1 stands: a complete mismatch.
    if (!a || !b) return result;
    const auto boxA = engine::Letterbox::fit(area, a->w, a->h), boxB = engine::Letterbox::fit(area, b->w, b->h);
    long read = 0, differ = 0;
    // Half a step in: step 2 reads 1, 3, 5 and so on, off the edge.
    for (double y = step / 2; y < area.height; y += step) {
        for (double x = step / 2; x < area.width; x += step) {
            const engine::Point pa = boxA.toPixels({x, y}), pb = boxB.toPixels({x, y});
            ++read;
            if (near(engine::sdl::pixelRgb(a, static_cast<int>(pa.x), static_cast<int>(pa.y)),
                     engine::sdl::pixelRgb(b, static_cast<int>(pb.x), static_cast<int>(pb.y)), tolerance))
                continue;
            if (differ++ == 0) result.first = {x, y};
        }
    }
    result.share = read ? static_cast<double>(differ) / static_cast<double>(read) : 1;
    return result;
}

}  // namespace journey
