#pragma once
// Drawing with no display at all: SDL's software renderer on a surface in memory. Opaque
// screenshots use RGB888 (blending leaves no stray alpha); pictures that keep their
// transparency (a saved group) use ARGB8888.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

class Canvas {
public:
    Canvas(int width, int height, bool transparent);
    SDL_Surface* surface() const { return surface_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    explicit operator bool() const { return surface_ && renderer_; }
    // Hands the surface over; the canvas can no longer be drawn on.
    SurfacePtr release();

private:
    SurfacePtr surface_;
    RendererPtr renderer_;
};

// Writes a surface as a PNG file, making its folder; false (and a logged reason) on failure.
bool savePng(SDL_Surface* surface, const std::filesystem::path& file);

// The surface as the bytes of a PNG file, for a caller that stores them itself; nothing (and a
// logged reason) on failure.
std::optional<std::string> encodePng(SDL_Surface* surface);

// The colour of one pixel as 0xRRGGBB (alpha left out).
unsigned pixelRgb(SDL_Surface* surface, int x, int y);

}  // namespace engine::sdl
