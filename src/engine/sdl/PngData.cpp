/*
 * Tests the PNG signature first, which leaves the stream at its start, then decodes from that same
 * stream and keeps only whether it worked.
 */
#include "engine/sdl/PngData.h"

#include <SDL_image.h>

#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

bool decodesAsPng(std::string_view bytes) {
    if (bytes.empty()) return false;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return false;
    const bool isPng = IMG_isPNG(source) != 0;
    SurfacePtr picture(isPng ? IMG_LoadPNG_RW(source) : nullptr);
    SDL_RWclose(source);
    return picture != nullptr;
}

}  // namespace engine::sdl
