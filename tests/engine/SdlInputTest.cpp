/*
 * Feeds hand-made SDL events to translate and checks the touch, key, life cycle event, quit or
 * redraw that comes out. The small builders zero an event and fill in the fields a test needs, so
 * no window is opened. The mouse-down flag is the one piece of state carried between calls and
 * belongs to the caller, so a press, its movement and its release must share one flag.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/SdlInput.h"

using namespace engine;
using engine::sdl::translate;

namespace {

// A 320 x 480 content area letterboxed into a 1000 x 960 output: scale 2, 180 pixels of bar
// on the left. The window is half the output's size (a high-density screen).
const Letterbox kBox = Letterbox::fit(ContentArea{320, 480}, 1000, 960);

// Mouse positions arrive in window units and are multiplied by the 2.0 factors to reach output
// pixels. Finger positions arrive as fractions and are multiplied by the output size instead. The
// letterbox then turns both into content coordinates.
sdl::Input run(const SDL_Event& e, bool& mouseDown) { return translate(e, kBox, 1000, 960, 2.0, 2.0, mouseDown); }

// The last argument is the mouse the event comes from. SDL_TOUCH_MOUSEID there marks a mouse event
// that SDL made up from a finger.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, int repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = static_cast<Uint8>(repeat);
    return e;
}

SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

}  // namespace

TEST(SdlInput, TheLeftMouseButtonIsTouchZeroInContentCoordinates) {
    bool down = false;
    // The flag is still false, so movement produces nothing; the same kind of event becomes a
    // "moved" touch after the press.
    EXPECT_FALSE(run(mouseMotion(300, 200), down).touch) << "hovering is no touch";
    auto began = run(mouseButton(SDL_MOUSEBUTTONDOWN, 250, 240), down).touch;
    ASSERT_TRUE(began);
    EXPECT_EQ(began->phase, TouchPhase::began);
    EXPECT_EQ(began->id, 0);
    EXPECT_DOUBLE_EQ(began->at.x, 160);  // (250 * 2 - 180) / 2
    // The content fills the full height, 480 * 2 = 960, so there is no bar to subtract: 240 * 2 /
    // 2 = 240.
    EXPECT_DOUBLE_EQ(began->at.y, 240);
    auto moved = run(mouseMotion(260, 250), down).touch;
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->phase, TouchPhase::moved);
    EXPECT_EQ(run(mouseButton(SDL_MOUSEBUTTONUP, 260, 250), down).touch->phase, TouchPhase::ended);
    EXPECT_FALSE(down);
    EXPECT_FALSE(run(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), down).touch);
}

TEST(SdlInput, FingersAreTouchesAndTheMouseCopiesOfThemAreDropped) {
    bool down = false;
    EXPECT_FALSE(run(mouseButton(SDL_MOUSEBUTTONDOWN, 250, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), down).touch);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    // Comes out as touch 5: finger ids are shifted up by one, which keeps 0 for the mouse even
    // when a finger has id 0.
    f.tfinger.fingerId = 4;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    auto began = run(f, down).touch;
    ASSERT_TRUE(began);
    EXPECT_EQ(began->phase, TouchPhase::began);
    EXPECT_EQ(began->id, 5);
    // 0.5 * 1000 = 500 output pixels, less the 180 of bar, over 2 gives 160. For y, 0.25 * 960 =
    // 240, over 2 gives 120.
    EXPECT_DOUBLE_EQ(began->at.x, 160);
    EXPECT_DOUBLE_EQ(began->at.y, 120);
    f.type = SDL_FINGERUP;
    EXPECT_EQ(run(f, down).touch->phase, TouchPhase::ended);
}

TEST(SdlInput, KeysByNameWithEscapeAndTheBackButtonAsBack) {
    struct Case {
        Uint32 type;
        SDL_Keycode sym;
        int repeat;
        const char* name;
        KeyPhase phase;
        bool delivered;
    };
    const Case cases[] = {
        {SDL_KEYDOWN, SDLK_ESCAPE, 0, "back", KeyPhase::down, true},
        {SDL_KEYUP, SDLK_ESCAPE, 0, "back", KeyPhase::up, true},
        {SDL_KEYUP, SDLK_AC_BACK, 0, "back", KeyPhase::up, true},
        {SDL_KEYDOWN, SDLK_a, 0, "a", KeyPhase::down, true},
        {SDL_KEYDOWN, SDLK_RETURN, 0, "return", KeyPhase::down, true},
        {SDL_KEYDOWN, SDLK_ESCAPE, 1, "", KeyPhase::down, false},  // a held key repeats: ignored
    };
    for (const auto& c : cases) {
        bool down = false;
        const auto in = run(key(c.type, c.sym, c.repeat), down);
        // An assertion, because reading the key below needs it to be there.
        ASSERT_EQ(in.key.has_value(), c.delivered) << c.name;
        if (!c.delivered) continue;
        EXPECT_EQ(in.key->name, c.name);
        EXPECT_EQ(in.key->phase, c.phase) << c.name;
    }
}

TEST(SdlInput, MinimiseRestoreAndCloseAreTheLifeCycle) {
    bool down = false;
    EXPECT_EQ(run(window(SDL_WINDOWEVENT_MINIMIZED), down).system, SystemEventType::applicationSuspend);
    EXPECT_EQ(run(window(SDL_WINDOWEVENT_RESTORED), down).system, SystemEventType::applicationResume);
    // Moving a window changes nothing about the application's state, so the result carries no
    // system event.
    EXPECT_FALSE(run(window(SDL_WINDOWEVENT_MOVED), down).system);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(run(quit, down).quit);
}

TEST(SdlInput, AWindowThatLostItsPictureAsksForARedraw) {
    struct Case {
        Uint8 event;
        bool redraw;
    };
    // Restoring appears here and in the life cycle test: one event yields both a resume and a
    // redraw.
    const Case cases[] = {
        {SDL_WINDOWEVENT_EXPOSED, true},      {SDL_WINDOWEVENT_SHOWN, true},  {SDL_WINDOWEVENT_RESTORED, true},
        {SDL_WINDOWEVENT_MAXIMIZED, true},    {SDL_WINDOWEVENT_SIZE_CHANGED, true},
        {SDL_WINDOWEVENT_MOVED, false},       {SDL_WINDOWEVENT_ENTER, false}, {SDL_WINDOWEVENT_FOCUS_GAINED, false},
        {SDL_WINDOWEVENT_MINIMIZED, false},
    };
    bool down = false;
    for (const auto& c : cases) EXPECT_EQ(run(window(c.event), down).redraw, c.redraw) << int(c.event);
    SDL_Event reset{};
    // SDL sends this when the contents of render targets are lost, so it needs a redraw although
    // no window event came with it.
    reset.type = SDL_RENDER_TARGETS_RESET;
    EXPECT_TRUE(run(reset, down).redraw);
    EXPECT_FALSE(run(mouseMotion(10, 10), down).redraw);
}
