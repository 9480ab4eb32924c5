#pragma once
// The short phone screens (480 or 960 pixels high) lack room under the answer slots: there the
// play screen builds the tray 50 units and the joker buttons 100 units lower, and a toggle at
// the right edge raises them (the tray over the hints of a two-row word's lower row, the
// jokers into sight) and lowers them again. On every other screen nothing is shifted and the
// toggle is built fully transparent, so it takes no taps.
#include "engine/display/Display.h"
#include "game/core/GameState1.h"
#include "game/play/LettersBlocksViewBuilder.h"
#include "game/play/PlayGroundSceneAnimation.h"
#include "game/shell/Device.h"
#include "game/shell/SharedTransitionManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace play {

// The toggle: a circle and an arrow. direction is "up" while the controls are low (a tap
// raises them) and "down" while they are raised.
class ButtonUpView : public engine::Group {
public:
    explicit ButtonUpView(Token t) : Group(t) {}
    static std::shared_ptr<ButtonUpView> create() { return std::make_shared<ButtonUpView>(Token{}); }

    static constexpr size_t K_CIRCLE = 0;
    static constexpr size_t K_ARROW = 1;

    std::string direction = "up";
    double lowY = 0;  // where it stands while the controls are low
};

class ShortScreenControls {
public:
    static constexpr const char* K_CIRCLE_PICTURE = "assets/ui/menus2/plonkett-circle.png";
    static constexpr const char* K_ARROW_PICTURE = "assets/ui/menus2/plonkett-up.png";
    static constexpr double K_TRAY_SHIFT = 50;
    static constexpr double K_JOKER_SHIFT = 100;
    static constexpr double K_TOGGLE_SHIFT = 50;
    static constexpr int64_t K_MOVE_MS = 300;

    struct Services {
        const shell::Device& device;
        const engine::Display& display;
        shell::SharedTransitionManager& transitions;
        PlayGroundSceneAnimation& animation;  // the blocks' flights
        engine::LifelineRef lifeline;         // the play screen's
    };

    // What raising and lowering move: the tray's blocks and their homes, the toggle, the
    // joker buttons' group, and the hints with the word state that says which lie under the
    // raised tray.
    struct Controls {
        const std::vector<std::shared_ptr<TrayBlockView>>& blocks;
        std::vector<engine::Point>& homes;
        const std::shared_ptr<ButtonUpView>& toggle;
        const std::shared_ptr<engine::Group>& jokers;
        const std::vector<std::shared_ptr<engine::Group>>& hints;
        const core::GameState1& state;
    };

    explicit ShortScreenControls(Services services) : s_(services) {}

    // A phone screen 480 or 960 pixels high.
    bool isShortIphone() const { return s_.device.isIphoneSd() || s_.device.isIphoneHd(); }
    // How much lower than its builder places it a tray built now stands: none while the
    // controls are raised (after a skip or a next word) or on other screens.
    double trayShift(const ButtonUpView* toggle) const;
    // How much lower the joker buttons stand while the controls are low.
    double jokerShift() const { return isShortIphone() ? K_JOKER_SHIFT : 0; }

    // The toggle at the right edge, level with the tray's second row (the seventh home).
    std::shared_ptr<ButtonUpView> initButtonUp(const std::vector<engine::Point>& homes) const;

    // Each moves the controls in 300 ms and turns the arrow; turned runs when the turn ends.
    void raiseControls(const Controls& controls, std::function<void()> turned = {});
    void lowerControls(const Controls& controls, std::function<void()> turned = {});

    // The step after a hint: raised controls come down, so that the hint under the tray can
    // be read; controls that are low stay where they are, so nothing ever goes below its
    // place. Nothing happens on other screens.
    void moveAllControlsDown(const Controls& controls);

private:
    // raise: up by the shifts, the hints under the tray out, the arrow to 180 degrees.
    void move(const Controls& controls, bool raise, std::function<void()> turned);
    engine::TweenParams tween() const;

    Services s_;
};

}  // namespace play
