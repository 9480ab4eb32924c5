#pragma once
// A screen with no display: the device's pixels in memory, drawn every frame by the same
// renderer as the window (the software one), keeping its cached pictures between frames.
#include "engine/display/Display.h"
#include "engine/sdl/Canvas.h"
#include "engine/sdl/FontRegistry.h"
#include "engine/sdl/Renderer.h"

namespace engine::sdl {

class HeadlessScreen {
public:
    HeadlessScreen(const Display& display, FontRegistry& fonts, int pixelWidth, int pixelHeight);

    // Draws the display as the screen shows it now.
    void draw();
    SDL_Surface* surface() const { return canvas_.surface(); }

private:
    const Display& display_;
    Canvas canvas_;
    Renderer renderer_;
    Letterbox box_;
};

}  // namespace engine::sdl
