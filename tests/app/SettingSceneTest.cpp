// The settings: the rows' rise and the 1700 ms guard, each switch's stored value, text and
// colour after a tap, music and reminders through their services, the credits and the return
// from them, texts in the device language, and how the screen looks at every device profile.
#include "app/support/GameHarness.h"
#include "app/support/MoreGameCache.h"
#include "app/support/PictureProfiles.h"
#include "app/support/RecordingScene.h"
#include "engine/PixelCheck.h"
#include "game/menus/SettingScene.h"
#include "game/menus/SettingViewBuilder.h"
#include "game/shell/SceneNames.h"
#include "game/shell/SceneParams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using menus::SettingScene;
using menus::SettingViewBuilder;
using shell::GameConfigHelper;
using shell::ThemeManager;
using shell::SceneNames::K_CREDITS;
using shell::SceneNames::K_HOME;
using shell::SceneNames::K_MORE_GAME;
using shell::SceneNames::K_SETTING;

// A game started on a blank screen, from which the settings are entered; a recorder stands in
// for the home screen they lead back to.
struct SettingsGame {
    explicit SettingsGame(apptest::GameOptions options = {}) : game(std::move(options)) {
        game.startOnBlank();
        home = apptest::RecordingScene::stand(game.app.engine.scenes(), K_HOME);
        game.advance(100);
    }
    void enter() {
        game.app.engine.scenes().gotoScene(K_SETTING);
        shownAt = game.headless.now();
    }
    // Entered, with every row risen and armed.
    void enterArmed() {
        enter();
        game.advance(1800);
    }
    std::shared_ptr<engine::Group> row(const std::string& name) const {
        return std::dynamic_pointer_cast<engine::Group>(game.headless.find(name));
    }
    std::shared_ptr<engine::Text> stateOf(const SettingScene::SwitchRow& r) const {
        return row(r.name)->childAs<engine::Text>(SettingViewBuilder::K_STATE_TEXT);
    }
    void tap(const std::string& name) { game.headless.tap(*game.headless.find(name)); }
    std::optional<core::Number> stored(const char* key) { return game.app.config.doGetProp(key); }
    unsigned color(int key) const { return apptest::GameHarness::rgbOf(game.app.theme.getColor(key)); }
    unsigned colorOf(const std::shared_ptr<engine::Text>& text) const {
        return apptest::GameHarness::rgbOf(text->fill);
    }

    apptest::GameHarness game;
    std::shared_ptr<apptest::RecordingScene::Log> home;
    int64_t shownAt = 0;
};

struct Settings : ::testing::Test, SettingsGame {};

const std::vector<std::string> kRows = {"settingSound", "settingMusic", "settingNotification", "settingTutorial",
                                        SettingScene::K_CREDITS_ROW};

TEST_F(Settings, EnteringRemovesThePreviousScreenAndLogsEachShowPhase) {
    const size_t events = game.fakes.analytics.events().size();
    enter();
    EXPECT_EQ(game.app.engine.scenes().getScene(apptest::RecordingScene::K_BLANK), nullptr);
    EXPECT_EQ(game.app.errorState.currentErrorScene, "setting");
    const auto& logged = game.fakes.analytics.events();
    ASSERT_EQ(logged.size(), events + 2);
    EXPECT_EQ(logged[events], "Screen_Setting");
    EXPECT_EQ(logged[events + 1], "Screen_Setting");
}

