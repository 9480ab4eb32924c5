/*
 * Runs scene changes as guarded steps. A request to change scenes runs at once, or waits in
 * deferred_ while depth_ shows a step or handler under way; removeScene alone goes straight to
 * step. A step first completes the running effect, then runs its action, which calls lifecycle
 * handlers and either finishes at once or leaves the rest in effect_ for update to carry on.
 * Handlers may remove scenes, so an action holds its scenes by shared pointer across the calls.
 */
#include "engine/scene/SceneManager.h"

#include <stdexcept>

#include "engine/animation/Easing.h"

namespace engine {
namespace {

// A scene that was left stays alive with its view, so whatever the effect did to it is undone
// here; otherwise a faded-out scene would keep alpha 0. Alpha and position that a handler set on
// the view earlier are lost as well.
void resetView(Group& view) {
    view.alpha = 1;
    view.x = 0;
    view.y = 0;
}

// Where a view stands at progress t of a slide: entering comes from the side opposite the
// direction of motion and stops at 0; leaving starts at 0 and moves out in that direction.
Point slideOffset(SceneEffect effect, double t, bool entering, const ContentArea& area) {
    const double e = easing::outQuad(t);
    // With an area 320 wide, slideLeft starts the entering view at x 320 and the leaving one at 0;
    // they end at 0 and -320, and stay one width apart throughout.
    const double k = entering ? -(1 - e) : e;  // fraction of the area travelled, signed
    switch (effect) {
        case SceneEffect::slideLeft: return {-k * area.width, 0};
        case SceneEffect::slideRight: return {k * area.width, 0};
        case SceneEffect::slideUp: return {0, -k * area.height};
        case SceneEffect::slideDown: return {0, k * area.height};
        default: return {0, 0};
    }
}

bool isSlide(SceneEffect e) {
    return e == SceneEffect::slideLeft || e == SceneEffect::slideRight || e == SceneEffect::slideUp ||
           e == SceneEffect::slideDown;
}

void place(Group* view, Point at) {
    if (!view) return;
    view->x = at.x;
    view->y = at.y;
}

}  // namespace

SceneManager::SceneManager(const Clock& clock, Stage& stage, ContentArea area, ErrorHandler onError)
    : clock_(clock), stage_(stage), area_(area), onError_(std::move(onError)) {}

SceneManager::~SceneManager() {
    // The game is going away: no handler runs any more (what they would call into may be gone
    // already), but every live scene's view is ended, which drops the listeners of its objects
    // and whatever those hold, a listener that holds its own object included.
    for (auto& [name, entry] : scenes_) {
        if (!entry.scene) continue;
        entry.scene->lifeline_.cut();
        entry.scene->view().destroy();
    }
    if (overlay_ && overlay_->scene) {
        overlay_->scene->lifeline_.cut();
        overlay_->scene->view().destroy();
    }
}

void SceneManager::registerScene(const std::string& name, SceneFactory factory) {
    scenes_[name].factory = std::move(factory);
}

SceneManager::Entry& SceneManager::entry(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) throw std::invalid_argument("no scene is registered as '" + name + "'");
    return it->second;
}

std::string SceneManager::getSceneName(SceneSlot slot) const {
    switch (slot) {
        case SceneSlot::current: return current_;
        case SceneSlot::previous: return previous_;
        case SceneSlot::overlay: return overlay_ ? overlay_->name : std::string();
    }
    return {};
}

std::shared_ptr<Scene> SceneManager::getScene(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second.scene;
}

void SceneManager::gotoScene(const std::string& name, GotoOptions options) {
    entry(name);  // an unknown name is the caller's error, reported at the call
    request([this, name, options = std::move(options)] { doGoto(name, options); });
}

void SceneManager::showOverlay(const std::string& name, OverlayOptions options) {
    entry(name);
    request([this, name, options = std::move(options)] { doShowOverlay(name, options); });
}

void SceneManager::hideOverlay(HideOverlayOptions options) {
    request([this, options] { doHideOverlay(options); });
}

void SceneManager::request(std::function<void()> action) {
    if (depth_ > 0) {
        deferred_.push_back(std::move(action));
        return;
    }
    step(action);
}

void SceneManager::step(const std::function<void()>& action) {
    // Raised before the effect is completed, because finishing it calls handlers and their
    // requests must wait for the whole step to end.
    ++depth_;
    completeEffect();
    if (action) runGuarded(onError_, action);
    --depth_;
    runDeferred();
}

