// The App on the headless engine and the fake platform: one of each module, wired to the
// engine and to the platform it was given, and nothing shared between two Apps.
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/fakes/FakePlatform.h"
#include "game/app/App.h"
#include "shell/support/ShellWorld.h"

#include <gtest/gtest.h>

namespace {

// Builds a complete App on a headless engine and a fake platform, drives it with stepped time,
// taps and back presses, and reads the outcome from counters, the fake files, the fake audio and
// the collected log. World owns the engine, the fakes and the log lines; the App made from it only
// borrows them, so a test declares the World first and lets the App go first. Inside World the
// order of the fields matters too, since the fakes are built from the engine's queue and clock.
// Timers and animations progress as a test calls advance, so the sums of those steps decide what
// has finished at each check.
struct World {
    World() : fakes(headless.engine().mainQueue(), headless.clock()) {}

    // The App is returned as a temporary and so is constructed directly in the caller's variable,
    // with no copy or move. The fixed seed makes its random choices repeat from run to run.
    game::App makeApp() { return game::App(headless.engine(), fakes.platform(), {.logSink = lines.sink(), .randomSeed = 7}); }

    engine::harness::HeadlessApp headless{{.screenWidth = 640, .screenHeight = 1136, .resourceDir = QUORVANE_RESOURCE_DIR}};
    engine::FakePlatform fakes;
    shelltest::LogLines lines;
};

TEST(App, ItsModulesWorkOnTheFakePlatformsFiles) {
    World world;
    game::App app = world.makeApp();
    app.sound.initIfNecessary();
    EXPECT_EQ(app.config.doGetProp(shell::GameConfigHelper::K_PROPERTY_TUTORIAL), 1);
    app.theme.loadRecordedTheme();
    // Taken after the three calls above because the test writes no file itself: what is found here
    // was put there by the App's own modules.
    const auto documents = world.fakes.files.filesIn(engine::Directory::Documents);
    EXPECT_TRUE(documents.count("userdefault.txt"));
    EXPECT_EQ(documents.at("preference"), R"([1,2,"preference"])");
    EXPECT_TRUE(world.lines.saw("File does not exist: soundfile")) << "through the App's log";
}

TEST(App, RegistersTheGameFontsWithTheDisplay) {
    World world;
    game::App app = world.makeApp();
    // Nothing is called on the App first, so construction alone must have registered both fonts.
    EXPECT_TRUE(world.headless.engine().fonts().hasFont("Nexa Bold"));
    EXPECT_TRUE(world.headless.engine().fonts().hasFont("Nexa Light"));
}

TEST(App, TimersBackKeyAndAnimationsRunOnTheEngine) {
    World world;
    game::App app = world.makeApp();
    int fired = 0, backs = 0;
    // The delay equals the first advance below, so the timer must fire at exactly 100 and not only
    // after it.
    app.timers.performWithDelay(shell::SharedTimerManager::K_SCENE_HOME, 100, [&](const engine::TimerEvent&) { ++fired; });
    app.backNavigation.addKeyListener();
    app.backNavigation.detectKeyBackPress([&] { ++backs; });
    auto block = engine::Rect::create(40, 30);
    world.headless.engine().stage().sceneLayer().insert(block);
    bool fallen = false;
    app.animations.performAnimation(shell::AnimationProvider::K_UP_AND_FALLDOWN, {.displayObject = block},
                                    [&] { fallen = true; });
    world.headless.advance(100);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(world.headless.pressBack());
    EXPECT_EQ(backs, 1);
    // The animation was started before the first step, so by now it has had 100 + 1200 = 1300 to
    // finish.
    world.headless.advance(1200);
    EXPECT_TRUE(fallen);
    EXPECT_DOUBLE_EQ(block->y, 568 + 30);  // below the bottom of a 320 x 568 content area
}

TEST(App, ASecuredButtonTakesOneTapUntilItsPressAnimationEnds) {
    // A small button as the screens build it: the picture, and in front of it the enlarged hit
    // area that takes the taps; the handler plays the press feedback and unlocks when it ends.
    World world;
    game::App app = world.makeApp();
    app.theme.loadRecordedTheme();
    auto& layer = world.headless.engine().stage().sceneLayer();
    auto arrow = layer.insert(engine::Rect::create(18, 18));
    arrow->x = 30;
    arrow->y = 30;
    // The area takes its colour from the current theme and its place from the arrow, so the theme
    // must be loaded and the arrow positioned before this.
    auto area = layer.insert(shell::EventListenerUtils::getTouchableArea(
        app.theme.currentTheme()->at(shell::ThemeManager::K_BG), *arrow));
    int actions = 0;
    app.securedListeners.applySecuredListener(area, "tap", false, [&](const engine::TapEvent&) {
        app.animations.performAnimation(shell::AnimationProvider::K_BUBBLES, {.displayObject = arrow}, [&] {
            ++actions;
            // The area stays locked from the accepted tap until this call. Without it the tap
            // after the first feedback would be ignored and the count would stay at 1.
            app.securedListeners.unlockManually(area);
        });
    });
    world.headless.tapAt({30 + 14, 30});  // outside the arrow, inside its hit area
    world.headless.advance(100);
    // This tap comes 100 into the feedback, while the area is still locked. It must be dropped,
    // not queued: 500 after the first tap the count is 1, not 2.
    world.headless.tap(*area);
    world.headless.advance(400);
    EXPECT_EQ(actions, 1);
    // The feedback must hand the arrow back at its original scale, or repeated taps would leave it
    // resized.
    EXPECT_EQ(arrow->xScale, 1);
    world.headless.tap(*area);
    world.headless.advance(500);
    EXPECT_EQ(actions, 2);
    // With the accepted tap at 14 from the arrow's centre, this one at 20 pins the reach of the
    // hit area between the two.
    world.headless.tapAt({30 + 20, 30});  // beyond the hit area: nothing
    world.headless.advance(500);
    EXPECT_EQ(actions, 2);
}

TEST(App, SoundGoesToThePlatformsAudio) {
    World world;
    game::App app = world.makeApp();
    app.sound.initIfNecessary();
    app.sound.init();
    app.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    EXPECT_EQ(world.fakes.audio.channels().size(), 1u);
    EXPECT_EQ(world.fakes.files.filesIn(engine::Directory::Documents).at("soundfile"), R"(["playing"])");
}

TEST(App, TwoAppsShareNothing) {
    // Each App gets its own engine, files and log, so only global or static state could carry
    // anything from one to the other.
    World first, second;
    game::App a = first.makeApp();
    game::App b = second.makeApp();
    a.config.doSetProp(shell::GameConfigHelper::K_PROPERTY_NOTIF, 1);
    EXPECT_EQ(b.config.doGetProp(shell::GameConfigHelper::K_PROPERTY_NOTIF), 0);
    a.backNavigation.addKeyListener();
    a.backNavigation.detectKeyBackPress([] {});
    // The second App listens but has no handler. If the handler slot were shared, it would find
    // the first App's handler and claim the press below.
    b.backNavigation.addKeyListener();
    EXPECT_TRUE(first.headless.pressBack());
    EXPECT_FALSE(second.headless.pressBack());
}

TEST(App, AnAppThatGoesAwayLeavesNoListenerOnTheEngine) {
    World world;
    // The counters live outside the inner block because the handlers hold references to them, and
    // a handler left behind would still need something valid to count on.
    int backs = 0, events = 0;
    {
        game::App app = world.makeApp();
        app.backNavigation.addKeyListener();
        app.backNavigation.detectKeyBackPress([&] { ++backs; });
        app.listeners.addEventListener(shell::EventListenerModel::K_SCENE_MORE_GAME, "loadMoreGame",
                                       [&](const engine::CustomEvent&) { ++events; });
    }
    EXPECT_FALSE(world.headless.pressBack());
    // The engine outlives the App here, so a registration that the App's destructor missed would
    // show up as a count of 1.
    world.headless.engine().runtime().dispatchEvent({"loadMoreGame"});
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(events, 0);
}

}  // namespace
