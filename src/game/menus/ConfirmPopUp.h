#pragma once
// A question with OK and Cancel: the exit question, the finished-category message. Each tap
// is logged, sounds, and the answer runs once the pop-up has gone (1300 ms after the tap).
#include "game/menus/CardPopUp.h"

namespace menus {

class ConfirmPopUp : public CardPopUp {
public:
    ConfirmPopUp(PopUpServices services, const bool& isOverlay);
};

}  // namespace menus
