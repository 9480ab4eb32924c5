// Every sound the game plays, decoded the way the game decodes it (SDL_mixer, 44.1 kHz stereo):
// present, of a sensible length, audible without clipping, free of clicks where it starts and
// ends, not harsh, and, for the music, seamless where its end runs back into its start.
#include "assets/support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kResources = QUORVANE_RESOURCE_DIR;
constexpr int kRate = 44100;

struct SoundCase {
    const char* path;
    double minSeconds;
    double maxSeconds;
};

// Test listings show the case by its file rather than as raw bytes.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.path; }


// Effects answer a tap or crown a moment: short enough never to pile up.
const SoundCase kEffects[] = {
    {"assets/sounds/sound_touching_button.wav", 0.03, 0.5},
    {"assets/sounds/sound_moving_letter.wav", 0.03, 0.5},
    {"assets/sounds/sound_using_joker_removal.wav", 0.1, 1.5},
    {"assets/sounds/sound_using_joker_hint.wav", 0.1, 1.5},
    {"assets/sounds/sound_purchasing_coins.wav", 0.1, 1.5},
    {"assets/sounds/sound_winning_screen.mp3", 0.5, 3.0},
    {"assets/sounds/sound_displaying_badge.wav", 0.1, 2.0},
};

// The music loops for as long as the game runs: long enough not to wear.
const SoundCase kMusic[] = {
    {"assets/sounds/test.mp3", 30.0, 180.0},
};

// One decoded channel, samples in -1..1.
using Channel = std::vector<double>;

class SoundFile : public testing::TestWithParam<SoundCase> {
protected:
    static void SetUpTestSuite() {
        // No sound device is needed to decode; the dummy driver works everywhere.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Decodes the file into its two channels; empty when it cannot be read.
    static std::vector<Channel> decode(const fs::path& file) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk) return {};
        const auto* s = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        const std::size_t frames = chunk->alen / 4;
        std::vector<Channel> out(2, Channel(frames));
        for (std::size_t i = 0; i < frames; ++i) {
            out[0][i] = s[2 * i] / 32768.0;
            out[1][i] = s[2 * i + 1] / 32768.0;
        }
        Mix_FreeChunk(chunk);
        return out;
    }

    void SetUp() override {
        int rate = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 2);
        file_ = kResources / GetParam().path;
        channels_ = decode(file_);
        ASSERT_FALSE(channels_.empty()) << file_ << ": " << Mix_GetError();
        ASSERT_GT(channels_[0].size(), 2u * kRate / 100) << file_ << " is too short to judge";
    }

    fs::path file_;
    std::vector<Channel> channels_;
};

double rms(const Channel& x, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += x[i] * x[i];
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, to - from)));
}

// The loop turned half way round, so that its seam sits in the middle, between two stretches of
// music that the listener hears on either side of it.
Channel seamInMiddle(const Channel& x) {
    const std::size_t n = x.size();
    Channel r(n);
    for (std::size_t i = 0; i < n; ++i) r[i] = x[(i + n / 2) % n];
    return r;
}

// A second-order high-pass, in the usual biquad form.
Channel highPass(const Channel& x, double hz) {
    const double w = 2.0 * std::numbers::pi * hz / kRate;
    const double q = 1.0 / std::numbers::sqrt2;  // Butterworth: flat, no resonant bump
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha, a1 = -2.0 * std::cos(w), a2 = 1.0 - alpha;
    const double b0 = (1.0 + std::cos(w)) / 2.0, b1 = -(1.0 + std::cos(w)), b2 = b0;
    Channel y(x.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        y[i] = (b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1, x1 = x[i], y2 = y1, y1 = y[i];
    }
    return y;
}

// Share of the energy above `hz`.
double shareAbove(const Channel& x, double hz) {
    const Channel high = highPass(x, hz);
    double treble = 0.0, all = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) treble += high[i] * high[i], all += x[i] * x[i];
    return all > 0 ? treble / all : 0.0;
}

