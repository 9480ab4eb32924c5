// The shipped sound files through the desktop mixer, silent on the dummy driver as in CI.
#include "core/support/Recorders.h"
#include "core/support/TempFolder.h"
#include "engine/desktop/DesktopAudio.h"
#include "engine/desktop/DesktopFiles.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/core/FileUtils.h"
#include "game/core/loadsave.h"
#include "game/shell/PlatformFileStore.h"
#include "game/shell/SoundDispatcher.h"
#include "game/shell/SoundUtils.h"
#include "shell/support/ShellWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Plays the real sound files through the desktop file and audio classes: the music first, then
// each effect once, and finally both are switched off. The platform classes report into
// platformLines and the game classes into lines, and both are searched at the end, since a failed
// load is written there and not thrown. The effects must be loaded by init() before they are
// looked up or dispatched.
TEST(SoundFiles, EveryEffectAndTheMusicLoadAndPlayOnTheDesktopMixer) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // no device is needed; a real one is used if chosen
    coretest::TempFolder temp;
    // Declared before files and audio, whose callbacks refer to it: locals are destroyed in
    // reverse order, so it outlives them both.
    std::vector<std::string> platformLines;
    engine::DesktopFiles files{engine::DesktopDirectories{temp.path() / "documents", temp.path() / "caches",
                                                          temp.path() / "tmp", QUORVANE_RESOURCE_DIR,
                                                          temp.path() / "platform"},
                               [&](std::string_view line) { platformLines.emplace_back(line); }};
    engine::DesktopAudio audio{[&](std::string_view line) { platformLines.emplace_back(line); }};
    shelltest::LogLines lines;
    shell::VRKLog log{lines.sink()};
    shell::PlatformFileStore store{files};
    coretest::RecordingAnalytics analytics;
    core::ErrorStateTrackingHelper errors{store, log};
    core::loadsave tables{store, analytics, log, errors};
    core::FileUtils fileUtils{store, log};
    shell::SoundDispatcher effects{audio, files, tables, fileUtils, log};
    shell::SoundUtils music{audio, files, tables, fileUtils, log};

    music.initIfNecessary();
    music.playBgSound();
    effects.initIfNecessary();
    effects.init();
    for (const auto& effect : shell::SoundDispatcher::K_EFFECTS) {
        // An effect without a loaded sound has stream 0 and is dispatched silently, so the absence
        // of an exception alone would not prove a load.
        EXPECT_NE(effects.effect(effect.key)->stream, 0u) << effect.file;
        EXPECT_NO_THROW(effects.dispatchSoundWithKey(effect.key));
    }
    EXPECT_TRUE(audio.isPlaying(shell::SoundUtils::K_MUSIC_CHANNEL));
    music.stopBgSound();
    effects.disableSound();
    for (const auto& line : platformLines) EXPECT_EQ(line.find("cannot"), std::string::npos) << line;
    EXPECT_FALSE(lines.sawContaining("Could not"));
}

}  // namespace
