#pragma once
// The on/off switch of one sound service: a file in the documents directory that holds
// ["playing"] for on and ["stop"] for off, read and written through the table store. The
// effects and the music each keep their own.
#include "game/core/FileUtils.h"
#include "game/core/loadsave.h"
#include "game/shell/VRKLog.h"

namespace shell {

class SoundSwitch {
public:
    SoundSwitch(const char* fileName, core::loadsave& store, core::FileUtils& fileUtils, VRKLog& log)
        : fileName_(fileName), store_(store), fileUtils_(fileUtils), log_(log) {}

    // Writes ["playing"] when the file does not exist yet.
    void initIfNecessary();
    // True exactly when the file is an array whose first element is "playing". Any other value
    // is logged and reads as off; a file that does not decode raises as the table store does.
    bool readsPlaying();
    // Writes ["playing"] or ["stop"]; a write that fails is logged.
    void write(bool playing);

private:
    const char* fileName_;
    core::loadsave& store_;
    core::FileUtils& fileUtils_;
    VRKLog& log_;
};

}  // namespace shell
