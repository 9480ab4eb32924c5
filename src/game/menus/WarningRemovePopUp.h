#pragma once
// The notice shown when the remove joker is used again on the same word: a white veil, a
// fixed message in a box and one OK button, the same in both languages. The box and the
// button rise in one after the other; OK bubbles, runs the action and fades the notice out.
#include "engine/core/Lifeline.h"
#include "game/menus/CardPopUp.h"
#include "game/menus/PopUpParts.h"

namespace menus {

class WarningRemovePopUp {
public:
    static constexpr const char* K_MESSAGE = "You just removed the incorrect blocks!";
    static constexpr const char* K_OK = "OK";

    WarningRemovePopUp(PopUpServices services, const bool& isOverlay) : s_(services), isOverlay_(isOverlay) {}

    // The title, the text and onCancel are not used. Dropped whole while a pop-up shows.
    void showPopUp(const std::string& title, const std::string& text, PopUpAction onOk = {},
                   PopUpAction onCancel = {});

    // The parts of the notice shown last.
    std::shared_ptr<engine::Rect> background;
    std::shared_ptr<engine::Group> messageBox;
    std::shared_ptr<engine::Group> buttonOk;

private:
    void rise(const std::shared_ptr<engine::Group>& part, int64_t delay, double place);

    PopUpServices s_;
    const bool& isOverlay_;
    engine::Lifeline lifeline_;
};

}  // namespace menus
