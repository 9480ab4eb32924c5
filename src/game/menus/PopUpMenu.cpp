/*
 * Forwards a request to one of four pop-ups, moving the caller's actions into it so that nothing
 * is kept here.
 */
#include "game/menus/PopUpMenu.h"

namespace menus {

void PopUpMenu::showPopUp(int kind, const std::string& title, const std::string& text, PopUpAction onOk,
                          PopUpAction onCancel) {
    switch (kind) {
        case K_CONFIRM: return confirm.showPopUp(title, text, std::move(onOk), std::move(onCancel));
        // This pop-up takes no cancel action: an onCancel passed with this kind is dropped.
        case K_INFORMATION: return information.showPopUp(title, text, std::move(onOk));
        case K_YESNO: return yesNo.showPopUp(title, text, std::move(onOk), std::move(onCancel));
        case K_WARNING_REMOVE_DISPLAY: return warningRemove.showPopUp(title, text, std::move(onOk), std::move(onCancel));
        default: return;
    }
}

}  // namespace menus
