#include "engine/sdl/Canvas.h"

#include <SDL_image.h>

#include <cstdio>
#include <system_error>

namespace engine::sdl {

Canvas::Canvas(int width, int height, bool transparent) {
    const Uint32 format = transparent ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, format));
    if (!surface_) return;
    SDL_FillRect(surface_.get(), nullptr, 0);
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
}

SurfacePtr Canvas::release() {
    renderer_.reset();
    return std::move(surface_);
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& file) {
    if (!surface) return false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface, file.string().c_str()) != 0) {
        std::fprintf(stderr, "quorvane: cannot write the picture %s: %s\n", file.string().c_str(), IMG_GetError());
        return false;
    }
    return true;
}

unsigned pixelRgb(SDL_Surface* surface, int x, int y) {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    SDL_LockSurface(surface);
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return (unsigned{r} << 16) | (unsigned{g} << 8) | b;
}

}  // namespace engine::sdl
