/*
 * Plays effects and one music stream through SDL_mixer's process-wide state, on a real device, on
 * the dummy driver or not at all. The constructor decides which, and output_ then gates the other
 * calls. Loads hand out ids that play() looks up in sounds_ and routes to playEffect or playMusic
 * by which pointer is set. Callers count channels from 1, with 0 for failure, while SDL_mixer
 * counts from 0, so each crossing adds or subtracts 1. music_ and musicChannel_ tie the music to a
 * channel number that effects must leave alone until releaseMusicChannel gives it back.
 */
#include "engine/desktop/DesktopAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Mix_GroupAvailable searches by these tags, so moving the music's channel to the other group is
// what hides it from the search for a free one.
constexpr int kEffectGroup = 0;  // channels free for effects
constexpr int kMusicGroup = 1;   // the channel number the music holds
// Sample frames the mixer makes at a time: 23 ms at 44.1 kHz, short enough for a tap's sound
// to follow the tap. Silent, nobody hears the delay, and a long buffer wakes the mixer's
// thread 5 times a second instead of 43, which is most of what an idle game costs.
constexpr int kHeardChunk = 1024;
constexpr int kSilentChunk = 8192;

// Leaves the audio subsystem as it was on failure. SDL picks its driver when the subsystem starts,
// so a second attempt with another driver hint needs the first one fully undone. Success is paired
// with the Mix_CloseAudio and SDL_QuitSubSystem in the destructor.
bool openMixer(int chunk) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, chunk) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// A variable set to an empty string counts as unset.
bool isSet(const EnvLookup& env, const char* name) {
    const auto value = env(name);
    return value && !value->empty();
}

// The error_code overload answers false instead of throwing, so a folder that may not be searched
// counts as absent.
bool isThere(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

// SDL_AUDIODRIVER=dummy (or the hint) asks for SDL's silent driver by name.
bool asksForSilence() {
    // SDL_GetHint also looks at the environment variable, and case is ignored, so "Dummy" matches
    // too.
    const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    return driver && SDL_strcasecmp(driver, "dummy") == 0;
}

Mix_Chunk* asChunk(void* p) { return static_cast<Mix_Chunk*>(p); }
Mix_Music* asMusic(void* p) { return static_cast<Mix_Music*>(p); }

}  // namespace

bool soundOutputMayExist(const EnvLookup& env, const std::filesystem::path& soundDevices) {
    if (isSet(env, "SDL_AUDIODRIVER") || isSet(env, "PULSE_SERVER")) return true;
    if (const auto runtime = env("XDG_RUNTIME_DIR"); runtime && !runtime->empty()) {
        const std::filesystem::path dir = *runtime;
        if (isThere(dir / "pulse" / "native") || isThere(dir / "pipewire-0")) return true;
    }
    std::error_code error;
    // With an error_code a missing folder gives an empty range, so the answer is then false. ALSA
    // names its nodes by card, device and direction: pcmC0D0p plays and matches, pcmC0D0c records
    // and does not.
    for (const auto& entry : std::filesystem::directory_iterator(soundDevices, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("pcmC") && name.ends_with("p")) return true;
    }
    return false;
}

