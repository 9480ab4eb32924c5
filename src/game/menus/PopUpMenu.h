#pragma once
// Every modal message of the game, by kind. showPopUp hands the title, the text and the
// actions to the kind's pop-up, which shows over the current screen through the host overlay
// (PopUpScene). One pop-up at a time: while one shows (isOverlay), a request is dropped whole.
// A pop-up asked for over another kind of overlay (the language, win or tutorial overlay)
// takes that overlay's place, as any overlay does.
#include "game/menus/ConfirmPopUp.h"
#include "game/menus/InformationPopUp.h"
#include "game/menus/PopUpParts.h"
#include "game/menus/WarningRemovePopUp.h"
#include "game/menus/YesNoPopUp.h"

#include <string>

namespace menus {

class PopUpMenu {
public:
    static constexpr int K_CONFIRM = 1;
    static constexpr int K_INFORMATION = 3;
    static constexpr int K_YESNO = 4;
    static constexpr int K_WARNING_REMOVE_DISPLAY = 6;

    explicit PopUpMenu(PopUpServices services)
        : confirm(services, isOverlay),
          information(services, isOverlay),
          yesNo(services, isOverlay),
          warningRemove(services, isOverlay) {}
    PopUpMenu(const PopUpMenu&) = delete;
    PopUpMenu& operator=(const PopUpMenu&) = delete;

    // Texts are ready to show (the caller looks them up). Another kind number does nothing.
    void showPopUp(int kind, const std::string& title, const std::string& text, PopUpAction onOk = {},
                   PopUpAction onCancel = {});

    // Set while a pop-up of the host shows: unset at start, set when the host has shown, and
    // cleared as it starts to hide (and by the home screen's back key).
    bool isOverlay = false;

    ConfirmPopUp confirm;
    InformationPopUp information;
    YesNoPopUp yesNo;
    WarningRemovePopUp warningRemove;
};

}  // namespace menus