// Loudness of short stretches of a signal: the seam's neighbourhood, and all the rest.
struct Stretches {
    double seamMax = 0.0, seamMin = 1e9, restMax = 0.0, restMin = 1e9;
};

Stretches stretches(const Channel& x, std::size_t seam, std::size_t width, std::size_t reach) {
    Stretches s;
    // The first and last few windows are skipped: a filter has not settled there.
    for (std::size_t at = 4 * width; at + 5 * width < x.size(); at += width / 2) {
        const double level = rms(x, at, at + width);
        const bool nearSeam = at + width + reach > seam && at < seam + reach;
        double& loudest = nearSeam ? s.seamMax : s.restMax;
        double& quietest = nearSeam ? s.seamMin : s.restMin;
        loudest = std::max(loudest, level);
        quietest = std::min(quietest, level);
    }
    return s;
}

std::string caseName(const testing::TestParamInfo<SoundCase>& info) {
    return assettest::caseName(fs::path(info.param.path).filename().string());
}

TEST_P(SoundFile, LastsASensibleTime) {
    const double seconds = static_cast<double>(channels_[0].size()) / kRate;
    EXPECT_GE(seconds, GetParam().minSeconds) << file_;
    EXPECT_LE(seconds, GetParam().maxSeconds) << file_;
}

TEST_P(SoundFile, IsAudibleWithoutClippingOrOffset) {
    for (const Channel& x : channels_) {
        double peak = 0.0, sum = 0.0;
        for (double v : x) peak = std::max(peak, std::abs(v)), sum += v;
        EXPECT_GE(peak, 0.1) << file_ << " is nearly silent";
        EXPECT_LE(peak, 0.95) << file_ << " reaches full scale and would clip";
        EXPECT_LT(std::abs(sum / static_cast<double>(x.size())), 0.01) << file_ << " carries a DC offset";
    }
}

TEST_P(SoundFile, IsNotHarsh) {
    // Small phone speakers make anything above a few kHz shrill; the sounds keep their energy
    // in the warm range.
    for (const Channel& x : channels_) EXPECT_LT(shareAbove(x, 6000.0), 0.02) << file_;
}

class EffectFile : public SoundFile {};
class MusicLoop : public SoundFile {};

TEST_P(EffectFile, StartsAndEndsWithoutAClick) {
    // An effect starts from and falls back to silence: the step from silence to its first
    // sample, and from its last sample back to silence, must be inaudible.
    for (const Channel& x : channels_) {
        EXPECT_LT(std::abs(x.front()), 0.01) << file_ << " starts with a click";
        EXPECT_LT(std::abs(x.back()), 0.01) << file_ << " ends with a click";
    }
}

TEST_P(MusicLoop, LoopsWithoutAClickOrAGap) {
    const std::size_t width = kRate / 200;  // 5 ms
    for (const Channel& x : channels_) {
        const Channel r = seamInMiddle(x);
        const std::size_t seam = x.size() - x.size() / 2;
        // A click is a burst of treble, and the music itself has none above 9 kHz: only the
        // encoder's faint noise, which is also what the seam may carry (twice its loudest).
        const Stretches treble = stretches(highPass(r, 9000.0), seam, width, kRate / 100);
        EXPECT_LE(treble.seamMax, 2.0 * treble.restMax) << file_ << " clicks where it loops";
        // A gap (say an encoder's padding left in) is a hush: around the seam the music is no
        // quieter than at its quietest moment anywhere else.
        const Stretches level = stretches(r, seam, 2 * width, kRate / 10);
        EXPECT_GE(level.seamMin, level.restMin) << file_ << " falls silent where it loops";
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundFile, testing::ValuesIn(kEffects), caseName);
INSTANTIATE_TEST_SUITE_P(Music, SoundFile, testing::ValuesIn(kMusic), caseName);
INSTANTIATE_TEST_SUITE_P(Game, EffectFile, testing::ValuesIn(kEffects), caseName);
INSTANTIATE_TEST_SUITE_P(Game, MusicLoop, testing::ValuesIn(kMusic), caseName);

}  // namespace
