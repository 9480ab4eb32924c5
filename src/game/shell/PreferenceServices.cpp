#include "game/shell/PreferenceServices.h"

namespace shell {

core::Json PreferenceServices::loadPreferences() {
    if (!fileUtils_.doesFileExist(K_PATH, core::Directory::Documents)) {
        // A failed write leaves the file missing: the load below then raises, as for any file
        // that cannot be read, rather than pretending the preferences were stored.
        store_.saveTable(preferences_, K_PATH);
    }
    return store_.loadTable(K_PATH);
}

}  // namespace shell