DesktopAudio::DesktopAudio(PlatformLog log, bool outputMayExist) : log_(std::move(log)) {
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // a missing decoder only fails the loads that need it
    if (!outputMayExist) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        output_ = openMixer(kSilentChunk) ? Output::Silent : Output::None;
        // The driver was chosen while the mixer opened, so the hint can go back at once without
        // disturbing it.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        log_("audio: no sound card or sound server; the game runs silently");
    } else if (openMixer(asksForSilence() ? kSilentChunk : kHeardChunk)) {
        const char* driver = SDL_GetCurrentAudioDriver();
        // Asks SDL which driver it really took, because isAvailable() must be true only for sound
        // that can be heard.
        output_ = driver && std::string(driver) == "dummy" ? Output::Silent : Output::Device;
        if (output_ == Output::Silent) log_("audio: the dummy sound driver is in use; the game runs silently");
    } else {
        // Copied now, since the second openMixer may overwrite SDL's error text.
        const std::string why = SDL_GetError();
        // The environment's choice of driver would win over a plain hint: override it for
        // this one attempt, then give the choice back.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool silent = openMixer(kSilentChunk);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        output_ = silent ? Output::Silent : Output::None;
        log_("audio: no sound device (" + why + "); the game runs silently");
    }
    if (!isOpen()) return;
    Mix_AllocateChannels(kChannels);  // SDL_mixer starts with 8
    // Fresh channels belong to no group, and Mix_GroupAvailable(kEffectGroup) would find none of
    // them without this.
    Mix_GroupChannels(0, kChannels - 1, kEffectGroup);
}

DesktopAudio::~DesktopAudio() {
    if (isOpen()) {
        // Playback stops first, then the sounds are freed while the mixer is still open, and only
        // then are the mixer and the subsystem closed.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [id, loaded] : sounds_) {
            if (loaded.chunk) Mix_FreeChunk(asChunk(loaded.chunk));
            if (loaded.music) Mix_FreeMusic(asMusic(loaded.music));
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
}

SoundId DesktopAudio::loadSound(const std::string& path) {
    if (!isOpen()) return 0;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        log_("audio: cannot load the sound " + path + ": " + Mix_GetError());
        return 0;
    }
    // Exactly one of the two pointers is set, which play() relies on to tell effects from streams.
    // Both kinds share one counter that starts at 1 and moves only on success, so 0 can mean
    // failure and an id is not reused after dispose().
    sounds_[nextId_] = Loaded{chunk, nullptr};
    return nextId_++;
}

SoundId DesktopAudio::loadStream(const std::string& path) {
    if (!isOpen()) return 0;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        log_("audio: cannot open the music " + path + ": " + Mix_GetError());
        return 0;
    }
    sounds_[nextId_] = Loaded{nullptr, music};
    return nextId_++;
}

int DesktopAudio::play(SoundId sound, const PlayOptions& options) {
    auto it = sounds_.find(sound);
    if (!isOpen() || it == sounds_.end()) return 0;
    // A named channel must lie in 1 to kChannels; kAnyChannel skips the range check and is
    // resolved later.
    if (options.channel != PlayOptions::kAnyChannel && !isChannel(options.channel)) return 0;
    return it->second.chunk ? playEffect(it->second.chunk, options) : playMusic(sound, it->second.music, options);
}

int DesktopAudio::playEffect(void* chunk, const PlayOptions& options) {
    // An effect may not take the music's number, or one number would stand for two sounds.
    if (options.channel != PlayOptions::kAnyChannel && options.channel == musicChannel_) return 0;
    // Channel 5 becomes mixer channel 4. A search that finds every effect channel busy gives -1,
    // and the effect is dropped.
    const int channel = options.channel == PlayOptions::kAnyChannel ? Mix_GroupAvailable(kEffectGroup) : options.channel - 1;
    if (channel < 0) return 0;
    const int used = Mix_FadeInChannel(channel, asChunk(chunk), options.loops, std::max(0, options.fadeInMs));
    return used < 0 ? 0 : used + 1;
}

