/*
 * Provides a memory surface with a software renderer to draw on, writes surfaces out as PNG to a
 * file or into a string, and reads single pixels back. For the string, the sink functions stand in
 * for a file: SDL_image writes through an SDL_RWops whose hidden pointer leads to a ByteSink owned
 * by encodePng.
 */
#include "engine/sdl/Canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace engine::sdl {

namespace {

// An SDL stream that collects what is written to it in a string.
struct ByteSink {
    std::string bytes;
    size_t at = 0;
};

ByteSink& sinkOf(SDL_RWops* stream) { return *static_cast<ByteSink*>(stream->hidden.unknown.data1); }

Sint64 sinkSize(SDL_RWops* stream) { return static_cast<Sint64>(sinkOf(stream).bytes.size()); }

Sint64 sinkSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    ByteSink& sink = sinkOf(stream);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(sink.at);
    if (whence == RW_SEEK_END) base = static_cast<Sint64>(sink.bytes.size());
    const Sint64 to = base + offset;
    if (to < 0) return -1;
    // A position past the end is allowed; the next write fills the gap with zero bytes.
    sink.at = static_cast<size_t>(to);
    return to;
}

size_t sinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t sinkWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    ByteSink& sink = sinkOf(stream);
    const size_t length = size * count;
    // Grows only as far as needed, since a write after seeking back overwrites: with 10 bytes
    // held, 8 written at 4 make 12.
    if (sink.bytes.size() < sink.at + length) sink.bytes.resize(sink.at + length);
    std::copy_n(static_cast<const char*>(data), length, sink.bytes.begin() + static_cast<std::ptrdiff_t>(sink.at));
    sink.at += length;
    return count;
}

int sinkClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

Canvas::Canvas(int width, int height, bool transparent) {
    const Uint32 format = transparent ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    // Sizes of 0 or less become 1. If the surface cannot be made, no renderer is made either.
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, format));
    if (!surface_) return;
    SDL_FillRect(surface_.get(), nullptr, 0);
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
}

SurfacePtr Canvas::release() {
    // The renderer draws into the surface, so it must go before the surface is handed away.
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

std::optional<std::string> encodePng(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    ByteSink sink;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return std::nullopt;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = sinkSize;
    stream->seek = sinkSeek;
    stream->read = sinkRead;
    stream->write = sinkWrite;
    stream->close = sinkClose;
    stream->hidden.unknown.data1 = &sink;
    // The 1 has SDL_image close the stream, which ends in sinkClose, so it must not be freed here
    // again.
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) {
        std::fprintf(stderr, "quorvane: cannot encode a picture: %s\n", IMG_GetError());
        return std::nullopt;
    }
    return std::move(sink.bytes);
}

unsigned pixelRgb(SDL_Surface* surface, int x, int y) {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    SDL_LockSurface(surface);
    // Rows are pitch bytes apart, which can be more than width times pixel size.
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    // Red 0x12, green 0x34 and blue 0x56 give 0x123456; alpha is dropped. Black gives 0, the same
    // as a point outside the surface.
    return (unsigned{r} << 16) | (unsigned{g} << 8) | b;
}

}  // namespace engine::sdl
