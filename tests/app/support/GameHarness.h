#pragma once
// The whole game in a test, in one line:
//
//   apptest::GameHarness game;                        // 640x1136 iPhone, English, seed 7
//   apptest::GameHarness game({.device = "ipad"});    // any desktop device profile
//   game.start();                                     // the start-up sequence: splash, then home
//   game.advance(500);
//   game.headless.tap(*game.headless.find("play"));
//   EXPECT_EQ(game.currentScene(), "CategoryListScene");
//
// The headless engine on a virtual clock, every platform service as a fake (files in memory,
// seeded with the game's language files), a fresh App on them and every screen registered by
// start-up. Nothing is shared between two harnesses.
#include "app/support/RecordingScene.h"
#include "engine/PixelCheck.h"
#include "engine/desktop/DeviceProfiles.h"
#include "engine/sdl/Canvas.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/fakes/FakePlatform.h"
#include "game/app/App.h"
#include "game/app/Startup.h"
#include "game/shell/SceneNames.h"
#include "app/support/LanguageResources.h"
#include "shell/support/ShellWorld.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace apptest {

struct GameOptions {
    std::string device = "iphone-tall";  // a profile of engine::DeviceProfiles
    std::string deviceLanguage = "en";
    uint32_t seed = 7;
    // A folder holding assets/words/final, for a small fixture content; the game's own words
    // by default.
    std::optional<std::filesystem::path> contentRoot{};
};

class GameHarness {
public:
    explicit GameHarness(GameOptions options = {})
        : profile(profileNamed(options.device)),
          headless({.screenWidth = profile.pixels.width,
                    .screenHeight = profile.pixels.height,
                    .resourceDir = QUORVANE_RESOURCE_DIR}),
          fakes(headless.engine().mainQueue(), headless.clock()),
          app(headless.engine(), platformFor(fakes, profile, options.deviceLanguage),
              {.logSink = log.sink(),
               .randomSeed = options.seed,
               .settings = game::BuildSettings::load(QUORVANE_RESOURCE_DIR, [](const std::string&) {
                   return std::optional<std::string>();
               }),
               .contentRoot = options.contentRoot}) {}
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Runs the start-up sequence, as main does; the splash is then asked for, and it hands over
    // to the home screen.
    void start() { startup_.run(); }
    // The start-up, then on at once to a screen the test has registered, with the home screen
    // removed: for tests of what shows over any screen, into which nothing of home (its
    // prompts, its timers) may run.
    void startOn(const std::string& scene) {
        start();
        scenes().gotoScene(scene);
        scenes().removeScene(shell::SceneNames::K_HOME);
    }
    // The same on a blank screen that only records how it was entered.
    std::shared_ptr<RecordingScene::Log> startOnBlank() {
        auto entries = RecordingScene::stand(scenes(), RecordingScene::K_BLANK);
        startOn(RecordingScene::K_BLANK);
        return entries;
    }
    void advance(int64_t ms) { headless.advance(ms); }

    std::string currentScene() const { return scenes().getSceneName(engine::SceneSlot::current); }
    std::string previousScene() const { return scenes().getSceneName(engine::SceneSlot::previous); }
    std::string overlay() const { return scenes().getSceneName(engine::SceneSlot::overlay); }

    // Stored files of the documents directory.
    std::optional<std::string> document(const std::string& name) const {
        return fakes.files.read(engine::Directory::Documents, name);
    }
    core::Json documentJson(const std::string& name) const { return core::Json::parse(document(name).value_or("null")); }
    void writeDocument(const std::string& name, const std::string& text) {
        if (!fakes.files.write(engine::Directory::Documents, name, text)) throw std::runtime_error("cannot write " + name);
    }
    bool hasDocument(const std::string& name) const { return fakes.files.exists(engine::Directory::Documents, name); }

    // Writes the screen as <build>/screenshots/<name>.png; false when it could not.
    bool screenshot(const std::string& name) const {
        std::filesystem::create_directories(QUORVANE_SCREENSHOT_DIR);
        return headless.saveScreenshot(std::filesystem::path(QUORVANE_SCREENSHOT_DIR) / (name + ".png"));
    }

    // The colour of the pixel under a content point of a screenshot, as 0xRRGGBB.
    unsigned pixelAt(SDL_Surface* shot, engine::Point content) const {
        const auto& area = app.engine.display().area();
        const engine::Point at = engine::Letterbox::fit(area, shot->w, shot->h).toPixels(content);
        return engine::sdl::pixelRgb(shot, static_cast<int>(at.x), static_cast<int>(at.y));
    }
    // How many points of a half-unit grid over a content box are drawn in colour (within the
    // tolerance per channel): a text's or a picture's ink, seen in a screenshot.
    int pixelsNear(SDL_Surface* shot, const engine::Bounds& box, unsigned color, int tolerance = 30) const {
        int count = 0;
        for (double y = box.yMin; y < box.yMax; y += 0.5)
            for (double x = box.xMin; x < box.xMax; x += 0.5)
                if (engine::testpixels::near(pixelAt(shot, {x, y}), color, tolerance)) ++count;
        return count;
    }
    // A theme colour as 0xRRGGBB, to compare with pixels.
    static unsigned rgbOf(const engine::Color& c) {
        auto channel = [](float v) { return static_cast<unsigned>(v * 255 + 0.5f); };
        return (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
    }

    const engine::DeviceProfile profile;
    engine::harness::HeadlessApp headless;
    engine::FakePlatform fakes;
    shelltest::LogLines log;
    game::App app;

private:
    static engine::DeviceProfile profileNamed(const std::string& name) {
        auto found = engine::DeviceProfiles::find(name);
        if (!found) throw std::invalid_argument("no device profile " + name);
        return *found;
    }

    // The fakes as this device: its model, screen and language, and the game's own language
    // files among the resources.
    static engine::Platform platformFor(engine::FakePlatform& fakes, const engine::DeviceProfile& profile,
                                        const std::string& language) {
        fakes.device.model = profile.model;
        fakes.device.pixelWidth = profile.pixels.width;
        fakes.device.pixelHeight = profile.pixels.height;
        fakes.device.preferredLanguage = language;
        addLanguageResources(fakes.files);
        return fakes.platform();
    }

    // The App holds the engine by reference, so a const harness still reaches its scenes.
    engine::SceneManager& scenes() const { return app.engine.scenes(); }

    game::Startup startup_{app};
};

}  // namespace apptest
