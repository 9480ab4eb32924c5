/*
 * Builds the stage's three layers and keeps the touch focus as a weak reference, so having the
 * focus does not keep an object alive.
 */
#include "engine/display/Stage.h"

namespace engine {

Stage::Stage(Token t) : Group(t) {
    scenes_ = Group::create();
    overlay_ = Group::create();
    system_ = Group::create();
    scenes_->name = "scenes";
    overlay_->name = "overlay";
    system_->name = "system";
    // The order of insertion is the drawing order, so system_ must come last.
    insertOwn(npos, scenes_);
    insertOwn(npos, overlay_);
    insertOwn(npos, system_);
}

std::shared_ptr<Stage> Stage::create() { return std::make_shared<Stage>(Token{}); }

void Stage::setFocus(DisplayObject* object) {
    focus_ = object ? object->weak_from_this() : std::weak_ptr<DisplayObject>{};
}

std::shared_ptr<DisplayObject> Stage::focus() const {
    auto f = focus_.lock();
    return f && !f->isDestroyed() ? f : nullptr;
}

}  // namespace engine
