#pragma once
// A 64-bit digest of everything the renderer draws for a display: the background colour and,
// in drawing order, every shown object's kind, place, anchors, scale, turn and alpha with what
// its kind draws (sizes, colours, strokes, points, texts and their fonts, picture files,
// clipping boxes), and where each group's children begin and end. Hidden objects (isVisible
// false or alpha 0) draw nothing and count for nothing. Two frames with equal signatures look
// the same, so the window need not draw the second one.
//
// It walks the tree once and reads fields only: on the game's screens it costs a few
// microseconds, against milliseconds for drawing them (./dev bench measures both).
#include <cstdint>
#include <optional>

#include "engine/display/Display.h"

namespace engine {

uint64_t drawSignature(const Display& display);
// The digest of what is drawn up to and including `last`, in drawing order (what lies under
// it and it itself); nothing when `last` is not drawn at all. `last` is only compared with the
// objects met, never followed, so it may be an object that has gone.
std::optional<uint64_t> drawSignatureThrough(const Display& display, const DisplayObject* last);

}  // namespace engine
