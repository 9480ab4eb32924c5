#pragma once
// The game in a window: a phone-shaped window (the screen's shape, scaled to fit the desktop),
// the content area letterboxed in it, 50 frames a second until the window is closed or the
// game asks to exit. A frame is drawn and presented only when its picture differs from the
// last one drawn or the window lost its picture (RedrawCheck), and while no tween, scene
// change, timer or reply is due the loop sleeps until one is or input comes: an idle screen
// costs next to nothing, and its timers and tweens run on their frames as before. It draws with SDL's software renderer, the
// same as the headless screenshots (SDL_RENDER_DRIVER picks another). Life cycle: "applicationStart" before the
// first frame, "applicationSuspend"/"applicationResume" on minimise and restore,
// "applicationExit" when the window closes.
#include <stdexcept>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/RedrawCheck.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

// Starting SDL or opening the window failed; what() is one line that says why.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DesktopRunner {
public:
    // Opens the window for the engine's screen size; throws WindowError when it cannot.
    DesktopRunner(Engine& engine, const std::string& title);
    ~DesktopRunner();
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    // Runs frames until the window is closed or engine.requestExit(); returns the exit code.
    int run();

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    // How many frames were drawn and presented so far.
    int64_t drawnFrames() const { return drawnFrames_; }

private:
    bool pollInput();  // false once the window was closed
    // Waits for the frame due at next (SDL ticks); sleeps through frames with nothing to do.
    void waitForFrame(Uint64& next);
    // The longest sleep between two frames, whatever is due.
    static constexpr int64_t kLongestSleepMs = 1000;

    Engine& engine_;
    sdl::WindowPtr window_;
    sdl::RendererPtr renderer_;
    RedrawCheck redraw_;
    int64_t drawnFrames_ = 0;
    bool mouseDown_ = false;
    bool suspended_ = false;
};

}  // namespace engine
