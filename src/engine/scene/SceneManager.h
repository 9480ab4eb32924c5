#pragma once
// Named scenes, one overlay at a time, and the lifecycle of both.
//
// gotoScene(name, {effect, time, params}):
//   1. an overlay that is showing is hidden at once (its hide will, hide did, destroy);
//   2. the previous scene's name becomes the current one's and the current name becomes name;
//   3. create of the new scene, only when it does not exist yet (it may remove the scene being
//      left: removeScene destroys it at once, and that scene then gets no hide events);
//   4. hide "will" of the scene being left, show "will" of the new one;
//   5. the effect; 6. hide "did" of the old scene (its view leaves the stage, the scene stays
//      alive until someone removes it), show "did" of the new one.
//   Going to the scene that is already current does nothing.
// showOverlay(name, {isModal, effect, time, params}): an overlay already showing is hidden at
//   once; then create, show "will", the effect, show "did". Every overlay event carries the
//   scene below as parent. A modal overlay keeps every touch from the scene below.
// hideOverlay({effect, time}): hide "will", the effect, hide "did", then destroy: the overlay
//   is gone and the next showOverlay makes it afresh.
// removeScene(name): destroy at once, before it returns, and the scene's view with everything
//   in it is destroyed (tweens on it stop, its listeners go); nothing happens for a scene that
//   does not exist.
// When the manager itself goes, the views of the scenes still alive are destroyed likewise, and
// their lifelines cut, without calling any handler.
//
// Effects: none; fade (the old scene fades out in the first half of the time, the new one in
// during the second half; an overlay fades in or out over the whole time); crossFade (both at
// once); slideLeft, slideRight, slideUp, slideDown (the scene or overlay moves across the
// content area in that direction, in or out). time defaults to 500 ms. While an effect runs,
// new touches are ignored. A request made while an effect runs first completes it.
//
// A gotoScene, showOverlay or hideOverlay asked for inside a lifecycle handler is carried out
// as soon as the manager's current step (that handler and the handlers it is running beside)
// has returned, never in the middle of another scene's handler. removeScene is never deferred.
// An exception escaping a handler goes to the error handler and the sequence goes on.
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/UnhandledError.h"
#include "engine/display/ContentArea.h"
#include "engine/display/Stage.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

namespace engine {

enum class SceneEffect { none, fade, crossFade, slideLeft, slideRight, slideUp, slideDown };
enum class SceneSlot { current, previous, overlay };

struct GotoOptions {
    SceneEffect effect = SceneEffect::none;
    int64_t time = 500;
    std::any params{};
};

struct OverlayOptions {
    bool isModal = false;
    SceneEffect effect = SceneEffect::none;
    int64_t time = 500;
    std::any params{};
};

struct HideOverlayOptions {
    SceneEffect effect = SceneEffect::none;
    int64_t time = 500;
};

using SceneFactory = std::function<std::shared_ptr<Scene>()>;

class SceneManager {
public:
    SceneManager(const Clock& clock, Stage& stage, ContentArea area, ErrorHandler onError);
    ~SceneManager();

    // Factories are called each time a scene that does not exist is needed.
    void registerScene(const std::string& name, SceneFactory factory);

    void gotoScene(const std::string& name, GotoOptions options = {});
    void showOverlay(const std::string& name, OverlayOptions options = {});
    void hideOverlay(HideOverlayOptions options = {});
    void removeScene(const std::string& name);

    // The name in that slot, or "" when there is none.
    std::string getSceneName(SceneSlot slot) const;
    // The live scene of that name, or null.
    std::shared_ptr<Scene> getScene(const std::string& name) const;
    bool isChanging() const { return effect_.has_value(); }

    // Moves a running effect on; the frame loop calls it once per frame.
    void update(int64_t nowMs);

private:
    struct Entry {
        SceneFactory factory;
        std::shared_ptr<Scene> scene;
    };
    struct Overlay {
        std::string name;
        std::shared_ptr<Scene> scene;
        std::shared_ptr<Scene> parent;
    };
    struct Effect {
        int64_t startMs;
        int64_t time;
        std::function<void(double)> apply;  // progress 0..1
        std::function<void()> finish;
    };

    // Runs a request now, or queues it when a step is under way.
    void request(std::function<void()> action);
    // One step: completes a running effect, runs action (if any), then whatever the handlers
    // asked for meanwhile.
    void step(const std::function<void()>& action);
    void runDeferred();
    void call(Scene& scene, void (Scene::*handler)(const SceneEvent&), SceneEvent event);
    void startEffect(int64_t time, std::function<void(double)> apply, std::function<void()> finish);
    // What an effect does to the views at progress t: a scene change moves both scenes'
    // views (out may be null), an overlay's moves only its own, in or out.
    std::function<void(double)> changeEffect(SceneEffect effect, Group* in, Group* out) const;
    std::function<void(double)> overlayEffect(SceneEffect effect, Group* view, bool entering) const;
    void completeEffect();

    void doGoto(const std::string& name, GotoOptions options);
    void doShowOverlay(const std::string& name, OverlayOptions options);
    void doHideOverlay(HideOverlayOptions options);
    void finishOverlayHide(const Overlay& overlay);
    std::shared_ptr<Scene> make(const std::string& name);
    void destroyScene(const std::shared_ptr<Scene>& scene);
    Entry& entry(const std::string& name);

    const Clock& clock_;
    Stage& stage_;
    ContentArea area_;
    ErrorHandler onError_;
    std::map<std::string, Entry> scenes_;
    std::string current_, previous_;
    std::optional<Overlay> overlay_;
    std::optional<Effect> effect_;
    std::deque<std::function<void()>> deferred_;
    int depth_ = 0;  // handlers and steps under way
};

}  // namespace engine
