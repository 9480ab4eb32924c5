#pragma once
// The engine of one running game: the display, the clock's timers and transitions, the scene
// manager, input, runtime events and the frame loop's inbox. The game makes one (the desktop
// runner drives it in a window, the headless runner in tests), and its modules take what they
// need from it by reference.
//
// A frame, 50 times a second: input events (delivered by the runner, which feeds touch(),
// key() and systemEvent()), then runFrame(): timers, transitions and scene effects, the queued
// replies of the platform; then the runner draws. Every callback runs on this one thread, and
// an exception escaping any of them goes to the runtime's unhandled-error listeners.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/Transitions.h"
#include "engine/core/MainQueue.h"
#include "engine/display/Display.h"
#include "engine/input/Runtime.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/FontRegistry.h"
#include "engine/sdl/Snapshots.h"
#include "engine/time/Clock.h"
#include "engine/time/Timers.h"

namespace engine {

struct EngineConfig {
    // The screen in device pixels, portrait: it gives the content area and the scale factor.
    int screenWidth = 640;
    int screenHeight = 1136;
    // The resource folder: pictures are looked up under it.
    std::filesystem::path resourceDir{};
};

class Engine {
public:
    static constexpr int kFramesPerSecond = 50;
    static constexpr int kFrameMs = 1000 / kFramesPerSecond;

    Engine(const Clock& clock, EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const Clock& clock() const { return clock_; }
    const EngineConfig& config() const { return config_; }
    Runtime& runtime() { return runtime_; }
    Display& display() { return display_; }
    const Display& display() const { return display_; }
    Stage& stage() { return display_.stage(); }
    Timers& timers() { return timers_; }
    Transitions& transitions() { return transitions_; }
    SceneManager& scenes() { return scenes_; }
    TouchDispatcher& touches() { return touches_; }
    MainQueue& mainQueue() { return mainQueue_; }
    sdl::FontRegistry& fonts() { return *fonts_; }
    const sdl::Snapshots& snapshots() const { return snapshots_; }
    ErrorHandler errorHandler() { return runtime_.errorHandler(); }

    // Input, as the runner hands it over at the start of a frame.
    void touch(TouchPhase phase, int id, Point contentPoint) { touches_.touch(phase, id, contentPoint); }
    // True when a key listener claimed the key.
    bool key(const std::string& name, KeyPhase phase) { return runtime_.dispatchKey({name, phase}); }
    void systemEvent(SystemEventType type) { runtime_.dispatchSystemEvent(type); }

    // The rest of one frame, at the clock's time: timers, transitions and scene effects, replies.
    void runFrame();
    int64_t frameCount() const { return frames_; }
    // The clock time of the next frame with work: now while a tween or a scene change is under
    // way, else the earliest timer or queued reply due; nothing when no work waits at all.
    // Frames before it change nothing, so a window may sleep through them.
    std::optional<int64_t> nextWorkMs() const;

    // Asks the runner to end the game after this frame, as closing the window does.
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

private:
    const Clock& clock_;
    EngineConfig config_;
    Runtime runtime_;
    std::shared_ptr<sdl::FontRegistry> fonts_;
    Display display_;
    sdl::Snapshots snapshots_;
    Timers timers_;
    Transitions transitions_;
    SceneManager scenes_;
    TouchDispatcher touches_;
    MainQueue mainQueue_;
    int64_t frames_ = 0;
    bool exitRequested_ = false;
};

}  // namespace engine
