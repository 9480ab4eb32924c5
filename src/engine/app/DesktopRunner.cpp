#include "engine/app/DesktopRunner.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/sdl/Renderer.h"
#include "engine/sdl/SdlInput.h"

namespace engine {
namespace {

// The window keeps the screen's shape at the largest size that fits the desktop's usable
// area with a margin, never larger than the screen itself.
SDL_Point windowSize(int screenW, int screenH) {
    SDL_Rect usable{0, 0, screenW, screenH};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const double fit = std::min({1.0, (usable.w - 40.0) / screenW, (usable.h - 80.0) / screenH});
    const double k = fit > 0.1 ? fit : 1.0;
    return {std::max(1, static_cast<int>(screenW * k)), std::max(1, static_cast<int>(screenH * k))};
}

// With no display SDL falls back to drivers that show nothing (offscreen, dummy); the game
// would then run unseen. Unless a driver was asked for by name, that counts as no display.
void requireDisplay() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return;
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        throw WindowError("no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

// A setting of the environment for as long as the display starts, unless one is there already:
// it goes once the window is open, so that programs the game starts (a browser, a mail
// program) see the desktop's own.
class StartupSetting {
public:
    StartupSetting(const char* name, const char* value, bool wanted = true)
        : name_(name), set_(wanted && !SDL_getenv(name)) {
        if (set_) setenv(name, value, 0);
    }
    ~StartupSetting() {
        if (set_) unsetenv(name_);
    }
    StartupSetting(const StartupSetting&) = delete;
    StartupSetting& operator=(const StartupSetting&) = delete;

private:
    const char* name_;
    bool set_;
};

// The game takes no typed text, so it needs no compose sequences; yet starting SDL's X11
// keyboard makes Xlib read the desktop's whole compose table (some 6,000 lines for a UTF-8
// locale), about 10 ms of the start. Xlib is pointed at an empty table instead, unless the
// player chose one.
StartupSetting emptyComposeTable() { return {"XCOMPOSEFILE", "/dev/null"}; }

// SDL asks the session bus for an input method and for the screensaver as the display starts.
// Where no bus is named (no DBUS_SESSION_BUS_ADDRESS, no $XDG_RUNTIME_DIR/bus) libdbus forks
// the whole game to run dbus-launch, which on a machine without it fails after some 10 ms, and
// elsewhere starts a bus daemon that outlives the game. The game takes no typed text, and the
// screensaver is then held off through X, so SDL is told there is no bus; it does not ask again.
bool userBusExists() {
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}
StartupSetting noBusAutolaunch() { return {"DBUS_SESSION_BUS_ADDRESS", "disabled:", !userBusExists()}; }

void requireVisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (!SDL_getenv("SDL_VIDEODRIVER") && (name.empty() || name == "offscreen" || name == "dummy")) {
        SDL_Quit();
        throw WindowError("no display is available (SDL found only the '" + name + "' video driver)");
    }
}

}  // namespace

DesktopRunner::DesktopRunner(Engine& engine, const std::string& title) : engine_(engine) {
    requireDisplay();
    const StartupSetting noCompose = emptyComposeTable();
    const StartupSetting noAutolaunch = noBusAutolaunch();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw WindowError(std::string("cannot start the display (") + SDL_GetError() + ")");
    requireVisibleDriver();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer draws into the window's own framebuffer. Left to itself, SDL would
    // put an OpenGL texture behind that framebuffer, which costs a GL stack (about 80 MB with
    // Mesa) and a copy per frame for nothing.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    const auto size = windowSize(engine.config().screenWidth, engine.config().screenHeight);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        const std::string why = SDL_GetError();
        SDL_Quit();
        throw WindowError("cannot open a window (" + why + ")");
    }
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        const std::string why = SDL_GetError();
        window_.reset();
        SDL_Quit();
        throw WindowError("cannot draw in the window (" + why + ")");
    }
}

DesktopRunner::~DesktopRunner() {
    renderer_.reset();
    window_.reset();
    SDL_Quit();
}

bool DesktopRunner::pollInput() {
    int outW = 1, outH = 1, winW = 1, winH = 1;
    SDL_GetRendererOutputSize(renderer_.get(), &outW, &outH);
    SDL_GetWindowSize(window_.get(), &winW, &winH);
    const Letterbox box = Letterbox::fit(engine_.display().area(), outW, outH);
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        const sdl::Input in = sdl::translate(event, box, outW, outH, double(outW) / std::max(1, winW),
                                             double(outH) / std::max(1, winH), mouseDown_);
        if (in.quit) open = false;
        if (in.redraw) redraw_.invalidate();
        if (in.touch) engine_.touch(in.touch->phase, in.touch->id, in.touch->at);
        if (in.key) engine_.key(in.key->name, in.key->phase);
        if (in.system) {
            const bool suspend = *in.system == SystemEventType::applicationSuspend;
            if (suspend != suspended_) {  // a restore without a minimise before it is no resume
                suspended_ = suspend;
                engine_.systemEvent(*in.system);
            }
        }
    }
    return open;
}

int DesktopRunner::run() {
    sdl::Renderer renderer(renderer_.get(), engine_.fonts());
    // A reply posted from another thread wakes the loop when it sleeps through idle frames.
    const Uint32 wakeUp = SDL_RegisterEvents(1);
    engine_.mainQueue().setWakeUp([wakeUp] {
        SDL_Event event{};
        event.type = wakeUp;
        SDL_PushEvent(&event);
    });
    engine_.systemEvent(SystemEventType::applicationStart);
    Uint64 next = SDL_GetTicks64();
    while (pollInput() && !engine_.exitRequested()) {
        engine_.runFrame();
        int outW = 1, outH = 1;
        SDL_GetRendererOutputSize(renderer_.get(), &outW, &outH);
        if (redraw_.needsDrawing(engine_.display(), outW, outH)) {
            renderer.drawDisplay(engine_.display(), Letterbox::fit(engine_.display().area(), outW, outH));
            SDL_RenderPresent(renderer_.get());
            renderer.endFrame();
            ++drawnFrames_;
        }
        next += Engine::kFrameMs;
        if (!engine_.exitRequested()) waitForFrame(next);
    }
    engine_.mainQueue().setWakeUp(nullptr);
    engine_.systemEvent(SystemEventType::applicationExit);
    engine_.mainQueue().clear();
    return 0;
}

void DesktopRunner::waitForFrame(Uint64& next) {
    const auto work = engine_.nextWorkMs();
    const int64_t idleMs = work ? *work - engine_.clock().nowMs() : kLongestSleepMs;
    Uint64 now = SDL_GetTicks64();
    if (idleMs > Engine::kFrameMs) {
        // The frames before the next work would change nothing: sleep through them, keeping
        // to the frame times, so that a timer still fires on the frame it would have fired
        // on. Input and posted replies push an event, which ends the sleep at once; the frame
        // that handles it still comes no sooner than a frame's time after the last one.
        const Uint64 soonest = next;
        const Uint64 until = now + static_cast<Uint64>(std::min(idleMs, kLongestSleepMs));
        while (next < until) next += Engine::kFrameMs;
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(next - now)) == 1) next = std::max(soonest, SDL_GetTicks64());
        now = SDL_GetTicks64();
    }
    if (next > now)
        SDL_Delay(static_cast<Uint32>(next - now));
    else if (now - next > 200)
        next = now;  // far behind (the machine was busy): start counting again
}

}  // namespace engine