TEST_F(Settings, TheRowsRiseOneAfterTheOtherFromBelowTheScreen) {
    enter();
    const double height = game.app.engine.display().contentHeight();
    const double step = row(kRows[0])->contentHeight() + 5;
    for (size_t i = 0; i < kRows.size(); ++i) {
        EXPECT_DOUBLE_EQ(row(kRows[i])->y, height + 50 + step * i) << kRows[i];
        EXPECT_DOUBLE_EQ(row(kRows[i])->x, game.app.engine.display().contentCenterX()) << kRows[i];
    }
    // Row i starts at 500 + 200 i ms and comes to rest 430 ms later at 100 + 50 i: just before
    // its start it is still below, just after its rest it is there.
    struct Check {
        int64_t at;
        size_t row;
        double y;
    };
    std::vector<Check> checks;
    for (size_t i = 0; i < kRows.size(); ++i) {
        const int64_t start = 500 + 200 * static_cast<int64_t>(i);
        checks.push_back({start - 20, i, height + 50 + step * i});
        checks.push_back({start + 440, i, 100 + 50.0 * i});
    }
    std::sort(checks.begin(), checks.end(), [](const Check& a, const Check& b) { return a.at < b.at; });
    for (const Check& c : checks) {
        game.advance(shownAt + c.at - game.headless.now());
        EXPECT_DOUBLE_EQ(row(kRows[c.row])->y, c.y) << kRows[c.row] << " at " << c.at;
    }
}

TEST_F(Settings, RowTapsAreTakenFrom1700Ms) {
    enter();
    game.advance(shownAt + 1680 - game.headless.now());
    for (const auto& name : kRows) tap(name);
    EXPECT_EQ(stored(GameConfigHelper::K_PROPERTY_SOUND), 1);
    EXPECT_EQ(stored(GameConfigHelper::K_PROPERTY_TUTORIAL), 1);
    game.advance(1000);
    EXPECT_EQ(game.currentScene(), K_SETTING);  // the credits row took nothing either
    game.advance(shownAt + 1700 - game.headless.now());
    tap("settingTutorial");
    EXPECT_EQ(stored(GameConfigHelper::K_PROPERTY_TUTORIAL), 0);
}

TEST(SettingSwitches, EachShowsAndFlipsItsOwnStoredValue) {
    // Every value but 0 reads as on and turns off, writing 0; 0 turns on, writing 1.
    for (const core::Number before : {0, 1, 2}) {
        SettingsGame s;
        for (const auto& r : SettingScene::K_SWITCHES) s.game.app.config.doSetProp(r.property, before);
        s.enterArmed();
        for (const auto& r : SettingScene::K_SWITCHES) {
            const bool on = before != 0;
            EXPECT_EQ(s.stateOf(r)->text(), on ? "ON" : "OFF") << r.name << " " << before;
            EXPECT_EQ(s.colorOf(s.stateOf(r)),
                      s.color(on ? ThemeManager::K_GAME_PLAYGROUN_GREEN : ThemeManager::K_SETTING_SOUND_ONOFF_COLOR))
                << r.name << " " << before;
            s.tap(r.name);
            EXPECT_EQ(s.stored(r.property), on ? 0 : 1) << r.name << " " << before;
            EXPECT_EQ(s.game.documentJson(GameConfigHelper::K_USER_DEFAULT)[r.property], on ? 0 : 1) << r.name;
            EXPECT_EQ(s.stateOf(r)->text(), on ? "OFF" : "ON") << r.name << " " << before;
            EXPECT_EQ(s.colorOf(s.stateOf(r)),
                      s.color(on ? ThemeManager::K_SETTING_THEME_NAME_COLOR : ThemeManager::K_GAME_PLAYGROUN_GREEN))
                << r.name << " " << before;
            // Unlocked at once: the next tap flips it back.
            s.tap(r.name);
            EXPECT_EQ(s.stored(r.property), on ? 1 : 0) << r.name << " " << before;
            EXPECT_EQ(s.stateOf(r)->text(), on ? "ON" : "OFF") << r.name << " " << before;
        }
    }
}

TEST_F(Settings, ABouncedRowIsSetBackToItsSizeASecondAfterTheTap) {
    enterArmed();
    tap("settingTutorial");
    const int64_t tappedAt = game.headless.now();
    game.advance(60);
    tap("settingTutorial");  // a second bounce starts from the first one's size
    game.advance(300);
    EXPECT_GT(row("settingTutorial")->xScale, 1.01);
    game.advance(tappedAt + 1000 - game.headless.now());
    EXPECT_EQ(row("settingTutorial")->xScale, 1);
    EXPECT_EQ(row("settingTutorial")->yScale, 1);
}

