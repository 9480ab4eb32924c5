#include "game/shell/SoundSwitch.h"

#include "game/core/RecordJson.h"

#include <string>

namespace shell {

void SoundSwitch::initIfNecessary() {
    if (!fileUtils_.doesFileExist(fileName_, core::Directory::Documents)) write(true);
}

bool SoundSwitch::readsPlaying() {
    const core::Json stored = store_.loadTable(fileName_);
    if (!stored.is_array()) {
        log_.print(std::string("The switch file \"") + fileName_ + "\" holds " + core::RecordJson::typeName(stored) +
                   ", not an array; reading it as off");
        return false;
    }
    return !stored.empty() && stored[0] == "playing";
}

void SoundSwitch::write(bool playing) {
    if (!store_.saveTable(core::Json::array({playing ? "playing" : "stop"}), fileName_)) {
        log_.print(std::string("Could not write the switch file \"") + fileName_ + "\"");
    }
}

}  // namespace shell
