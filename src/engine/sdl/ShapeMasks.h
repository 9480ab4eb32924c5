#pragma once
// White-on-transparent pictures of rounded rectangles, with smooth edges, drawn once and then
// tinted and transformed as textures: far cheaper than filling curved geometry every frame.
#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

// A filled rounded rectangle of width x height pixels with corners of the given radius.
SurfacePtr roundedRectMask(int width, int height, double radius);

// The outline of a width x height rounded rectangle, strokeWidth wide, centred on the edge;
// the picture is width + strokeWidth by height + strokeWidth (rounded up).
SurfacePtr roundedRectOutlineMask(int width, int height, double radius, double strokeWidth);

}  // namespace engine::sdl
