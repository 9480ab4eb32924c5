/*
 * Draws a display into a canvas in memory; the letterbox is fitted once, at construction, and each
 * draw ends the renderer's frame, which ages its caches.
 */
#include "engine/sdl/HeadlessScreen.h"

namespace engine::sdl {

HeadlessScreen::HeadlessScreen(const Display& display, FontRegistry& fonts, int pixelWidth, int pixelHeight)
    : display_(display),
      canvas_(pixelWidth, pixelHeight, false),
      renderer_(canvas_.renderer(), fonts),
      box_(Letterbox::fit(display.area(), pixelWidth, pixelHeight)) {}

void HeadlessScreen::draw() {
    renderer_.drawDisplay(display_, box_);
    renderer_.endFrame();
}

}  // namespace engine::sdl
