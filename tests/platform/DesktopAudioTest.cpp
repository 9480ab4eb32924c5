/*
 * Plays generated square waves through the desktop audio and checks channels, volumes, disposal
 * and refusals. The fixture points SDL at its disk driver, so what is mixed lands in a file that a
 * test can search for loud samples. Where the public interface can't show the state, the tests ask
 * SDL_mixer directly. Channels are numbered from 1, and 0 is the answer when nothing could be
 * played. The remaining tests run without a usable device and check that the audio falls back to
 * silence with a single log line.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "engine/desktop/DesktopAudio.h"
#include "platform/TestSupport.h"

using namespace engine;

namespace {

// A mono 16-bit WAV of a square wave, loud enough to show up in the recorded output.
void writeSquareWave(const std::filesystem::path& path, int milliseconds) {
    // For 400 ms this gives 22050 * 400 / 1000 = 8820 samples, or 17640 bytes of data. The product
    // is 32-bit, so a length beyond about 194 seconds would wrap.
    const uint32_t rate = 22050;
    const uint32_t samples = rate * static_cast<uint32_t>(milliseconds) / 1000;
    std::ofstream out(path, std::ios::binary);
    // Writes the value's bytes as they lie in memory. WAV fields are little-endian, so the file is
    // only right on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts what follows this field: 36 bytes of headers plus the data, so 17676
    // for the 400 ms effect.
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16);
    // The format fields in order: PCM, one channel, the sample rate, bytes per second, bytes per
    // frame and bits per sample. With 16-bit mono a frame is 2 bytes, which is why the byte rate
    // is twice the sample rate.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    // The sign flips after 25 samples, so a full wave takes 50 and sounds at 22050 / 50 = 441 Hz.
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i / 25) % 2 ? 12000 : -12000));
}

bool hasSound(const std::filesystem::path& recording) {
    std::ifstream in(recording, std::ios::binary);
    int16_t sample = 0;
    // Reads the recording as raw 16-bit samples in host order. The bound of 1000 lies far below
    // the wave's 12000, so the sound is still found after some loss of level.
    while (in.read(reinterpret_cast<char*>(&sample), 2))
        if (std::abs(sample) > 1000) return true;
    return false;
}

// Every test runs in a process of its own (CTest), so the environment set here is the
// test's alone: SDL's disk driver records what is mixed into a file.
class DesktopAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        recording = temp.path() / "mixed.raw";
        // These must be set before a test constructs its DesktopAudio, because SDL reads them when
        // it opens the device.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        effect = temp.path() / "effect.wav";
        music = temp.path() / "music.wav";
        writeSquareWave(effect, 400);
        writeSquareWave(music, 2000);
    }

    platform_test::TempDir temp;
    platform_test::CapturedLog log;
    std::filesystem::path recording, effect, music;
};

TEST_F(DesktopAudioTest, AnEffectIsHeardOnAFreeChannel) {
    DesktopAudio audio(log.sink());
    ASSERT_TRUE(audio.isAvailable());
    const SoundId id = audio.loadSound(effect);
    ASSERT_NE(id, 0u);
    const int channel = audio.play(id);
    ASSERT_GE(channel, 1);
    ASSERT_LE(channel, Audio::kChannels);
    EXPECT_TRUE(audio.isPlaying(channel));
    // Mixing goes on outside this thread, so the recording is polled for up to five seconds rather
    // than read once.
    EXPECT_TRUE(platform_test::waitUntil([&] { return hasSound(recording); }, 5000));
    audio.stop(channel);
    EXPECT_FALSE(audio.isPlaying(channel));
}

TEST_F(DesktopAudioTest, TheMusicHoldsItsChannelAndAnswersPauseResumeAndStopThere) {
    DesktopAudio audio(log.sink());
    const SoundId stream = audio.loadStream(music);
    const SoundId sound = audio.loadSound(effect);
    ASSERT_NE(stream, 0u);
    PlayOptions options;
    options.channel = 30;
    options.loops = -1;
    options.fadeInMs = 500;
    ASSERT_EQ(audio.play(stream, options), 30);
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    // Effects fill every other channel and never take the music's.
    std::set<int> used;
    PlayOptions looping;
    looping.loops = -1;
    // Looping keeps each effect on its channel, so none comes free during the loop. With channel
    // 30 held by the music, 32 attempts fill the other 31 and the last returns 0.
    for (int i = 0; i < Audio::kChannels; ++i) used.insert(audio.play(sound, looping));
    EXPECT_EQ(used.count(30), 0u);
    EXPECT_EQ(used.count(0), 1u);  // the last one found no free channel
    EXPECT_EQ(used.size(), static_cast<size_t>(Audio::kChannels));  // 31 channels and the refusal

    audio.pause(30);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_FALSE(audio.isPlaying(30));
    EXPECT_TRUE(audio.isPlaying(1));  // effects go on
    audio.resume(30);
    EXPECT_TRUE(audio.isPlaying(30));
    audio.stop(30);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_TRUE(audio.isPlaying(1));
    // Once the music is stopped its channel is free for effects again.
    audio.stop(1);
    audio.stop(Audio::kAllChannels);
    EXPECT_FALSE(audio.isPlaying(1));
    // With nothing playing, the same 32 attempts now all succeed, channel 30 included, and no 0
    // appears.
    std::set<int> again;
    for (int i = 0; i < Audio::kChannels; ++i) again.insert(audio.play(sound, looping));
    EXPECT_EQ(again.count(30), 1u);
    EXPECT_EQ(again.count(0), 0u);
}

TEST_F(DesktopAudioTest, TheOverallVolumeSetsEveryChannelAndTheMusic) {
    DesktopAudio audio(log.sink());
    audio.setVolume(0.3f);
    // A volume of -1 asks SDL_mixer for the current value without changing it. Its scale ends at
    // 128, so 0.3 gives 38.4, cut to 38. SDL_mixer counts its channels from 0, unlike the audio
    // interface.
    for (int channel = 0; channel < Audio::kChannels; ++channel) EXPECT_EQ(Mix_Volume(channel, -1), 38) << channel;
    EXPECT_EQ(Mix_VolumeMusic(-1), 38);
    // A value above 1 is clamped, both in what reaches the mixer and in what volume() reports.
    audio.setVolume(4.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    EXPECT_FLOAT_EQ(audio.volume(), 1.0f);
}

TEST_F(DesktopAudioTest, DisposingStopsWhatPlaysAndForgetsTheId) {
    DesktopAudio audio(log.sink());
    const SoundId sound = audio.loadSound(effect);
    const SoundId stream = audio.loadStream(music);
    PlayOptions looping;
    looping.loops = -1;
    const int channel = audio.play(sound, looping);
    PlayOptions onThirty = looping;
    onThirty.channel = 30;
    ASSERT_EQ(audio.play(stream, onThirty), 30);
    audio.dispose(sound);
    audio.dispose(stream);
    EXPECT_FALSE(audio.isPlaying(channel));
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // A disposed id is refused like an unknown one, with 0, for effects and streams alike.
    EXPECT_EQ(audio.play(sound), 0);
    EXPECT_EQ(audio.play(stream), 0);
}

TEST_F(DesktopAudioTest, BadFilesIdsAndChannelsAreRefusedQuietly) {
    DesktopAudio audio(log.sink());
    EXPECT_EQ(audio.loadSound((temp.path() / "no-such.wav").string()), 0u);
    EXPECT_EQ(audio.loadStream((temp.path() / "no-such.mp3").string()), 0u);
    EXPECT_TRUE(log.mentions("no-such.wav"));
    EXPECT_TRUE(log.mentions("no-such.mp3"));
    const SoundId sound = audio.loadSound(effect);
    PlayOptions outside;
    // One past the last channel, which is 32.
    outside.channel = 33;
    EXPECT_EQ(audio.play(sound, outside), 0);
    EXPECT_EQ(audio.play(12345), 0);
    EXPECT_FALSE(audio.isPlaying(0));
    EXPECT_FALSE(audio.isPlaying(40));
}

TEST(DesktopAudioWithoutDevice, TheDummyDriverIsSilentAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform_test::CapturedLog log;
    DesktopAudio audio(log.sink());
    EXPECT_FALSE(audio.isAvailable());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.mentions("runs silently"));
}

TEST(DesktopAudioWithoutDevice, RunsSilentlyWithOneLogLineAndGivesTheDriverBack) {
    platform_test::TempDir temp;
    const auto effect = temp.path() / "effect.wav";
    writeSquareWave(effect, 200);
    setenv("SDL_AUDIODRIVER", "no-such-sound-device", 1);
    platform_test::CapturedLog log;
    {
        DesktopAudio audio(log.sink());
        EXPECT_FALSE(audio.isAvailable());
        // An ASSERT on the count here makes the later check meaningful: it shows that the calls in
        // between added no line.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.mentions("runs silently"));
        // These calls go through without a device, whatever id or channel they return, so callers
        // need not test isAvailable() first.
        const SoundId sound = audio.loadSound(effect);
        const int channel = audio.play(sound);
        audio.pause(channel);
        audio.resume(Audio::kAllChannels);
        audio.setVolume(0.3f);
        audio.stop(Audio::kAllChannels);
        audio.dispose(sound);
        EXPECT_EQ(log.lines.size(), 1u);  // none of that is an error
    }
    // The fallback does not stick: the next mixer follows the environment again.
    const auto recording = temp.path() / "mixed.raw";
    // The first object has to be gone by now, since its block's end is what releases the silent
    // driver.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    DesktopAudio audio(log.sink());
    EXPECT_TRUE(audio.isAvailable());
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
}

}  // namespace

TEST(DesktopAudioWithoutDevice, AMachineWithNoCardAndNoServerIsToldApartBeforeSdlIsAsked) {
    platform_test::TempDir temp;
    const auto runtime = temp.path() / "run", devices = temp.path() / "snd";
    std::filesystem::create_directories(runtime / "pulse");
    std::filesystem::create_directories(devices);
    // Creates an empty file; only its presence matters to the cases below.
    auto touch = [](const std::filesystem::path& file) { std::ofstream(file) << ""; };
    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        std::vector<std::filesystem::path> files;
        bool mayExist;
    };
    // A trailing p marks an ALSA playback device and a trailing c a capture device, so only the
    // former counts as output. An empty driver name counts as no choice. In the first case the
    // pulse folder exists but has no socket in it, which is not enough.
    const std::vector<Case> cases = {
        {"nothing", {{"XDG_RUNTIME_DIR", runtime.string()}}, {}, false},
        {"only a capture device and a control", {}, {devices / "pcmC0D0c", devices / "controlC0"}, false},
        {"a driver chosen", {{"SDL_AUDIODRIVER", "disk"}}, {}, true},
        {"an empty driver", {{"SDL_AUDIODRIVER", ""}}, {}, false},
        {"a server address", {{"PULSE_SERVER", "tcp:host"}}, {}, true},
        {"a PulseAudio socket", {{"XDG_RUNTIME_DIR", runtime.string()}}, {runtime / "pulse" / "native"}, true},
        {"a PipeWire socket", {{"XDG_RUNTIME_DIR", runtime.string()}}, {runtime / "pipewire-0"}, true},
        {"a playback device", {}, {devices / "pcmC0D0p"}, true},
    };
    for (const Case& c : cases) {
        for (const auto& file : c.files) touch(file);
        // Answers from the case's own map alone, so variables set on the machine running the test
        // can't change the result.
        const EnvLookup env = [&](const char* name) -> std::optional<std::string> {
            const auto found = c.env.find(name);
            return found == c.env.end() ? std::nullopt : std::optional(found->second);
        };
        EXPECT_EQ(soundOutputMayExist(env, devices), c.mayExist) << c.what;
        // The folders are shared by all cases, so a file left behind would turn a later "false"
        // into "true".
        for (const auto& file : c.files) std::filesystem::remove(file);
    }
}

TEST(DesktopAudioWithoutDevice, WithNoOutputItGoesStraightToSilenceWithOneLineOfItsOwn) {
    // A driver named in the environment would count as a choice; here the false passed below must
    // decide alone.
    unsetenv("SDL_AUDIODRIVER");
    platform_test::CapturedLog log;
    DesktopAudio audio(log.sink(), false);
    EXPECT_FALSE(audio.isAvailable());
    EXPECT_EQ(log.lines, std::vector<std::string>{"audio: no sound card or sound server; the game runs silently"});
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    audio.setVolume(0.5f);
    EXPECT_EQ(log.lines.size(), 1u);
}