int DesktopAudio::playMusic(SoundId id, void* music, const PlayOptions& options) {
    // Releasing first puts the old music's channel back among the effects, so the search below can
    // pick it again. The old music stays stopped even if the new one fails to start.
    releaseMusicChannel();
    Mix_HaltMusic();
    int channel = options.channel;
    if (channel == PlayOptions::kAnyChannel) {
        const int free = Mix_GroupAvailable(kEffectGroup);
        if (free < 0) return 0;
        channel = free + 1;
    }
    Mix_HaltChannel(channel - 1);  // an effect that sat on the channel gives way
    // From here the mixer channel stays idle and only reserves the number; the sound itself comes
    // from SDL_mixer's separate music player.
    Mix_GroupChannel(channel - 1, kMusicGroup);
    // SDL_mixer counts plays for music and repeats for effects.
    const int plays = options.loops < 0 ? -1 : options.loops + 1;
    // With loops 2 an effect gets 2 repeats and music gets 3 plays, the same length; any negative
    // value becomes -1, endless. On failure the channel returns to the effects, and the two music
    // fields are still 0 from the release above.
    if (Mix_FadeInMusic(asMusic(music), plays, std::max(0, options.fadeInMs)) != 0) {
        log_(std::string("audio: cannot play the music: ") + Mix_GetError());
        Mix_GroupChannel(channel - 1, kEffectGroup);
        return 0;
    }
    music_ = id;
    musicChannel_ = channel;
    return channel;
}

// May be called with no music held. Music that ends by itself does not come here, so its number
// stays reserved until the next playMusic, a stop or its disposal.
void DesktopAudio::releaseMusicChannel() {
    if (musicChannel_ != 0) Mix_GroupChannel(musicChannel_ - 1, kEffectGroup);
    music_ = 0;
    musicChannel_ = 0;
}

void DesktopAudio::pause(int channel) {
    if (!isOpen()) return;
    // Music needs its own call, because pausing mixer channels does not touch it.
    if (channel == kAllChannels || channel == musicChannel_) Mix_PauseMusic();
    if (channel == kAllChannels) Mix_Pause(-1);
    else if (isChannel(channel) && channel != musicChannel_) Mix_Pause(channel - 1);
}

void DesktopAudio::resume(int channel) {
    if (!isOpen()) return;
    if (channel == kAllChannels || channel == musicChannel_) Mix_ResumeMusic();
    if (channel == kAllChannels) Mix_Resume(-1);
    else if (isChannel(channel) && channel != musicChannel_) Mix_Resume(channel - 1);
}

void DesktopAudio::stop(int channel) {
    if (!isOpen()) return;
    // musicChannel_ is 0 when no music holds a number, so 0 is ruled out before comparing.
    if (channel == kAllChannels || (channel != 0 && channel == musicChannel_)) {
        Mix_HaltMusic();
        releaseMusicChannel();
    }
    if (channel == kAllChannels) Mix_HaltChannel(-1);
    else if (isChannel(channel)) Mix_HaltChannel(channel - 1);
}

bool DesktopAudio::isPlaying(int channel) const {
    if (!isOpen() || !isChannel(channel)) return false;
    // SDL_mixer reports paused sound as playing, hence the second test: paused counts as not
    // playing here.
    if (channel == musicChannel_) return Mix_PlayingMusic() && !Mix_PausedMusic();
    return Mix_Playing(channel - 1) && !Mix_Paused(channel - 1);
}

void DesktopAudio::dispose(SoundId sound) {
    auto it = sounds_.find(sound);
    // Unknown ids, 0 included, are ignored. No isOpen() test is needed, since sounds_ is filled
    // only while the mixer is open.
    if (it == sounds_.end()) return;
    if (it->second.chunk) Mix_FreeChunk(asChunk(it->second.chunk));  // halts the channels playing it
    if (it->second.music) {
        // Only the stream that holds the music stops it; disposing another one leaves the music
        // running.
        if (music_ == sound) {
            Mix_HaltMusic();
            releaseMusicChannel();
        }
        Mix_FreeMusic(asMusic(it->second.music));
    }
    sounds_.erase(it);
}

void DesktopAudio::setVolume(float volume) {
    // Kept even without a mixer, so volume() gives back what was set. The level is rounded to
    // SDL_mixer's 0 to 128: 0.5 gives 64 and 0.3 gives 38.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!isOpen()) return;
    // SDL_mixer 2.6 has no master volume: every channel and the music are set together.
    const int level = static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
    Mix_Volume(-1, level);
    Mix_VolumeMusic(level);
}

}  // namespace engine
