/*
 * Carries one pop-up from insertion to hiding: create takes the parts and stores the animation,
 * show raises the shared flag and then runs it, and hide lowers the flag.
 */
#include "game/menus/PopUpScene.h"

namespace menus {

void PopUpScene::create(const engine::SceneEvent& event) {
    const auto* params = event.paramsAs<PopUpHostParams>();
    if (s_.isOverlay || !params || !params->popUp) return;
    // Added to the group's own offset, not assigned over it.
    params->popUp->x += s_.display.contentCenterX();
    params->popUp->y += s_.display.contentCenterY();
    view().insert(params->popUp);
    animate_ = params->animateComponent;
}

void PopUpScene::show(const engine::SceneEvent& event) {
    if (event.phase != engine::ScenePhase::did || s_.isOverlay) return;
    s_.isOverlay = true;
    if (animate_) animate_();
}

void PopUpScene::hide(const engine::SceneEvent&) {
    s_.isOverlay = false;
}

}  // namespace menus
