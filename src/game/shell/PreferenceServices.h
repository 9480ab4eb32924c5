#pragma once
// The preference array "preference": slot 1 names the colour theme that start-up loads; slot 2
// (2) and slot 3 (the file's own name) are kept for the stored format and never read. The file
// is made from the in-memory array the first time it is loaded, and nothing changes it after.
#include "game/core/RecordJson.h"
#include "game/core/loadsave.h"

namespace shell {

class PreferenceServices {
public:
    // Slots counted from 1, as the stored array has always been described.
    static constexpr int K_KEY_TEMPLATE_ID = 1;
    static constexpr int K_KEY_SOUND_FX = 2;
    static constexpr const char* K_PATH = "preference";

    explicit PreferenceServices(core::loadsave& store) : store_(store) {}

    // What a fresh install stores: [1, 2, "preference"].
    const core::Json& preferences() const { return preferences_; }

    // The stored array as it decodes (callers check the slots they read). When the file is
    // missing it is written from the in-memory array, which is answered. So it is when the file
    // does not decode or is no array, after it is set aside as "preference.unreadable", and when
    // it cannot be read (it is then left as it is).
    core::Json loadPreferences();

private:
    core::loadsave& store_;
    core::Json preferences_ = core::Json::array({1, 2, K_PATH});
};

}  // namespace shell
