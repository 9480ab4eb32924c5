// The credits: its texts in the device language, a column of seven entries that never overlap,
// the back arrow to the settings screen, and a second visit to the screen while it lives.
#include "app/support/GameHarness.h"
#include "app/support/PictureProfiles.h"
#include "app/support/RecordingScene.h"
#include "engine/PixelCheck.h"
#include "game/menus/CreditsScene.h"
#include "game/shell/SceneNames.h"
#include "game/shell/SceneParams.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using shell::SceneNames::K_CREDITS;
using shell::SceneNames::K_HOME;
using shell::SceneNames::K_SETTING;

// A game that has started on a blank screen and then gone to the credits.
struct Credits : ::testing::Test {
    // The default argument lets TEST_F construct the fixture without arguments.
    explicit Credits(apptest::GameOptions options = {}) : game(std::move(options)) {
        game.startOnBlank();
        game.advance(100);
        // A recording scene stands in for the settings screen before the credits are entered, so
        // the return is logged with its parameters.
        settings = apptest::RecordingScene::stand(game.app.engine.scenes(), K_SETTING);
        enter();
    }
    void enter() {
        game.app.engine.scenes().gotoScene(K_CREDITS);
        game.advance(20);
    }
    // Gives null once the scene has been removed, which the removal test relies on.
    std::shared_ptr<menus::CreditsScene> screen() const {
        return std::dynamic_pointer_cast<menus::CreditsScene>(game.app.engine.scenes().getScene(K_CREDITS));
    }
    int64_t tapBack() {
        game.headless.tap(*game.headless.find("backButton"));
        return game.headless.now();
    }

    apptest::GameHarness game;
    std::shared_ptr<apptest::RecordingScene::Log> settings;
};

TEST_F(Credits, TheBackArrowLeadsToTheSettings500MsAfterTheTap) {
    EXPECT_EQ(game.app.errorState.currentErrorScene, "credit");
    // Sounds are counted before and after the tap, as earlier steps may have played some already.
    const size_t sounds = game.fakes.audio.calls().size();
    tapBack();
    EXPECT_GT(game.fakes.audio.calls().size(), sounds);
    auto arrow = game.app.engine.scenes().getScene(K_CREDITS)->view().findByName("back");
    // Read with no advance after the tap, so the arrow has to be enlarged at once.
    EXPECT_NEAR(std::dynamic_pointer_cast<engine::Group>(arrow)->child(1)->xScale, 1.3, 0.01);  // it bubbles
    // The screen is still the credits at 480 ms, and the next 20 ms bring the change.
    game.advance(480);
    EXPECT_EQ(game.currentScene(), K_CREDITS);
    game.advance(20);
    EXPECT_EQ(game.currentScene(), K_SETTING);
    ASSERT_EQ(settings->entries.size(), 1u);
    // The pointer form of any_cast gives null for another type instead of throwing, so the next
    // line can report it.
    const auto* params = std::any_cast<shell::HomeSceneParams>(&settings->entries[0]);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->sceneName, K_CREDITS);
    // The credits stay alive, hidden.
    EXPECT_NE(screen(), nullptr);
}

TEST_F(Credits, ItSetsNoBackKeyHandlerOfItsOwn) {
    // The handler of the screen shown before stays in force, entered afresh or again.
    int ran = 0;
    // Set after the fixture has entered the credits. Both entries below must leave this handler in
    // place, or the counter stops rising.
    game.app.backNavigation.detectKeyBackPress([&] { ++ran; });
    // Removing the scene makes the next enter() build it afresh; the enter() after the tap finds
    // it alive.
    game.app.engine.scenes().removeScene(K_CREDITS);
    enter();
    EXPECT_TRUE(game.headless.pressBack());
    EXPECT_EQ(ran, 1);
    tapBack();
    game.advance(500);
    enter();
    EXPECT_TRUE(game.headless.pressBack());
    EXPECT_EQ(ran, 2);
    // The press ran the counter and nothing else: the screen has not changed.
    EXPECT_EQ(game.currentScene(), K_CREDITS);
}

TEST_F(Credits, EnteredAgainWhileAliveItShowsAsItWasAndTheArrowReturnsOnce) {
    auto first = screen();
    // The last entry stands at the end of the column, so a second layout on re-entry would show in
    // its position.
    const double firstY = first->entryViews()[6]->y;
    size_t sounds = game.fakes.audio.calls().size();
    tapBack();
    // The sounds of one tap are measured here instead of assumed. Two handlers on the arrow would
    // make more of them at the second visit.
    const size_t firstTapSounds = game.fakes.audio.calls().size() - sounds;
    game.advance(600);
    ASSERT_EQ(game.currentScene(), K_SETTING);
    enter();
    // The same object is back, so the scene was not built again.
    EXPECT_EQ(screen(), first);
    EXPECT_EQ(first->entryViews()[6]->y, firstY);
    sounds = game.fakes.audio.calls().size();
    tapBack();
    // One handler ran, as on the first visit: the arrow was not armed a second time.
    EXPECT_EQ(game.fakes.audio.calls().size() - sounds, firstTapSounds);
    game.advance(600);
    EXPECT_EQ(game.currentScene(), K_SETTING);
    // One return for each of the two visits.
    EXPECT_EQ(settings->entries.size(), 2u);
}