void SceneManager::runDeferred() {
    // A step nested in a handler, as removeScene makes, leaves the queue alone because depth_ is
    // still above 0 there. An action is taken off before it runs, so it may queue more.
    while (depth_ == 0 && !deferred_.empty()) {
        auto action = std::move(deferred_.front());
        deferred_.pop_front();
        request(std::move(action));
    }
}

void SceneManager::call(Scene& scene, void (Scene::*handler)(const SceneEvent&), SceneEvent event) {
    ++depth_;
    runGuarded(onError_, [&] { (scene.*handler)(event); });
    --depth_;
}

void SceneManager::startEffect(int64_t time, std::function<void(double)> apply, std::function<void()> finish) {
    apply(0);
    effect_ = Effect{clock_.nowMs(), time, std::move(apply), std::move(finish)};
    stage_.setTouchesBlocked(true);
}

void SceneManager::completeEffect() {
    if (!effect_) return;
    // The effect is taken out before its handlers run: a handler that calls removeScene starts a
    // nested step, which would otherwise complete the same effect a second time.
    Effect effect = std::move(*effect_);
    effect_.reset();
    stage_.setTouchesBlocked(false);
    effect.apply(1);
    effect.finish();
}

void SceneManager::update(int64_t nowMs) {
    if (!effect_) return;
    const int64_t elapsed = nowMs - effect_->startMs;
    if (elapsed < effect_->time) {
        // Started at 1000 with time 500, an update at 1250 applies 0.5. A clock reading before the
        // start counts as 0, and time is above 0 because other effects are finished at once
        // without startEffect.
        effect_->apply(static_cast<double>(std::max<int64_t>(0, elapsed)) / static_cast<double>(effect_->time));
        return;
    }
    step({});
}

std::shared_ptr<Scene> SceneManager::make(const std::string& name) {
    Entry& e = entry(name);
    std::shared_ptr<Scene> scene;
    // A failure goes to onError_ and yields null without touching the entry, so a later request
    // tries the factory again.
    runGuarded(onError_, [&] {
        scene = e.factory ? e.factory() : nullptr;
        if (!scene) throw std::runtime_error("the factory of scene '" + name + "' made no scene");
    });
    if (scene) {
        scene->name_ = name;
        e.scene = scene;
    }
    return scene;
}

void SceneManager::destroyScene(const std::shared_ptr<Scene>& scene) {
    // The handler still finds its view whole and its lifeline alive; after the cut, the callers
    // that check isDestroyed leave the scene alone.
    call(*scene, &Scene::destroy, {});
    scene->lifeline_.cut();
    scene->view_->destroy();
}

void SceneManager::removeScene(const std::string& name) {
    if (!getScene(name)) return;
    // Finishing a running effect first may run handlers that remove this scene themselves.
    step([this, name] {
        if (overlay_ && overlay_->name == name) overlay_.reset();
        // Moved out of the entry before destroy is called, so a removeScene of the same name from
        // that handler finds nothing and returns. The local pointer keeps the scene alive until
        // the handler is done.
        auto scene = std::move(entry(name).scene);
        if (!scene) return;
        if (name == current_) current_.clear();
        destroyScene(scene);
    });
}

std::function<void(double)> SceneManager::changeEffect(SceneEffect effect, Group* in, Group* out) const {
    // The raw view pointers stay valid because the finish function stored beside this one in the
    // effect holds the scenes they belong to.
    return [this, effect, in, out](double t) {
        if (effect == SceneEffect::fade) {
            if (out) out->alpha = t < 0.5 ? 1 - 2 * t : 0;
            in->alpha = t < 0.5 ? 0 : 2 * t - 1;
        } else if (effect == SceneEffect::crossFade) {
            if (out) out->alpha = 1 - t;
            in->alpha = t;
        } else if (isSlide(effect)) {
            place(in, slideOffset(effect, t, true, area_));
            place(out, slideOffset(effect, t, false, area_));
        }
    };
}

std::function<void(double)> SceneManager::overlayEffect(SceneEffect effect, Group* view, bool entering) const {
    return [this, effect, view, entering](double t) {
        if (isSlide(effect))
            place(view, slideOffset(effect, t, entering, area_));
        else
            view->alpha = entering ? t : 1 - t;
    };
}

