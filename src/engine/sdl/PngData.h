#pragma once
// Whether bytes from outside (a downloaded picture) are a PNG the renderer can draw: the
// whole picture is decoded, so a page of text or a truncated file is told apart from a picture.
#include <string_view>

namespace engine::sdl {

bool decodesAsPng(std::string_view bytes);

}  // namespace engine::sdl
