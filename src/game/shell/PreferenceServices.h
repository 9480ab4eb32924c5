#pragma once
// The preference array "preference": slot 1 names the colour theme that start-up loads; slot 2
// (2) and slot 3 (the file's own name) are kept for the stored format and never read. The file
// is made from the in-memory array the first time it is loaded, and nothing changes it after.
#include "game/core/FileUtils.h"
#include "game/core/RecordJson.h"
#include "game/core/loadsave.h"

namespace shell {

class PreferenceServices {
public:
    // Slots counted from 1, as the stored array has always been described.
    static constexpr int K_KEY_TEMPLATE_ID = 1;
    static constexpr int K_KEY_SOUND_FX = 2;
    static constexpr const char* K_PATH = "preference";

    PreferenceServices(core::loadsave& store, core::FileUtils& fileUtils) : store_(store), fileUtils_(fileUtils) {}

    // What a fresh install stores: [1, 2, "preference"].
    const core::Json& preferences() const { return preferences_; }

    // The stored array as it decodes (any JSON value: callers check what they read). The file is
    // written from the in-memory array first when missing; a file that does not decode raises
    // as the table store does.
    core::Json loadPreferences();

private:
    core::loadsave& store_;
    core::FileUtils& fileUtils_;
    core::Json preferences_ = core::Json::array({1, 2, K_PATH});
};

}  // namespace shell
