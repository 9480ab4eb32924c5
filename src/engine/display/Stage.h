#pragma once
// The root of the display tree. It holds three layers, drawn in this order: the scenes, the
// overlay above them, and a system layer on top of everything (a busy spinner, for example).
// It also keeps the touch focus: while an object has the focus, every touch event goes to it
// alone, and taps reach no other object.
#include <memory>

#include "engine/display/Group.h"

namespace engine {

class Stage : public Group {
public:
    explicit Stage(Token t);
    static std::shared_ptr<Stage> create();

    Group& sceneLayer() const { return *scenes_; }
    Group& overlayLayer() const { return *overlay_; }
    Group& systemLayer() const { return *system_; }

    // Gives the focus to object (held weakly), or releases it with nullptr.
    void setFocus(DisplayObject* object);
    // The object with the focus, or null (also once that object is gone).
    std::shared_ptr<DisplayObject> focus() const;

    // While set, new touches are ignored (scene changes set it during their effects);
    // touches already under way go on to their end.
    void setTouchesBlocked(bool blocked) { touchesBlocked_ = blocked; }
    bool touchesBlocked() const { return touchesBlocked_; }

private:
    std::shared_ptr<Group> scenes_, overlay_, system_;
    std::weak_ptr<DisplayObject> focus_;
    bool touchesBlocked_ = false;
};

}  // namespace engine
