#pragma once
// The player's settings in "userdefault.txt": five numeric switches, 1 on and 0 off, read
// through a cache and written through at once. The file is never merged with the defaults, so a
// key that an older file lacks keeps reading as no value ("tutorial" and "ads" then count as on,
// "notif" as off, by the way their readers compare).
//
// A file written by hand may hold anything. A value that is not a whole number is logged and
// read as the default of that key. A file that does not decode or is no object (or a folder in
// its place) is set aside as "userdefault.txt.unreadable" and the defaults are written in its
// place; a file that cannot be read is left as it is and the defaults hold for the run.
#include "game/core/RecordJson.h"
#include "game/core/loadsave.h"
#include "game/shell/VRKLog.h"

#include <optional>
#include <string>

namespace shell {

class GameConfigHelper {
public:
    static constexpr const char* K_PROPERTY_TUTORIAL = "tutorial";
    static constexpr const char* K_PROPERTY_NOTIF = "notif";
    static constexpr const char* K_PROPERTY_SOUND = "sound";
    static constexpr const char* K_PROPERTY_MUSIC = "music";
    static constexpr const char* K_PROPERTY_ADS = "ads";
    static constexpr const char* K_USER_DEFAULT = "userdefault.txt";
    static constexpr const char* K_NO_KEY_MESSAGE = "proeperty soiuld not be nil";

    GameConfigHelper(core::loadsave& store, VRKLog& log) : store_(store), log_(log) {}

    // {"tutorial": 1, "notif": 0, "sound": 1, "music": 1, "ads": 1}
    static core::Json defaults();

    // The settings object read from the file, written with the defaults first when missing
    // (or set aside). Leaves the cache alone.
    core::Json loadConfig();

    // The number stored under key, from the cache (filled from the file on the first call).
    // No value when the stored object lacks the key.
    std::optional<core::Number> doGetProp(const std::string& key);

    // Stores value under key: reads the file afresh, writes the whole object back and refills
    // the cache. An empty key throws std::invalid_argument "proeperty soiuld not be nil" and
    // writes nothing.
    void doSetProp(const std::string& key, core::Number value);

private:
    // The stored object; the defaults, written, when there is none to read.
    core::Json readFile();
    // The object as the game reads it: values that are not whole numbers become the default.
    core::Json checked(const core::Json& stored);

    core::loadsave& store_;
    VRKLog& log_;
    std::optional<core::Json> CONFIG;  // empty until the first read
};

}  // namespace shell
