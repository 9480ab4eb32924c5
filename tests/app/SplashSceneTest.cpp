// The splash: analytics started, one hand-over to the home screen, music and effects as their
// switch files say.
#include "app/support/GameHarness.h"
#include "app/support/RecordingScene.h"
#include "game/shell/SceneNames.h"
#include "game/shell/SceneParams.h"
#include "game/shell/SoundDispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using shell::SceneNames::K_HOME;
using shell::SceneNames::K_SPLASH;

struct Splash : ::testing::Test {
    apptest::GameHarness game;

    bool musicPlays() const {
        const auto& channels = game.fakes.audio.channels();
        return channels.count(30) && game.fakes.audio.pathOf(channels.at(30).sound).ends_with("/assets/sounds/test.mp3");
    }
    size_t homeShows() const {
        const auto& events = game.fakes.analytics.events();
        return static_cast<size_t>(std::count(events.begin(), events.end(), "Screen_Home"));
    }
};

TEST_F(Splash, StartsAnalyticsAndHandsOverToHomeOnce) {
    game.start();
    EXPECT_EQ(game.fakes.analytics.key(), game.app.settings.analyticsKey);
    EXPECT_EQ(game.currentScene(), K_HOME);
    EXPECT_EQ(game.previousScene(), K_SPLASH);
    // Home knows it was opened from the splash: it does not slide in, and waits for the title
    // with the activity indicator on.
    auto home = game.headless.find("home");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->x, 0);
    EXPECT_TRUE(game.fakes.system.isActivityIndicatorOn());
    game.advance(100);
    EXPECT_EQ(home->x, 0);
    EXPECT_EQ(homeShows(), 2u);  // logged at "will" and at "did" of one show
}

TEST_F(Splash, HandsOverWithItsOwnName) {
    // A second splash, over a recorder standing in for home, shows what the splash sends.
    game.start();
    auto home = apptest::RecordingScene::stand(game.app.engine.scenes(), K_HOME);
    game.app.engine.scenes().removeScene(K_HOME);
    game.app.engine.scenes().gotoScene(K_SPLASH);
    game.advance(100);
    ASSERT_EQ(home->entries.size(), 1u);
    const auto* params = std::any_cast<shell::HomeSceneParams>(&home->entries[0]);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->sceneName, K_SPLASH);
    EXPECT_EQ(params->displayedSignIn, "no");
    EXPECT_EQ(params->from, std::nullopt);
}

TEST_F(Splash, AFirstLaunchWritesBothSwitchesAndStartsTheMusic) {
    game.start();
    EXPECT_EQ(game.document("backgroundsound"), R"(["playing"])");
    EXPECT_EQ(game.document("soundfile"), R"(["playing"])");
    EXPECT_TRUE(musicPlays());
    EXPECT_EQ(game.fakes.audio.channels().at(30).fadeInMs, 5000);
    game.app.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    EXPECT_EQ(game.fakes.audio.channels().size(), 2u);  // the music and the effect
}

TEST_F(Splash, StoppedSwitchesKeepTheMusicOffAndTheEffectsSilent) {
    struct Case {
        const char* music;
        const char* effects;
        bool musicPlays;
        bool effectPlays;
    };
    for (const Case c : {Case{"stop", "playing", false, true}, Case{"playing", "stop", true, false},
                         Case{"stop", "stop", false, false}}) {
        apptest::GameHarness fresh;
        fresh.writeDocument("backgroundsound", std::string(R"([")") + c.music + R"("])");
        fresh.writeDocument("soundfile", std::string(R"([")") + c.effects + R"("])");
        fresh.start();
        const auto& channels = fresh.fakes.audio.channels();
        EXPECT_EQ(channels.count(30) == 1, c.musicPlays) << c.music << "/" << c.effects;
        const size_t before = channels.size();
        fresh.app.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
        EXPECT_EQ(channels.size() > before, c.effectPlays) << c.music << "/" << c.effects;
        EXPECT_EQ(fresh.document("backgroundsound"), std::string(R"([")") + c.music + R"("])");
    }
}

TEST_F(Splash, ItsRemovalStopsTheTimersOfItsKey) {
    // Filed before the start: home removes the splash at its first show.
    int splashFired = 0, otherFired = 0;
    game.app.timers.performWithDelay(shell::SharedTimerManager::K_SCENE_SPLASH, 100,
                                     [&](const engine::TimerEvent&) { ++splashFired; });
    game.app.timers.performWithDelay(shell::SharedTimerManager::K_SCENE_MORE_GAME, 100,
                                     [&](const engine::TimerEvent&) { ++otherFired; });
    game.start();
    EXPECT_EQ(game.app.engine.scenes().getScene(K_SPLASH), nullptr);
    game.advance(200);
    EXPECT_EQ(splashFired, 0);
    EXPECT_EQ(otherFired, 1);
}

}  // namespace
