#pragma once
// The layout space every screen is written in, and how it maps onto real pixels.
//
// For a portrait screen of w x h pixels with r = h / w: the content is 320 wide when r is
// above 1.5, else 480 / r rounded up; it is 480 high when r is below 1.5, else 320 * r rounded
// up. So 640 x 1136 gives 320 x 568, 3 : 4 gives 360 x 480, 2 : 3 gives 320 x 480.
// The content is scaled uniformly to fit the output (letterbox) and centred in it.
#include "engine/core/Geometry.h"

namespace engine {

struct ContentArea {
    int width = 320;
    int height = 480;

    static ContentArea forScreen(int pixelWidth, int pixelHeight);
    friend constexpr bool operator==(const ContentArea&, const ContentArea&) = default;
};

// Where the content area lands in an output of the given pixel size.
struct Letterbox {
    double scale = 1;              // output pixels per content unit
    double offsetX = 0, offsetY = 0;  // output pixels left and above the content area

    static Letterbox fit(const ContentArea& area, int outputWidth, int outputHeight);
    Point toContent(Point pixel) const { return {(pixel.x - offsetX) / scale, (pixel.y - offsetY) / scale}; }
    Point toPixels(Point content) const { return {content.x * scale + offsetX, content.y * scale + offsetY}; }
    Affine transform() const { return Affine::translation(offsetX, offsetY) * Affine::scaling(scale, scale); }
};

}  // namespace engine
