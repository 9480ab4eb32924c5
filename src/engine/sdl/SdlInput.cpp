/*
 * Turns one SDL event at a time into an Input, in which an event of no interest leaves each field
 * empty. Positions from mouse and fingers take different routes to output pixels and then share
 * the letterbox's mapping to content coordinates. The caller keeps mouseDown between calls, since
 * a press, its moves and its release arrive as separate events; events must therefore be passed in
 * the order SDL delivers them.
 */
#include "engine/sdl/SdlInput.h"

#include <cctype>

namespace engine::sdl {

std::string keyName(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "back";
    std::string name = SDL_GetKeyName(key);
    // tolower is undefined for negative values, and the bytes of a non-ASCII key name can be
    // negative as char, hence the cast to unsigned char.
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

Input translate(const SDL_Event& e, const Letterbox& box, int outputWidth, int outputHeight, double outputScaleX,
                double outputScaleY, bool& mouseDown) {
    Input in;
    // SDL gives the mouse in window units: at a scale of 2, x = 100 is output pixel 200.
    const auto fromWindow = [&](int x, int y) { return box.toContent({x * outputScaleX, y * outputScaleY}); };
    // SDL gives fingers as fractions of the window, so 0.5 on an output 640 pixels wide is pixel
    // 320.
    const auto fromFinger = [&](float x, float y) { return box.toContent({x * outputWidth, y * outputHeight}); };
    switch (e.type) {
        case SDL_QUIT: in.quit = true; break;
        case SDL_APP_WILLENTERBACKGROUND: in.system = SystemEventType::applicationSuspend; break;
        case SDL_APP_DIDENTERFOREGROUND: in.system = SystemEventType::applicationResume; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) in.system = SystemEventType::applicationSuspend;
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) in.system = SystemEventType::applicationResume;
            // A restored window both resumes the game and asks for a redraw, so these tests are
            // independent of the two above.
            in.redraw = e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                        e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                        e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: in.redraw = true; break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under this id; letting them through would
            // deliver one finger twice, as touch 0 and as its own.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown = true;
            in.touch = TouchInput{TouchPhase::began, 0, fromWindow(e.button.x, e.button.y)};
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
            in.touch = TouchInput{TouchPhase::moved, 0, fromWindow(e.motion.x, e.motion.y)};
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press seen here, so the mouse never sends an ended
            // without its began.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
            mouseDown = false;
            in.touch = TouchInput{TouchPhase::ended, 0, fromWindow(e.button.x, e.button.y)};
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::began
                                     : e.type == SDL_FINGERUP ? TouchPhase::ended
                                                              : TouchPhase::moved;
            // The masked id lies in 0 to 65535, so adding 1 keeps fingers clear of the mouse's 0.
            in.touch = TouchInput{phase, 1 + static_cast<int>(e.tfinger.fingerId & 0xFFFF),
                                  fromFinger(e.tfinger.x, e.tfinger.y)};
            break;
        }
        case SDL_KEYDOWN:
            // A held key repeats its down event; only the first is passed on.
            if (!e.key.repeat) in.key = KeyInput{keyName(e.key.keysym.sym), KeyPhase::down};
            break;
        case SDL_KEYUP: in.key = KeyInput{keyName(e.key.keysym.sym), KeyPhase::up}; break;
        default: break;
    }
    return in;
}

}  // namespace engine::sdl