TEST_F(Credits, ItsRemovalStopsTheTimersOfItsKeyButNotItsReturn) {
    int fired = 0;
    // The timer is filed under the credits' key and due at 100 ms. The scene goes before that, and
    // the 200 ms that follow would have shown it firing.
    game.app.timers.performWithDelay(shell::SharedTimerManager::K_SCENE_CREDIT, 100,
                                     [&](const engine::TimerEvent&) { ++fired; });
    game.app.engine.scenes().removeScene(K_CREDITS);
    game.advance(200);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(screen(), nullptr);
}

TEST(CreditsTexts, FollowTheDeviceLanguageNotTheGame) {
    struct Case {
        const char* device;
        const char* game;
        const char* heading;
        const char* firstName;
        const char* lastSub;
    };
    // Device and game language are opposite in both cases, so a text taken from the wrong one
    // cannot match.
    for (const Case c :
         {Case{"fr", "en", "Crédits", "Conception du jeu", "À toutes celles et ceux qui jouent à Quorvane"},
          Case{"en", "fr", "Credits", "Game design", "To everyone who plays Quorvane"}}) {
        apptest::GameHarness game({.deviceLanguage = c.device});
        game.startOnBlank();
        // Set before the scene is entered, so the game's language is known when the texts are
        // made.
        game.app.selection.modeSelected = c.game;
        game.app.engine.scenes().gotoScene(K_CREDITS);
        game.advance(20);
        auto heading = std::dynamic_pointer_cast<engine::Group>(game.headless.find("creditHeading"));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->childAs<engine::Text>(1)->text(), c.heading) << c.device;
        EXPECT_EQ(heading->childAs<engine::Text>(0)->text(), c.heading) << c.device;  // its shadow
        auto first = std::dynamic_pointer_cast<engine::Group>(game.headless.find("creditEntry1"));
        // The names count from 1 and entryViews() from 0: creditEntry7 is the view at index 6.
        auto last = std::dynamic_pointer_cast<engine::Group>(game.headless.find("creditEntry7"));
        ASSERT_TRUE(first && last);
        EXPECT_EQ(first->childAs<engine::Text>(1)->text(), c.firstName) << c.device;
        EXPECT_EQ(last->childAs<engine::Text>(2)->text(), c.lastSub) << c.device;
    }
}

// How the page looks at every profile, in both languages: the seven entries in one column, in
// order, none over another and all on the screen, and the heading's ink where it should be.
struct CreditsPictures : ::testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(CreditsPictures, TheSevenEntriesStandApartInOneColumnOnTheScreen) {
    const auto [device, language] = GetParam();
    apptest::GameHarness game({.device = device, .deviceLanguage = language});
    game.startOnBlank();
    game.app.engine.scenes().gotoScene(K_CREDITS);
    game.advance(20);
    const std::string name = "credits-" + language + "-" + device;
    ASSERT_TRUE(game.screenshot(name));
    const auto& display = game.app.engine.display();
    auto heading = game.headless.find("creditHeading");
    // Starts at the heading's top, not its bottom, because the heading stands to the left of the
    // column and not above it. From the first entry on it holds the bottom of the entry before.
    double previousBottom = heading->contentBounds().yMin;
    // A negative value means not set yet; the first entry gives the left edge that the others must
    // share.
    double column = -1;
    for (int n = 1; n <= menus::CreditsScene::K_ENTRY_COUNT; ++n) {
        auto entry = game.headless.find("creditEntry" + std::to_string(n));
        ASSERT_NE(entry, nullptr) << n;
        const engine::Bounds box = entry->contentBounds();
        if (column < 0) column = box.xMin;
        EXPECT_DOUBLE_EQ(box.xMin, column) << name << " entry " << n;
        EXPECT_GE(box.xMin, heading->contentBounds().xMax) << name << " entry " << n;
        EXPECT_GT(box.yMin, previousBottom) << name << " entry " << n;
        EXPECT_LE(box.xMax, display.contentWidth()) << name << " entry " << n;
        EXPECT_LE(box.yMax, display.contentHeight()) << name << " entry " << n;
        previousBottom = box.yMax;
    }
    // The heading's letters are black on the background.
    auto shot = game.headless.screenshot();
    auto title = std::dynamic_pointer_cast<engine::Group>(heading)->child(1);
    const engine::Bounds titleBox = title->contentBounds();
    const unsigned background = apptest::GameHarness::rgbOf(game.app.theme.getColor(shell::ThemeManager::K_BG));
    int inked = 0;
    // Walks along one horizontal line through the middle of the title in steps of 0.5 and counts
    // the samples close to black. Letters leave gaps on such a line, so a few hits are enough.
    for (double x = titleBox.xMin; x < titleBox.xMax; x += 0.5) {
        if (engine::testpixels::near(game.pixelAt(shot.get(), {x, title->y}), 0x000000, 40)) ++inked;
    }
    EXPECT_GT(inked, 4) << name;
    // A point 2 in from the top right corner has to show the theme's background.
    EXPECT_TRUE(engine::testpixels::near(game.pixelAt(shot.get(), {display.contentWidth() - 2, 2}), background))
        << name;
}

// Each profile runs once in English and once in French.
INSTANTIATE_TEST_SUITE_P(
    Profiles, CreditsPictures,
    ::testing::Combine(apptest::pictureProfiles(), ::testing::Values<std::string>("en", "fr")), [](const auto& info) {
        // The language goes into the name because each profile occurs twice and test names must be
        // unique within a suite.
        return apptest::profileTestName({std::get<0>(info.param).c_str(), info.index}) + "_" + std::get<1>(info.param);
    });

}  // namespace