TEST_F(Settings, MusicStopsAndStartsAfreshOrResumesThroughTheSoundService) {
    const auto musicPlays = [&] {
        const auto& channels = game.fakes.audio.channels();
        return channels.count(30) && !channels.at(30).paused;
    };
    enterArmed();
    ASSERT_TRUE(game.app.music.isLoaded);  // started by the splash
    tap("settingMusic");
    EXPECT_FALSE(musicPlays());
    EXPECT_FALSE(game.app.music.isLoaded);
    EXPECT_EQ(game.document("backgroundsound"), R"(["stop"])");
    EXPECT_EQ(stored(GameConfigHelper::K_PROPERTY_MUSIC), 0);
    // Stopping unloaded it: turning it on starts the file again, fading in.
    const size_t calls = game.fakes.audio.calls().size();
    tap("settingMusic");
    EXPECT_TRUE(musicPlays());
    EXPECT_EQ(game.fakes.audio.channels().at(30).fadeInMs, 5000);
    EXPECT_NE(std::find(game.fakes.audio.calls().begin() + calls, game.fakes.audio.calls().end(),
                        "loadStream " + game.fakes.audio.pathOf(game.fakes.audio.channels().at(30).sound)),
              game.fakes.audio.calls().end());
    EXPECT_EQ(game.document("backgroundsound"), R"(["playing"])");
    EXPECT_EQ(stored(GameConfigHelper::K_PROPERTY_MUSIC), 1);
    // Stored off while it is still loaded: turning it on resumes it.
    game.app.config.doSetProp(GameConfigHelper::K_PROPERTY_MUSIC, 0);
    const size_t before = game.fakes.audio.calls().size();
    tap("settingMusic");
    const std::vector<std::string> after(game.fakes.audio.calls().begin() + before, game.fakes.audio.calls().end());
    EXPECT_NE(std::find(after.begin(), after.end(), "resume 30"), after.end());
    EXPECT_TRUE(
        std::none_of(after.begin(), after.end(), [](const std::string& c) { return c.starts_with("loadStream"); }));
}

TEST(SettingMusic, NeverLoadedItStartsWithItsFadeIn) {
    // A game started with the music switched off: the splash never loaded it.
    apptest::GameHarness fresh;
    fresh.writeDocument("backgroundsound", R"(["stop"])");
    fresh.writeDocument(GameConfigHelper::K_USER_DEFAULT, R"({"tutorial":1,"notif":0,"sound":1,"music":0,"ads":1})");
    fresh.startOnBlank();
    fresh.advance(100);
    ASSERT_FALSE(fresh.app.music.isLoaded);
    fresh.app.engine.scenes().gotoScene(K_SETTING);
    fresh.advance(1800);
    fresh.headless.tap(*fresh.headless.find("settingMusic"));
    ASSERT_TRUE(fresh.fakes.audio.channels().count(30));
    EXPECT_EQ(fresh.fakes.audio.channels().at(30).fadeInMs, 5000);
    EXPECT_FLOAT_EQ(fresh.fakes.audio.volume(), 0.3f);
    EXPECT_EQ(fresh.app.config.doGetProp(GameConfigHelper::K_PROPERTY_MUSIC), 1);
}

TEST_F(Settings, SoundEffectsGoSilentAndComeBack) {
    enterArmed();
    tap("settingSound");
    EXPECT_EQ(game.document("soundfile"), R"(["stop"])");
    const size_t channels = game.fakes.audio.channels().size();
    game.app.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    EXPECT_EQ(game.fakes.audio.channels().size(), channels);
    tap("settingSound");
    EXPECT_EQ(game.document("soundfile"), R"(["playing"])");
    game.app.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    EXPECT_GT(game.fakes.audio.channels().size(), channels);
}

