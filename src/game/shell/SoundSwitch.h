#pragma once
// The on/off switch of one sound service: a file in the documents directory that holds
// ["playing"] for on and ["stop"] for off, read and written through the table store. The
// effects and the music each keep their own.
#include "game/core/FileUtils.h"
#include "game/core/loadsave.h"

namespace shell {

class SoundSwitch {
public:
    SoundSwitch(const char* fileName, core::loadsave& store, core::FileUtils& fileUtils)
        : fileName_(fileName), store_(store), fileUtils_(fileUtils) {}

    // Writes ["playing"] when the file does not exist yet; a folder standing in its place is
    // set aside first. A file that is there but cannot be read is left as it is.
    void initIfNecessary();
    // True exactly when the file is an array whose first element is "playing"; any other array
    // reads as off. A file that does not decode or is no array is set aside and reads as on, as
    // a new switch does; so does one that cannot be read, which is left as it is (StoredFile).
    bool readsPlaying();
    // Writes ["playing"] or ["stop"]; a write that fails is logged by the store.
    void write(bool playing);

private:
    const char* fileName_;
    core::loadsave& store_;
    core::FileUtils& fileUtils_;
};

}  // namespace shell
