#pragma once
// A screen of the game. The scene manager makes it from its registered factory, calls its
// lifecycle handlers and shows its view. Subclasses override the handlers they need.
//
// Each scene has a lifeline that is cut when the scene is destroyed: tie timers, tweens and
// replies that call back into the scene to it (TweenParams::lifeline, performWithDelay's last
// argument, whileAlive()), and they stop at the destroy, even while something still holds the
// scene object (an overlay holds its parent).
#include <any>
#include <memory>
#include <string>

#include "engine/core/Lifeline.h"
#include "engine/display/Group.h"

namespace engine {

class Scene;

enum class ScenePhase { will, did };

struct SceneEvent {
    ScenePhase phase = ScenePhase::will;
    std::any params;                // as given to gotoScene or showOverlay
    std::shared_ptr<Scene> parent;  // an overlay's events: the scene it shows over

    // The parameters as T, or null when none or another type was given.
    template <class T>
    const T* paramsAs() const {
        return std::any_cast<T>(&params);
    }
};

class Scene : public std::enable_shared_from_this<Scene> {
public:
    Scene() : view_(Group::create()) {}
    virtual ~Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Called once, before the scene is first shown; its view is not on the stage yet.
    virtual void create(const SceneEvent&) {}
    // Called with phase will before the scene comes on screen, did once it is there.
    virtual void show(const SceneEvent&) {}
    // Called with phase will before the scene leaves the screen, did once it has left.
    virtual void hide(const SceneEvent&) {}
    // Called once, when the scene is removed; its view and everything in it goes after it.
    virtual void destroy(const SceneEvent&) {}

    Group& view() const { return *view_; }
    const std::shared_ptr<Group>& viewPtr() const { return view_; }
    const std::string& sceneName() const { return name_; }
    LifelineRef lifeline() const { return lifeline_.ref(); }
    bool isDestroyed() const { return !lifeline_.isAlive(); }

private:
    friend class SceneManager;
    std::string name_;
    std::shared_ptr<Group> view_;
    Lifeline lifeline_;
};

}  // namespace engine
