#pragma once
// The host of every pop-up: an overlay that takes the pop-up's parts, centres them on the
// screen and keeps the game-wide isOverlay flag while they show. The screens' back keys read
// the flag to close a pop-up instead of leaving.
//
// Only ever shown as an overlay, with PopUpHostParams; hiding it removes it and its parts, so
// create and show run once for every pop-up.
#include "engine/display/Display.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <memory>

namespace menus {

struct PopUpHostParams {
    // Every part of the pop-up, laid out around (0, 0), the pop-up's centre.
    std::shared_ptr<engine::Group> popUp;
    // The opening animation, run once the overlay has shown.
    std::function<void()> animateComponent{};
};

class PopUpScene : public engine::Scene {
public:
    struct Services {
        const engine::Display& display;
        bool& isOverlay;
    };

    explicit PopUpScene(Services services) : s_(services) {}

    void create(const engine::SceneEvent& event) override;
    void show(const engine::SceneEvent& event) override;
    void hide(const engine::SceneEvent& event) override;

private:
    Services s_;
    std::function<void()> animate_;
};

}  // namespace menus