void SceneManager::doGoto(const std::string& name, GotoOptions options) {
    Entry& target = entry(name);
    // After a failed factory the name is current without a scene, and asking for it again must get
    // through.
    if (name == current_ && target.scene) return;
    doHideOverlay({.effect = SceneEffect::none});  // an overlay showing goes at once

    std::shared_ptr<Scene> leaving = current_.empty() ? nullptr : getScene(current_);
    if (!current_.empty()) previous_ = current_;
    current_ = name;

    // Read only now: when the target was the overlay just hidden, its scene has been destroyed and
    // the entry is empty, so a fresh one is made.
    std::shared_ptr<Scene> entering = target.scene;
    if (!entering) {
        entering = make(name);
        if (!entering) return;
        call(*entering, &Scene::create, {ScenePhase::will, options.params, nullptr});
        if (entering->isDestroyed()) return;
    }
    const auto isLive = [](const std::shared_ptr<Scene>& s) { return s && !s->isDestroyed(); };
    if (isLive(leaving)) call(*leaving, &Scene::hide, {ScenePhase::will, {}, nullptr});
    stage_.sceneLayer().insert(entering->viewPtr());
    call(*entering, &Scene::show, {ScenePhase::will, options.params, nullptr});

    // Both scenes are checked again in here, because the show handler before it, or the hide
    // handler inside it, may have removed one.
    auto finish = [this, leaving, entering, isLive, params = options.params] {
        if (isLive(leaving)) {
            resetView(leaving->view());
            leaving->view().removeSelf();
            call(*leaving, &Scene::hide, {ScenePhase::did, {}, nullptr});
        }
        if (isLive(entering)) {
            resetView(entering->view());
            call(*entering, &Scene::show, {ScenePhase::did, params, nullptr});
        }
    };
    if (options.effect == SceneEffect::none || options.time <= 0) {
        finish();
        return;
    }
    Group* out = isLive(leaving) ? leaving->viewPtr().get() : nullptr;
    startEffect(options.time, changeEffect(options.effect, entering->viewPtr().get(), out), finish);
}

void SceneManager::doShowOverlay(const std::string& name, OverlayOptions options) {
    Entry& target = entry(name);
    // Checked when the request runs, since a deferred one may find another scene current by then.
    // The exception goes to onError_, not to the caller of showOverlay.
    if (name == current_) throw std::invalid_argument("'" + name + "' is the current scene and cannot be an overlay");
    doHideOverlay({.effect = SceneEffect::none});  // an overlay showing goes at once

    auto parent = getScene(current_);
    std::shared_ptr<Scene> scene = target.scene;
    const bool isNew = !scene;
    if (isNew && !(scene = make(name))) return;
    // Recorded before create, so that a create which removes its own scene clears overlay_ again
    // and the check after it stops here.
    overlay_ = Overlay{name, scene, parent};
    if (isNew) call(*scene, &Scene::create, {ScenePhase::will, options.params, parent});
    if (scene->isDestroyed() || !overlay_ || overlay_->scene != scene) return;

    Group& view = scene->view();
    view.touchShield = options.isModal;
    stage_.overlayLayer().insert(scene->viewPtr());
    call(*scene, &Scene::show, {ScenePhase::will, options.params, parent});

    auto finish = [this, scene, parent, params = options.params] {
        if (scene->isDestroyed()) return;
        resetView(scene->view());
        call(*scene, &Scene::show, {ScenePhase::did, params, parent});
    };
    if (options.effect == SceneEffect::none || options.time <= 0) {
        finish();
        return;
    }
    startEffect(options.time, overlayEffect(options.effect, scene->viewPtr().get(), true), finish);
}

void SceneManager::doHideOverlay(HideOverlayOptions options) {
    if (!overlay_) return;
    // A copy, because a handler may call removeScene, which resets overlay_ while the hide still
    // needs its scene and parent.
    const Overlay overlay = *overlay_;
    call(*overlay.scene, &Scene::hide, {ScenePhase::will, {}, overlay.parent});
    auto finish = [this, overlay] { finishOverlayHide(overlay); };
    if (options.effect == SceneEffect::none || options.time <= 0) {
        finish();
        return;
    }
    startEffect(options.time, overlayEffect(options.effect, overlay.scene->viewPtr().get(), false), finish);
}

void SceneManager::finishOverlayHide(const Overlay& overlay) {
    if (overlay.scene->isDestroyed()) return;
    resetView(overlay.scene->view());
    call(*overlay.scene, &Scene::hide, {ScenePhase::did, {}, overlay.parent});
    // The overlay slot and the entry are cleared before destroy runs, so its handler finds neither
    // the name in the slot nor a live scene under it.
    if (overlay_ && overlay_->scene == overlay.scene) overlay_.reset();
    auto it = scenes_.find(overlay.name);
    if (it != scenes_.end() && it->second.scene == overlay.scene) it->second.scene.reset();
    destroyScene(overlay.scene);
}

}  // namespace engine
