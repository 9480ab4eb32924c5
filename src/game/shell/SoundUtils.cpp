/*
 * Streams one piece of music on a fixed channel, owning at most one stream at a time, and records
 * each start, resume and stop in the switch file.
 */
#include "game/shell/SoundUtils.h"

namespace shell {

SoundUtils::~SoundUtils() { releaseStream(); }

void SoundUtils::releaseStream() {
    if (stream_ == 0) return;
    audio_.dispose(stream_);
    stream_ = 0;
}

void SoundUtils::playBgSound() {
    audio_.setVolume(K_VOLUME);
    releaseStream();  // a second start must not leave the first stream loaded
    stream_ = audio_.loadStream(files_.pathFor(engine::Directory::Resource, K_MUSIC_FILE).string());
    if (stream_ == 0) {
        // Without a sound device a failed open is expected, so it is not logged.
        if (audio_.isAvailable()) log_.print(std::string("Could not open the music ") + K_MUSIC_FILE);
    } else {
        engine::PlayOptions options;
        options.channel = K_MUSIC_CHANNEL;
        options.loops = -1;
        options.fadeInMs = K_FADE_IN_MS;
        audio_.play(stream_, options);
    }
    isLoaded = true;
    switchFile_.write(true);
}

void SoundUtils::resumeBgSound() {
    // Acts on the channel, not on stream_, and loads nothing.
    audio_.resume(K_MUSIC_CHANNEL);
    switchFile_.write(true);
}

void SoundUtils::stopBgSound() {
    // The channel is stopped before its stream is disposed of.
    audio_.stop(K_MUSIC_CHANNEL);
    releaseStream();
    isLoaded = false;
    switchFile_.write(false);
}

}  // namespace shell
