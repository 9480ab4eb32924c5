#pragma once
// The background music: one piece, streamed from its file, looping without end on channel 30
// with a 5000 ms fade-in. Its on/off switch is the file "backgroundsound" in the documents
// directory (["playing"] or ["stop"]). Starting the music sets the overall volume, effects
// included, to 0.3, and it stays there for the rest of the run.
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "game/core/FileUtils.h"
#include "game/core/loadsave.h"
#include "game/shell/SoundSwitch.h"
#include "game/shell/VRKLog.h"

namespace shell {

class SoundUtils {
public:
    static constexpr const char* K_SWITCH_FILE = "backgroundsound";
    static constexpr const char* K_MUSIC_FILE = "assets/sounds/test.mp3";
    static constexpr int K_MUSIC_CHANNEL = 30;
    static constexpr int K_FADE_IN_MS = 5000;
    static constexpr float K_VOLUME = 0.3f;

    SoundUtils(engine::Audio& audio, const engine::Files& files, core::loadsave& store, core::FileUtils& fileUtils,
               VRKLog& log)
        : audio_(audio), files_(files), log_(log), switchFile_(K_SWITCH_FILE, store, fileUtils) {}
    ~SoundUtils();
    SoundUtils(const SoundUtils&) = delete;
    SoundUtils& operator=(const SoundUtils&) = delete;

    // Writes ["playing"] to "backgroundsound" when the file does not exist yet.
    void initIfNecessary() { switchFile_.initIfNecessary(); }
    // True exactly when the first element of "backgroundsound" is "playing".
    bool isBgSoundPlaying() { return switchFile_.readsPlaying(); }
    // Sets the overall volume to 0.3 and starts the music from its beginning; writes ["playing"].
    void playBgSound();
    // Resumes the music where it was paused; writes ["playing"].
    void resumeBgSound();
    // Stops and releases the music; writes ["stop"]. The next start begins the file again.
    void stopBgSound();

    // True from playBgSound to stopBgSound: the settings screen resumes rather than restarts.
    bool isLoaded = false;

private:
    void releaseStream();

    engine::Audio& audio_;
    const engine::Files& files_;
    VRKLog& log_;
    SoundSwitch switchFile_;
    engine::SoundId stream_ = 0;
};

}  // namespace shell
