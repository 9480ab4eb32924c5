#pragma once
// The tutorial's joker buttons: the play screen's own four, in their places along the bottom
// edge, but fully visible, since the tutorial shows them without the play screen's fade-in.
#include "game/play/ButtonJokersViewBuilder.h"

#include <memory>

namespace play {

class JokerViewBuilder {
public:
    explicit JokerViewBuilder(const PlayViewKit& kit) : buttons_(kit) {}

    std::shared_ptr<engine::Group> initbuttonHint() const { return shown(buttons_.initButtonHint()); }
    std::shared_ptr<engine::Group> initbuttonRemoveBlock() const { return shown(buttons_.initButtonRemoveBlock()); }
    std::shared_ptr<engine::Group> initbuttonShowBlock() const { return shown(buttons_.initButtonShowBlock()); }
    std::shared_ptr<engine::Group> initbuttonSkip() const { return shown(buttons_.initButtonSkip()); }

private:
    static std::shared_ptr<engine::Group> shown(std::shared_ptr<engine::Group> button) {
        button->alpha = 1;
        return button;
    }

    ButtonJokersViewBuilder buttons_;
};

}  // namespace play
