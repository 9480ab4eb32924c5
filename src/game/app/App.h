#pragma once
// One running game: every module that would otherwise be "loaded once and shared", made once
// per run and owned here, each given what it needs by reference. The desktop build makes one
// App over the real engine and the desktop platform; each test makes a fresh one over the
// headless engine and the fake platform, so that nothing leaks from one test to the next.
//
// The App holds no state of its own besides its members, and runs nothing when it is made: the
// start-up sequence (the theme, the back-key listener, the folders, the settings file, the
// first scene) is run on it by start-up. The engine and the platform services must outlive it.
#include "engine/app/Engine.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/Platform.h"
#include "game/core/BlockWordToGuessHelper.h"
#include "game/core/CategoryListHelper.h"
#include "game/core/ChanceManager.h"
#include "game/core/DirectoryHelper.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/core/FileUtils.h"
#include "game/core/GUIDHelper.h"
#include "game/core/GameStateHelper.h"
#include "game/core/LanguageState.h"
#include "game/core/ScoringManager1.h"
#include "game/core/SeededRandom.h"
#include "game/core/VersionManager.h"
#include "game/core/WordBlockGameLogic.h"
#include "game/core/WordContent.h"
#include "game/core/WordToGuessHelper.h"
#include "game/core/loadsave.h"
#include "game/menus/PopUpMenu.h"
#include "game/menus/TipsSettingManager.h"
#include "game/play/SharedPlayGroundMessageManager.h"
#include "game/online/AchievementHelper.h"
#include "game/online/AchievementLeaderboardReference.h"
#include "game/online/EmailHelper.h"
#include "game/online/GameCenterManager.h"
#include "game/online/InternetConnectionUtils.h"
#include "game/online/NotificationHelper.h"
#include "game/online/NotificationSchedulerHelper.h"
#include "game/online/RatingManager.h"
#include "game/online/VungleAds.h"
#include "game/online/AdsStatusHelper.h"
#include "game/online/BackendRestClient.h"
#include "game/online/MoreGameHelper.h"
#include "game/online/MoreGameServices.h"
#include "game/online/MoreGameViewBuilder.h"
#include "game/shell/AnimationProvider.h"
#include "game/shell/BackNavigationUtils.h"
#include "game/shell/BlockColorHelper.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/Device.h"
#include "game/shell/EventListenerModel.h"
#include "game/shell/EventListenerUtils.h"
#include "game/shell/GameConfigHelper.h"
#include "game/shell/PlatformAnalytics.h"
#include "game/shell/PlatformFileStore.h"
#include "game/shell/PreferenceServices.h"
#include "game/shell/SharedLocalization.h"
#include "game/shell/SharedSelectionMode.h"
#include "game/shell/SharedTimerManager.h"
#include "game/shell/SharedTransitionManager.h"
#include "game/shell/SoundDispatcher.h"
#include "game/shell/SoundUtils.h"
#include "game/shell/ThemeManager.h"
#include "game/shell/VRKLog.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace game {

struct AppOptions {
    // Where the log's lines go (the console by default; tests keep them).
    shell::VRKLog::Sink logSink = shell::VRKLog::stderrSink();
    // The random generator's seed; by default the time in whole seconds, once per launch.
    std::optional<uint32_t> randomSeed{};
    // The build's settings; by default read from the resource folder and the environment.
    std::optional<BuildSettings> settings{};
    // The folder whose assets/words/final holds the word content; by default the resource
    // folder (tests give a small fixture).
    std::optional<std::filesystem::path> contentRoot{};
    // The calendar clock, seconds since the epoch; by default the system's (tests set the date).
    engine::WallClock wallClock = engine::systemWallClock();
};

class App {
public:
    App(engine::Engine& running, engine::Platform services, AppOptions options = {});
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // What the game runs on, and the build's addresses, keys and identifiers.
    engine::Engine& engine;
    engine::Platform platform;
    const BuildSettings settings;
    const engine::WallClock wallClock;

    // Logging, stored files and the one random source.
    shell::VRKLog log;
    shell::PlatformFileStore fileStore;
    shell::PlatformAnalytics coreAnalytics;
    core::ErrorStateTrackingHelper errorState;
    core::loadsave store;
    core::FileUtils fileUtils;
    core::DirectoryHelper directories;
    core::SeededRandom random;

    // The words of both languages, the state files and the counters of the language in play.
    const core::WordContent content;
    core::GameStateHelper gameStates;
    core::GUIDHelper guids;
    core::LanguageState languages;
    core::VersionManager versions;
    core::ScoringManager1 scoring;
    core::ChanceManager chances;

    // The puzzle rules on the stored state: word choice, blocks, the word set-up, and the
    // entries of the category list.
    core::WordToGuessHelper words;
    core::BlockWordToGuessHelper blocks;
    core::WordBlockGameLogic wordLogic;
    core::CategoryListHelper categoryLists;

    // Texts and the chosen language.
    shell::SharedLocalization localization;
    shell::SharedSelectionMode selection;

    // The player's settings and the colour theme.
    shell::GameConfigHelper config;
    shell::PreferenceServices preferences;
    shell::ThemeManager theme;
    shell::BlockColorHelper blockColors;

    // What screens file by scene key, their controls and the back key.
    shell::SharedTimerManager timers;
    shell::SharedTransitionManager transitions;
    shell::EventListenerModel listeners;
    shell::EventListenerUtils securedListeners;
    shell::BackNavigationUtils backNavigation;

    // The device's screen, sound and the canned animations. The fonts are registered with the
    // display when the App is made (FontUtils names them).
    shell::Device device;
    shell::SoundDispatcher sound;
    shell::SoundUtils music;
    shell::AnimationProvider animations;

    // The online and platform services: the connectivity probe, the rating prompt, the
    // support e-mail, the reminders, the video-ad network and the game network.
    online::InternetConnectionUtils internet;
    online::RatingManager rating;
    online::EmailHelper email;
    online::NotificationSchedulerHelper notificationScheduler;
    online::NotificationHelper notificationHelper;
    online::VungleAds videoAds;
    const online::AchievementLeaderboardReference achievementReference;
    online::AchievementHelper achievements;
    online::GameCenterManager gameCenter;

    // The backend sync and the cross-promotion cache with its banner views.
    online::BackendRestClient backend;
    online::MoreGameHelper moreGameHelper;
    online::AdsStatusHelper adsStatus;
    online::MoreGameViewBuilder moreGameViews;
    online::MoreGameServices moreGameServices;

    // Every modal message, and the flag of the one that shows.
    menus::PopUpMenu popUps;
    // The count of home screen shows, for the tip hand.
    menus::TipsSettingManager tips;
    // The jokers' one shared rule: the remove joker once per word.
    play::SharedPlayGroundMessageManager jokerGate;

private:
    void registerFonts();
};

}  // namespace game
