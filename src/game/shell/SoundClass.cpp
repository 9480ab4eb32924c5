/*
 * Owns one loaded sound, with id 0 meaning nothing is loaded, and gives it back on reload and on
 * destruction.
 */
#include "game/shell/SoundClass.h"

namespace shell {

SoundClass::SoundClass(engine::Audio& audio, const engine::Files& files, const std::string& fileName)
    : title(K_SOUND_FOLDER + fileName), audio_(audio), files_(files) {}

SoundClass::~SoundClass() { removeSound(); }

bool SoundClass::loadSound() {
    removeSound();  // loading twice must not leak the first copy
    stream = audio_.loadSound(files_.pathFor(engine::Directory::Resource, title).string());
    return stream != 0;
}

void SoundClass::play() {
    if (disable || stream == 0) return;
    audio_.play(stream);
}

void SoundClass::removeSound() {
    if (stream == 0) return;
    audio_.dispose(stream);
    // Back to 0, so that the destructor does not dispose of the same sound again.
    stream = 0;
}

}  // namespace shell
