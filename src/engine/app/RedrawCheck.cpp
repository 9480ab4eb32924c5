/*
 * Compares the draw signature and output size with those kept from the last true answer.
 */
#include "engine/app/RedrawCheck.h"

#include "engine/display/DrawSignature.h"

namespace engine {

bool RedrawCheck::needsDrawing(const Display& display, int outputWidth, int outputHeight) {
    const Drawn now{drawSignature(display), outputWidth, outputHeight};
    if (last_ && last_->signature == now.signature && last_->width == now.width && last_->height == now.height)
        return false;
    // Kept before the caller draws, so a true answer must be followed by drawing.
    last_ = now;
    return true;
}

}  // namespace engine
