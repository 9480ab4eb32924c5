#pragma once
// A message with one OK: all hints of the word are shown. The action runs once the pop-up
// has gone (1600 ms after the tap); a cancel action is never used.
#include "game/menus/CardPopUp.h"

namespace menus {

class InformationPopUp : public CardPopUp {
public:
    InformationPopUp(PopUpServices services, const bool& isOverlay);
};

}  // namespace menus
