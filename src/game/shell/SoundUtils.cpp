#include "game/shell/SoundUtils.h"

#include "game/shell/SoundDispatcher.h"

namespace shell {

SoundUtils::~SoundUtils() { releaseStream(); }

void SoundUtils::writeSwitch(const char* state) {
    if (!store_.saveTable(core::Json::array({state}), K_SWITCH_FILE)) {
        log_.print(std::string("Could not write the switch file \"") + K_SWITCH_FILE + "\"");
    }
}

void SoundUtils::releaseStream() {
    if (stream_ == 0) return;
    audio_.dispose(stream_);
    stream_ = 0;
}

void SoundUtils::initIfNecessary() {
    if (!fileUtils_.doesFileExist(K_SWITCH_FILE, core::Directory::Documents)) writeSwitch("playing");
}

bool SoundUtils::isBgSoundPlaying() { return switchReadsPlaying(store_.loadTable(K_SWITCH_FILE), K_SWITCH_FILE, log_); }

void SoundUtils::playBgSound() {
    audio_.setVolume(K_VOLUME);
    releaseStream();  // a second start must not leave the first stream loaded
    stream_ = audio_.loadStream(files_.pathFor(engine::Directory::Resource, K_MUSIC_FILE).string());
    if (stream_ == 0) {
        if (audio_.isAvailable()) log_.print(std::string("Could not open the music ") + K_MUSIC_FILE);
    } else {
        engine::PlayOptions options;
        options.channel = K_MUSIC_CHANNEL;
        options.loops = -1;
        options.fadeInMs = K_FADE_IN_MS;
        audio_.play(stream_, options);
    }
    isLoaded = true;
    writeSwitch("playing");
}

void SoundUtils::resumeBgSound() {
    audio_.resume(K_MUSIC_CHANNEL);
    writeSwitch("playing");
}

void SoundUtils::stopBgSound() {
    audio_.stop(K_MUSIC_CHANNEL);
    releaseStream();
    isLoaded = false;
    writeSwitch("stop");
}

}  // namespace shell
