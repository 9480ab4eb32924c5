#pragma once
// A question with Yes and No: the reminder question of the home screen. Silent; the answer
// runs 500 ms after the tap, before the card slides out.
#include "game/menus/CardPopUp.h"

namespace menus {

class YesNoPopUp : public CardPopUp {
public:
    YesNoPopUp(PopUpServices services, const bool& isOverlay);
};

}  // namespace menus