TEST_F(Settings, RemindersTurnedOnScheduleTheDueOnesAndTurnedOffCancelThem) {
    game.app.notificationScheduler.currentWord = "CHAT";
    game.app.notificationScheduler.currentCategory = "Animaux";
    enterArmed();
    ASSERT_TRUE(game.fakes.notifications.scheduled().empty());
    tap("settingNotification");
    EXPECT_EQ(stored(GameConfigHelper::K_PROPERTY_NOTIF), 1);
    // A word of four letters: the first two stages.
    ASSERT_EQ(game.fakes.notifications.scheduled().size(), 2u);
    EXPECT_TRUE(game.fakes.notifications.scheduled()[0].reminder.alert.starts_with("Animaux : "));
    EXPECT_TRUE(game.hasDocument("notif_flag"));
    const int cancels = game.fakes.notifications.cancelCalls();
    tap("settingNotification");
    EXPECT_EQ(stored(GameConfigHelper::K_PROPERTY_NOTIF), 0);
    EXPECT_EQ(game.fakes.notifications.cancelCalls(), cancels + 1);
    EXPECT_TRUE(game.fakes.notifications.scheduled().empty());
}

TEST_F(Settings, TheCreditsOpen500MsAfterTheTapAndReturnToTheRowsInPlace) {
    enterArmed();
    auto settings = game.app.engine.scenes().getScene(K_SETTING);
    tap(SettingScene::K_CREDITS_ROW);
    game.advance(480);
    EXPECT_EQ(game.currentScene(), K_SETTING);
    game.advance(20);
    ASSERT_EQ(game.currentScene(), K_CREDITS);
    EXPECT_EQ(game.app.engine.scenes().getScene(K_SETTING), settings);  // alive, hidden
    game.advance(1500);  // the credit row's scale reset has come and gone
    const size_t events = game.fakes.analytics.events().size();
    tap("backButton");
    game.advance(500);
    ASSERT_EQ(game.currentScene(), K_SETTING);
    EXPECT_EQ(game.app.engine.scenes().getScene(K_SETTING), settings);
    EXPECT_EQ(game.fakes.analytics.events().size(), events + 2);
    EXPECT_EQ(game.app.errorState.currentErrorScene, "setting");
    // In place at once, and they stay there: no second rise.
    for (size_t i = 0; i < kRows.size(); ++i) EXPECT_DOUBLE_EQ(row(kRows[i])->y, 100 + 50.0 * i) << kRows[i];
    game.advance(1500);
    for (size_t i = 0; i < kRows.size(); ++i) EXPECT_DOUBLE_EQ(row(kRows[i])->y, 100 + 50.0 * i) << kRows[i];
    // Armed once: a single tap flips a switch once.
    tap("settingTutorial");
    EXPECT_EQ(stored(GameConfigHelper::K_PROPERTY_TUTORIAL), 0);
}

TEST_F(Settings, RemovedWhileItsRowsRiseNothingMovesOrFiresAfterwards) {
    enter();
    game.advance(600);
    auto music = row("settingMusic");
    const double musicY = music->y;
    game.app.engine.scenes().gotoScene(K_HOME);
    game.app.engine.scenes().removeScene(K_SETTING);
    game.advance(2500);
    EXPECT_EQ(music->y, musicY);
    EXPECT_TRUE(game.app.timers.timersForScene(shell::SharedTimerManager::K_SCENE_SETTING).empty());
}

