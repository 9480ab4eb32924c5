#include "game/shell/SoundSwitch.h"

namespace shell {

namespace {

core::Json switchValue(bool playing) { return core::Json::array({playing ? "playing" : "stop"}); }

}  // namespace

void SoundSwitch::initIfNecessary() {
    if (fileUtils_.doesFileExist(fileName_, core::Directory::Documents)) return;
    // Not a file that can be read: the careful load sets a folder in its place aside (and
    // holds an unreadable file, so that the write below leaves it alone).
    store_.loadStored(fileName_, core::TopLevel::Array);
    write(true);
}

bool SoundSwitch::readsPlaying() {
    const auto stored = store_.loadStored(fileName_, core::TopLevel::Array);
    if (!stored) return true;
    return !stored->empty() && (*stored)[0] == "playing";
}

void SoundSwitch::write(bool playing) { store_.saveTable(switchValue(playing), fileName_); }

}  // namespace shell
