#pragma once
// The engine with no window, on a virtual clock, driven by a test.
//
//   harness::HeadlessApp app({.screenWidth = 640, .screenHeight = 1136, .resourceDir = ...});
//   app.engine().scenes().gotoScene("home");
//   app.advance(400);              // whole 20 ms frames: 400 ms is 20 frames
//   app.tap(*app.find("play"));    // began and ended at the object's centre, at once
//   app.saveScreenshot("home.png");
//
// Input is delivered at once, at the current frame time, as the input phase of a frame would;
// advance() lets time pass. Nothing is drawn unless a screenshot is asked for.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/testing/VirtualClock.h"

namespace engine::harness {

class HeadlessApp {
public:
    explicit HeadlessApp(EngineConfig config = {});

    Engine& engine() { return engine_; }
    VirtualClock& clock() { return clock_; }
    int64_t now() const { return clock_.nowMs(); }

    // Runs whole frames until at least ms have passed: each frame moves the clock by 20 ms,
    // then runs the engine's frame. advance(30) runs 2 frames; advance(0) runs none.
    void advance(int64_t ms);
    void frames(int count);

    // Touches, in content coordinates.
    void tapAt(Point at);
    // A tap at the centre of the object's content bounds.
    void tap(const DisplayObject& object);
    // Began at the first point, moved events at most step apart along the path, ended at the
    // last point; with framesPerMove > 0, that many frames pass after each moved event.
    void drag(const std::vector<Point>& path, double step = 10, int framesPerMove = 0);
    void dragObject(const DisplayObject& object, Point to, double step = 10, int framesPerMove = 0);
    void touch(TouchPhase phase, Point at) { engine_.touch(phase, kTouchId, at); }

    // The back key pressed and released; true when a listener claimed the release.
    bool pressBack();
    void start() { engine_.systemEvent(SystemEventType::applicationStart); }
    void suspend() { engine_.systemEvent(SystemEventType::applicationSuspend); }
    void resume() { engine_.systemEvent(SystemEventType::applicationResume); }
    void exit() { engine_.systemEvent(SystemEventType::applicationExit); }

    // The first object so named on the stage (depth first, drawing order), or null.
    std::shared_ptr<DisplayObject> find(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> findAs(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(find(name));
    }
    std::vector<std::shared_ptr<DisplayObject>> findAll(std::string_view name) const;

    // The screen as shown now, at the device's pixel size.
    sdl::SurfacePtr screenshot() const;
    bool saveScreenshot(const std::filesystem::path& file) const;

private:
    static constexpr int kTouchId = 1;
    VirtualClock clock_;
    Engine engine_;
};

}  // namespace engine::harness
