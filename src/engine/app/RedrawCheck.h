#pragma once
// Whether a frame needs drawing: only when what it would show differs from the last frame
// drawn (its draw signature), the output changed size, or the window lost its picture (it was
// exposed or restored). An idle screen is then neither drawn nor presented, while timers and
// tweens run on; a tween redraws every frame in which it moves something.
#include <cstdint>
#include <optional>

#include "engine/display/Display.h"

namespace engine {

class RedrawCheck {
public:
    // True when this frame must be drawn; it then counts as the last frame drawn.
    bool needsDrawing(const Display& display, int outputWidth, int outputHeight);
    // The window's picture is gone or damaged: the next frame is drawn whatever it shows.
    void invalidate() { last_.reset(); }

private:
    struct Drawn {
        uint64_t signature;
        int width, height;
    };
    std::optional<Drawn> last_;
};

}  // namespace engine
