/*
 * Drives an engine by hand: time passes only through frames(), which advance() and drag() use,
 * while touches and keys go straight to the engine between frames. Objects are aimed at through
 * the centre of their content bounds, read when the call is made. Screenshots come from the
 * engine's snapshots and do not move the clock.
 */
#include "engine/testing/HeadlessApp.h"

#include <cmath>

namespace engine::harness {

// The engine is given the clock, so clock_ must stay declared before engine_: members are built in
// that order and destroyed in reverse.
HeadlessApp::HeadlessApp(EngineConfig config) : engine_(clock_, std::move(config)) {}

void HeadlessApp::advance(int64_t ms) {
    if (ms <= 0) return;
    // Rounds up to whole frames: 41 ms gives (41 + 19) / 20 = 3.
    frames(static_cast<int>((ms + Engine::kFrameMs - 1) / Engine::kFrameMs));
}

void HeadlessApp::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the frame runs at its new time.
        clock_.advance(Engine::kFrameMs);
        engine_.runFrame();
    }
}

void HeadlessApp::tapAt(Point at) {
    engine_.touch(TouchPhase::began, kTouchId, at);
    engine_.touch(TouchPhase::ended, kTouchId, at);
}

void HeadlessApp::tap(const DisplayObject& object) { tapAt(object.contentBounds().center()); }

void HeadlessApp::drag(const std::vector<Point>& path, double step, int framesPerMove) {
    if (path.empty()) return;
    // A step of zero or less would break the division below, so it falls back to 10.
    step = step > 0 ? step : 10;
    engine_.touch(TouchPhase::began, kTouchId, path.front());
    for (size_t i = 1; i < path.size(); ++i) {
        const Point a = path[i - 1], b = path[i];
        // A stretch of 25 units at step 10 gives 3 moves of 8.33 each, the last landing on b. Two
        // equal points still send one move.
        const int moves = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / step)));
        for (int k = 1; k <= moves; ++k) {
            engine_.touch(TouchPhase::moved, kTouchId, {a.x + (b.x - a.x) * k / moves, a.y + (b.y - a.y) * k / moves});
            frames(framesPerMove);
        }
    }
    engine_.touch(TouchPhase::ended, kTouchId, path.back());
}

void HeadlessApp::dragObject(const DisplayObject& object, Point to, double step, int framesPerMove) {
    drag({object.contentBounds().center(), to}, step, framesPerMove);
}

bool HeadlessApp::pressBack() {
    engine_.key("back", KeyPhase::down);
    // The result of the down event is dropped; only the release decides.
    return engine_.key("back", KeyPhase::up);
}

std::shared_ptr<DisplayObject> HeadlessApp::find(std::string_view name) const {
    return engine_.display().stage().findByName(name);
}

std::vector<std::shared_ptr<DisplayObject>> HeadlessApp::findAll(std::string_view name) const {
    return engine_.display().stage().findAllByName(name);
}

sdl::SurfacePtr HeadlessApp::screenshot() const { return engine_.snapshots().captureStage(); }

bool HeadlessApp::saveScreenshot(const std::filesystem::path& file) const {
    return engine_.snapshots().saveStage(file);
}

}  // namespace engine::harness
