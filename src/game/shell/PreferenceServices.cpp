/*
 * Falls back to the in-memory array when nothing loads, whether or not saving it succeeds.
 */
#include "game/shell/PreferenceServices.h"

namespace shell {

core::Json PreferenceServices::loadPreferences() {
    if (auto stored = store_.loadStored(K_PATH, core::TopLevel::Array)) return *stored;
    store_.saveTable(preferences_, K_PATH);
    return preferences_;
}

}  // namespace shell
