#pragma once
// One sound effect: its file under "assets/sounds/", loaded whole into memory on demand.
// Without a sound device the audio service still loads and "plays" it, silently.
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"

#include <string>

namespace shell {

class SoundClass {
public:
    static constexpr const char* K_SOUND_FOLDER = "assets/sounds/";

    // An effect of assets/sounds/<fileName>, not loaded, enabled.
    SoundClass(engine::Audio& audio, const engine::Files& files, const std::string& fileName);
    ~SoundClass();
    SoundClass(const SoundClass&) = delete;
    SoundClass& operator=(const SoundClass&) = delete;

    std::string title;               // "assets/sounds/<fileName>", in the resource folder
    engine::SoundId stream = 0;      // 0 until loadSound (and when the file could not be loaded)
    bool disable = false;            // when true, play does nothing

    // Loads the file whole. False (and no stream) when it cannot be loaded.
    bool loadSound();
    // Plays it once on any free channel, unless disabled or not loaded.
    void play();
    // Releases the loaded sound, cutting it short if it is still playing.
    void removeSound();

private:
    engine::Audio& audio_;
    const engine::Files& files_;
};

}  // namespace shell
