/*
 * Turns a screen's pixel size into layout units, then finds the scale and margins that centre that
 * layout in an output.
 */
#include "engine/display/ContentArea.h"

#include <algorithm>

namespace engine {
namespace {
// ceil(num / den) for positive integers, without floating point: 640 x 1136 must give 568.
long long ceilDiv(long long num, long long den) { return (num + den - 1) / den; }
}  // namespace

ContentArea ContentArea::forScreen(int pixelWidth, int pixelHeight) {
    // Keeps zero out of the divisions below; the default 320 x 480 is returned.
    if (pixelWidth <= 0 || pixelHeight <= 0) return {};
    const long long w = pixelWidth, h = pixelHeight;
    ContentArea area;
    // r > 1.5  <=>  2h > 3w
    area.width = 2 * h > 3 * w ? 320 : static_cast<int>(ceilDiv(480 * w, h));
    // For 640 x 1136, 2272 > 1920 fixes the width at 320, and the height is 363520 / 640 = 568.
    area.height = 2 * h < 3 * w ? 480 : static_cast<int>(ceilDiv(320 * h, w));
    return area;
}

Letterbox Letterbox::fit(const ContentArea& area, int outputWidth, int outputHeight) {
    Letterbox box;
    // The smaller ratio fits both ways: 320 x 480 in 800 x 960 gives scale 2, offsetX 80, offsetY
    // 0.
    box.scale = std::min(static_cast<double>(outputWidth) / area.width, static_cast<double>(outputHeight) / area.height);
    box.offsetX = (outputWidth - area.width * box.scale) / 2;
    box.offsetY = (outputHeight - area.height * box.scale) / 2;
    return box;
}

}  // namespace engine
