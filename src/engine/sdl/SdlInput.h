#pragma once
// What an SDL event means to the game: a touch (mouse or touch screen) in content coordinates,
// a key by its name ("back" for Escape and the phones' back button), a life-cycle change, the
// window losing its picture, or the window being closed.
#include <SDL.h>

#include <optional>
#include <string>

#include "engine/display/ContentArea.h"
#include "engine/input/Runtime.h"
#include "engine/input/TouchEvent.h"

namespace engine::sdl {

struct TouchInput {
    TouchPhase phase;
    int id;
    Point at;  // content coordinates
};

struct KeyInput {
    std::string name;
    KeyPhase phase;
};

struct Input {
    std::optional<TouchInput> touch;
    std::optional<KeyInput> key;
    std::optional<SystemEventType> system;
    bool redraw = false;  // the window was exposed, shown, restored or resized: draw it again
    bool quit = false;
};

// The mouse is touch 0; fingers are 1 and up. outputScaleX/Y turn window coordinates into
// output pixels (they differ on high-density screens). mouseDown says whether the left button
// is held, so that plain hovering makes no touch.
Input translate(const SDL_Event& event, const Letterbox& box, int outputWidth, int outputHeight, double outputScaleX,
                double outputScaleY, bool& mouseDown);

// "back" for Escape and the back button, else SDL's key name in lower case.
std::string keyName(SDL_Keycode key);

}  // namespace engine::sdl