TEST_F(Settings, TheBackKeyIsTakenAtOnceTheBackArrowFrom1700Ms) {
    apptest::MoreGameCache(game).write();  // an empty list: back leads home
    enter();
    game.advance(shownAt + 1680 - game.headless.now());
    tap("backButton");
    game.advance(1000);
    EXPECT_EQ(game.currentScene(), K_SETTING);
    home->entries.clear();
    EXPECT_TRUE(game.headless.pressBack());
    game.advance(480);
    EXPECT_EQ(game.currentScene(), K_SETTING);
    game.advance(20);
    EXPECT_EQ(game.currentScene(), K_HOME);
    ASSERT_EQ(home->entries.size(), 1u);
    EXPECT_EQ(std::any_cast<shell::HomeSceneParams>(home->entries[0]).sceneName, K_SETTING);
    // The arrow, once armed.
    game.app.engine.scenes().removeScene(K_SETTING);
    enter();
    game.advance(1700);
    tap("backButton");
    game.advance(500);
    EXPECT_EQ(game.currentScene(), K_HOME);
    EXPECT_EQ(home->entries.size(), 2u);
}

// Back leads to the more-games screen only when a list built afresh has a first banner with
// content; the more-games screen then removes the settings.
TEST(SettingBack, GoesToMoreGamesWhenTheFirstBannerHasContentElseHome) {
    struct Case {
        const char* what;
        std::function<void(apptest::MoreGameCache&)> fill;  // null: no cache file written
        bool toMoreGames;
    };
    const std::vector<Case> cases = {
        {"an empty list", [](apptest::MoreGameCache& c) { c.write(); }, false},
        {"the first picture missing", [](apptest::MoreGameCache& c) { c.add("a1", {.en = false}).add("b2").write(); },
         false},
        {"only the first picture cached",
         [](apptest::MoreGameCache& c) { c.add("a1").add("b2", {.en = false}).write(); }, true},
        {"every picture cached", [](apptest::MoreGameCache& c) { c.add("a1").add("b2").write(); }, true},
    };
    for (const Case& c : cases) {
        SettingsGame s;
        apptest::MoreGameCache cache(s.game);
        c.fill(cache);
        s.enterArmed();
        s.tap("backButton");
        s.game.advance(500);
        EXPECT_EQ(s.game.currentScene(), c.toMoreGames ? K_MORE_GAME : K_HOME) << c.what;
        if (c.toMoreGames) {
            EXPECT_EQ(s.game.app.engine.scenes().getScene(K_SETTING), nullptr) << c.what;
        } else {
            ASSERT_FALSE(s.home->entries.empty()) << c.what;
            EXPECT_EQ(std::any_cast<shell::HomeSceneParams>(s.home->entries.back()).sceneName, K_SETTING) << c.what;
        }
    }
}

// On the credits the settings' back-key handler is still in force: the game goes straight on,
// and the settings stay alive, hidden, their entry work done.
TEST(SettingBack, FromTheCreditsTheBackKeyGoesStraightToMoreGamesOrHome) {
    for (const bool withBanner : {true, false}) {
        SettingsGame s;
        apptest::MoreGameCache cache(s.game);
        if (withBanner) cache.add("a1");
        cache.write();
        s.enterArmed();
        auto settings = s.game.app.engine.scenes().getScene(K_SETTING);
        s.tap(SettingScene::K_CREDITS_ROW);
        s.game.advance(500);
        ASSERT_EQ(s.game.currentScene(), K_CREDITS);
        const size_t homeEntries = s.home->entries.size();
        EXPECT_TRUE(s.game.headless.pressBack());
        s.game.advance(500);
        EXPECT_EQ(s.game.currentScene(), withBanner ? K_MORE_GAME : K_HOME) << withBanner;
        EXPECT_EQ(s.home->entries.size(), homeEntries + (withBanner ? 0 : 1)) << withBanner;
        EXPECT_EQ(s.game.app.engine.scenes().getScene(K_SETTING), settings) << withBanner;
        if (withBanner) {
            EXPECT_EQ(s.game.app.engine.scenes().getScene(K_CREDITS), nullptr);  // removed by more games
        }
        // Entered again while alive, it does no entry work: its rows stay where they are.
        s.game.app.engine.scenes().gotoScene(K_SETTING);
        s.game.advance(1000);
        EXPECT_DOUBLE_EQ(s.row("settingSound")->y, 100) << withBanner;
        EXPECT_EQ(s.game.previousScene(), withBanner ? K_MORE_GAME : K_HOME) << withBanner;
        EXPECT_NE(s.game.app.engine.scenes().getScene(s.game.previousScene()), nullptr) << withBanner;
    }
}

