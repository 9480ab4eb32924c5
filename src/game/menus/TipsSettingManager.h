#pragma once
// Counts the home screen's shows in "tips", so that the tip hand pointing at the "+" button
// shows on the first four only. The record is {"visits": n, "rated": "no"}; "rated" is kept but
// never read. A file that is damaged or holds something else counts as the fresh record (the
// hand then shows once more), and a mistyped "visits" as -1; other keys are kept.
#include "game/core/FileUtils.h"
#include "game/core/RecordJson.h"
#include "game/core/loadsave.h"
#include "game/shell/VRKLog.h"

namespace menus {

class TipsSettingManager {
public:
    static constexpr const char* K_TIPS_FILE = "tips";
    static constexpr core::Number K_FRESH_VISITS = -1;
    static constexpr core::Number K_LAST_VISIT_SHOWN = 3;

    TipsSettingManager(core::loadsave& store, shell::VRKLog& log) : store_(store), log_(log) {}

    // Counts one show and stores it; true while the count is at most 3.
    bool shouldDisplayTips();

private:
    // The stored record, or the fresh one.
    core::Json load();

    core::loadsave& store_;
    shell::VRKLog& log_;
};

}  // namespace menus
