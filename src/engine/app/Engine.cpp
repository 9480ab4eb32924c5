/*
 * Builds the parts of a running game around one clock and moves them on once a frame. A single
 * clock reading drives timers, transitions, scene effects and queued replies, in that order, and
 * their callback errors go to the runtime's handler. Between frames the same parts tell how long
 * the loop may sleep.
 */
#include "engine/app/Engine.h"

#include <algorithm>

namespace engine {
namespace {

ContentArea areaOf(const EngineConfig& c) { return ContentArea::forScreen(c.screenWidth, c.screenHeight); }

double scaleOf(const EngineConfig& c) {
    return Letterbox::fit(areaOf(c), c.screenWidth, c.screenHeight).scale;
}

}  // namespace

// Members are built in header order, which matters here: runtime_ must exist before errorHandler()
// is called, and display_ before its stage() is handed on.
Engine::Engine(const Clock& clock, EngineConfig config)
    : clock_(clock),
      config_(std::move(config)),
      fonts_(std::make_shared<sdl::FontRegistry>(scaleOf(config_))),
      display_(areaOf(config_), ImageFiles(config_.resourceDir, scaleOf(config_)), fonts_),
      snapshots_(display_, *fonts_),
      timers_(clock_, runtime_.errorHandler()),
      transitions_(clock_, runtime_.errorHandler()),
      scenes_(clock_, display_.stage(), display_.area(), runtime_.errorHandler()),
      touches_(display_.stage(), clock_, runtime_.errorHandler()) {
    display_.setEncoder([this](const DisplayObject& object) { return snapshots_.encodeObject(object); });
}

Engine::~Engine() {
    // Replies still queued must not run into a game that is going away.
    mainQueue_.clear();
}

void Engine::runFrame() {
    const int64_t now = clock_.nowMs();
    timers_.update(now);
    transitions_.update(now);
    scenes_.update(now);
    mainQueue_.drain(now, runtime_.errorHandler());
    ++frames_;
}

std::optional<int64_t> Engine::nextWorkMs() const {
    if (transitions_.runningCount() > 0 || scenes_.isChanging()) return clock_.nowMs();
    const std::optional<int64_t> timer = timers_.nextDueMs(), reply = mainQueue_.nextDueMs();
    if (timer && reply) return std::min(*timer, *reply);
    // At most one of the two is set here.
    return timer ? timer : reply;
}

}  // namespace engine