// The device in French and the game in English: every text of the screen is French, and so it
// looks at every profile.
struct SettingPictures : ::testing::TestWithParam<const char*> {};

TEST_P(SettingPictures, EveryTextFollowsTheFrenchDevice) {
    SettingsGame s({.device = GetParam(), .deviceLanguage = "fr"});
    s.game.app.selection.modeSelected = "en";
    s.game.app.config.doSetProp(GameConfigHelper::K_PROPERTY_NOTIF, 0);
    s.enterArmed();
    const std::string name = std::string("settings-fr-") + GetParam();
    ASSERT_TRUE(s.game.screenshot(name));
    struct Expected {
        const char* row;
        const char* title;
        const char* subtitle;
        const char* state;  // null for the credits row
    };
    for (const Expected e :
         {Expected{"settingSound", "Effets sonores", "Sons des boutons et des blocs", "OUI"},
          Expected{"settingMusic", "Musique", "Une musique calme pendant le jeu", "OUI"},
          Expected{"settingNotification", "Rappels", "Des indices sur votre mot en votre absence", "NON"},
          Expected{"settingTutorial", "Tutoriel", "Revoir les règles à la prochaine partie", "OUI"},
          Expected{SettingScene::K_CREDITS_ROW, "Crédits", "L’équipe derrière Quorvane", nullptr}}) {
        auto r = s.row(e.row);
        ASSERT_NE(r, nullptr) << e.row;
        EXPECT_EQ(r->childAs<engine::Text>(1)->text(), e.title) << name;
        EXPECT_EQ(r->childAs<engine::Text>(2)->text(), e.subtitle) << name;
        EXPECT_EQ(r->numChildren(), e.state ? 4u : 3u) << name;
        if (e.state) {
            EXPECT_EQ(r->childAs<engine::Text>(3)->text(), e.state) << name;
        }
        // The words are on the screen and clear of the next row's title.
        for (size_t part = 1; part < r->numChildren(); ++part) {
            auto text = r->childAs<engine::Text>(part);
            const engine::Point left = text->localToContent({0, 0});
            EXPECT_GE(left.x, 0) << name << " " << e.row << " " << part;
            EXPECT_LE(left.x + text->layout().width, s.game.app.engine.display().contentWidth())
                << name << " " << e.row;
        }
        auto subtitle = r->childAs<engine::Text>(2);
        EXPECT_EQ(subtitle->layout().lines.size(), 1u) << name << " " << e.row;
        EXPECT_LT(subtitle->contentBounds().yMin + subtitle->layout().height, r->y + 50 - 10) << name << " " << e.row;
    }
    // The green of an on switch and the tint of the back arrow, as drawn.
    auto shot = s.game.headless.screenshot();
    EXPECT_GT(s.game.pixelsNear(shot.get(), s.stateOf(SettingScene::K_SWITCHES[0])->contentBounds(),
                                s.color(ThemeManager::K_GAME_PLAYGROUN_GREEN)),
              10)
        << name;
    auto arrow = std::dynamic_pointer_cast<engine::Group>(s.game.headless.find("back"))->child(1);
    EXPECT_GT(
        s.game.pixelsNear(shot.get(), arrow->contentBounds(), s.color(ThemeManager::K_GAME_PLAYGROUN_BUTTON_BACK)), 10)
        << name;
}

INSTANTIATE_TEST_SUITE_P(Profiles, SettingPictures, apptest::pictureProfiles(), apptest::profileTestName);

}  // namespace
