#pragma once
// The marker that the player has answered the home screen's question about reminders: the
// file "noti_confirm". Its presence is all that counts; the home screen asks while it is missing.
#include "game/core/RecordJson.h"
#include "game/core/loadsave.h"

namespace online {

class NotificationHelper {
public:
    static constexpr const char* fileName = "noti_confirm";
    static constexpr core::Number isConfirmed = 1;

    explicit NotificationHelper(core::loadsave& store) : store_(store) {}

    // Writes the marker, after either answer.
    void saveConfirmation() { store_.saveTable(core::Json(isConfirmed), fileName); }

private:
    core::loadsave& store_;
};

}  // namespace online
