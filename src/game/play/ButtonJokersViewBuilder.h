#pragma once
// The four joker buttons along the bottom edge, left to right: hint, remove, show, skip. Each
// is a body with a strip under it and its icon standing on it (the third child, which the
// play screen's nudges move). Built transparent: the play screen fades them in and arms them.
#include "game/play/PlayViewKit.h"

#include <memory>

namespace play {

class ButtonJokersViewBuilder {
public:
    static constexpr const char* K_BODY_PICTURE = "assets/ui/scene_images/plonkett-background-joker.png";
    static constexpr const char* K_HINT_PICTURE = "assets/ui/menus2/plonkett-blue-circle.png";
    static constexpr const char* K_REMOVE_PICTURE = "assets/ui/menus2/plonkett-arrow-down.png";
    static constexpr const char* K_SHOW_PICTURE = "assets/ui/menus2/plonkett-arrow-up.png";
    static constexpr const char* K_SKIP_PICTURE = "assets/ui/menus2/plonkett-arrow-right.png";
    // The "?" on the hint button's blue circle.
    static constexpr engine::Color K_HINT_MARK_COLOR = engine::Color::white();
    static constexpr size_t K_BODY = 0;
    static constexpr size_t K_STRIP = 1;
    static constexpr size_t K_ICON = 2;

    explicit ButtonJokersViewBuilder(const PlayViewKit& kit) : kit_(kit) {}

    std::shared_ptr<engine::Group> initButtonHint() const;
    std::shared_ptr<engine::Group> initButtonRemoveBlock() const;
    std::shared_ptr<engine::Group> initButtonShowBlock() const;
    std::shared_ptr<engine::Group> initButtonSkip() const;

private:
    // A button with icon, its box centred at fraction of the width, lift above the bottom.
    std::shared_ptr<engine::Group> button(std::shared_ptr<engine::DisplayObject> icon, double fraction,
                                          double lift) const;
    std::shared_ptr<engine::DisplayObject> arrow(const char* picture, double drop) const;

    PlayViewKit kit_;
};

}  // namespace play
