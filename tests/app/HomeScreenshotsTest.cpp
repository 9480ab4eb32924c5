// What the home screen looks like at every device profile: without and with the banner (its
// picture from the cross-promotion cache), in English and in French, under each pop-up kind and
// under the language list. Each picture is written to <build>/screenshots to be looked at; a
// few pixels and boxes are checked so that a layout that falls apart fails.
#include "app/support/HomeWorld.h"
#include "app/support/PictureProfiles.h"
#include "engine/PixelCheck.h"
#include "game/menus/PopUpMenu.h"

#include <gtest/gtest.h>


namespace {

using apptest::GameHarness;
using apptest::HomeWorld;
using menus::PopUpMenu;
using shell::ThemeManager;

struct HomePictures : ::testing::TestWithParam<const char*> {
    // A fresh game on this profile, in place of the one before.
    void fresh() { world_ = std::make_unique<HomeWorld>(apptest::GameOptions{.device = GetParam()}); }
    HomeWorld& world() const { return *world_; }

    // The game at rest on home: title in, "+" risen, the hand shown, before any prompt.
    void startAtRest(const std::string& language = "en") {
        world().game.writeDocument("noti_confirm", "1");
        world().game.writeDocument("languageFile", "\"" + language + "\"");
        world().start();
        world().game.advance(2320);
    }
    std::string shotName(const std::string& what) const { return "home-" + what + "-" + GetParam(); }
    engine::Bounds bounds(const std::string& name) const { return world().find(name)->contentBounds(); }
    unsigned pixel(SDL_Surface* shot, engine::Point at) const { return world().game.pixelAt(shot, at); }
    unsigned color(int key) const { return GameHarness::rgbOf(world().game.app.theme.getColor(key)); }
    double width() const { return world().game.app.engine.display().contentWidth(); }
    double height() const { return world().game.app.engine.display().contentHeight(); }

    // Every element inside the screen, and the ones of the column clear of each other. (The
    // "+" is left out: its text's line box is much taller than the sign, which stands inside.)
    void expectTidyColumn(bool withBanner) {
        std::vector<std::string> column = {"titleTile1", "targetDot", "playBlock", "helpText", "languageArrow"};
        if (withBanner) column.push_back("homeBanner");
        for (const char* name : {"titleTile1", "titleTile4", "targetDot", "playBlock", "helpText", "languageLabel",
                                 "languageArrow", "tipHand"}) {
            const engine::Bounds b = bounds(name);
            EXPECT_GE(b.xMin, 0) << name;
            EXPECT_LE(b.xMax, width()) << name;
            EXPECT_GE(b.yMin, 0) << name;
            EXPECT_LE(b.yMax, height()) << name;
        }
        // The label's letters stand in the top of its box, on one line.
        auto label = world().findAs<engine::Text>("languageLabel");
        EXPECT_EQ(label->layout().lines.size(), 1u) << label->text();
        engine::Bounds letters = label->contentBounds();
        letters.yMax = letters.yMin + label->layout().height;
        column.push_back("label");
        std::vector<engine::Bounds> boxes;
        for (const auto& name : column) boxes.push_back(name == "label" ? letters : bounds(name));
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const bool apart = boxes[i].yMax <= boxes[j].yMin + 1e-9 || boxes[j].yMax <= boxes[i].yMin + 1e-9 ||
                                   boxes[i].xMax <= boxes[j].xMin || boxes[j].xMax <= boxes[i].xMin;
                EXPECT_TRUE(apart) << column[i] << " and " << column[j];
            }
        }
    }
    // The play block's body, a title tile's body and the background beside the title.
    void expectHomePixels(SDL_Surface* shot) {
        const engine::Bounds block = bounds("playBlock");
        EXPECT_TRUE(engine::testpixels::near(pixel(shot, {block.xMin + 3, (block.yMin + block.yMax) / 2}),
                                             color(ThemeManager::K_GAME_PLAYGROUND_GRASS)));
        auto tile = world().findAs<menus::LetterBlockView>("titleTile1");
        const engine::Bounds t = tile->contentBounds();
        EXPECT_TRUE(engine::testpixels::near(pixel(shot, {t.xMin + 2, (t.yMin + t.yMax) / 2}),
                                             GameHarness::rgbOf(tile->body()->fill)));
        EXPECT_TRUE(engine::testpixels::near(pixel(shot, {4, t.yMin}), color(ThemeManager::K_BG)));
    }

    std::unique_ptr<HomeWorld> world_ = std::make_unique<HomeWorld>(apptest::GameOptions{.device = GetParam()});
};

TEST_P(HomePictures, WithoutTheBannerInBothLanguages) {
    for (const std::string language : {"en", "fr"}) {
        fresh();
        startAtRest(language);
        ASSERT_TRUE(world().game.screenshot(shotName(language)));
        auto shot = world().game.headless.screenshot();
        expectHomePixels(shot.get());
        expectTidyColumn(false);
        EXPECT_EQ(world().findAs<engine::Text>("languageLabel")->text(), language == "fr" ? "Français" : "English");
    }
}

TEST_P(HomePictures, WithTheBannerFromTheCache) {
    const auto cache = std::filesystem::path(QUORVANE_SCREENSHOT_DIR) / ".." / "test-caches" / GetParam();
    std::filesystem::remove_all(cache);
    world().game.fakes.files.mirrorOnDisk(engine::Directory::Caches, cache);
    world().cacheBanners({{"alpha", true}});
    startAtRest();
    ASSERT_TRUE(world().game.screenshot(shotName("banner")));
    auto shot = world().game.headless.screenshot();
    expectHomePixels(shot.get());
    expectTidyColumn(true);
    // The cached picture, in its frame, under its caption.
    const engine::Bounds banner = bounds("homeBanner");
    EXPECT_TRUE(engine::testpixels::near(pixel(shot.get(), {(banner.xMin + banner.xMax) / 2, world().find("homeBanner")->y}),
                                         HomeWorld::K_BANNER_COLOR));
}

TEST_P(HomePictures, UnderEachPopUpKind) {
    startAtRest();
    struct Case {
        int kind;
        const char* name;
        const char* button;
        const char* title;
        const char* text;
    };
    for (const Case c : {Case{PopUpMenu::K_CONFIRM, "confirm", "buttonOk", "message.confirm", "message.exit"},
                         Case{PopUpMenu::K_INFORMATION, "information", "buttonOk", "message.alert", "message.hint"},
                         Case{PopUpMenu::K_YESNO, "yesno", "buttonYes", "message.confirm", "message.confirm.Notification"},
                         Case{PopUpMenu::K_WARNING_REMOVE_DISPLAY, "remove", "buttonOk", "", ""}}) {
        auto text = [&](const char* key) {
            return *key ? world().game.app.localization.getTextWithLanguage(key, "en") : std::string();
        };
        world().game.app.popUps.showPopUp(c.kind, text(c.title), text(c.text));
        world().game.advance(1000);
        ASSERT_TRUE(world().game.screenshot(shotName(std::string("popup-") + c.name))) << c.name;
        auto shot = world().game.headless.screenshot();
        auto button = std::dynamic_pointer_cast<engine::Group>(world().find(c.button));
        ASSERT_NE(button, nullptr) << c.name;
        const engine::Bounds b = button->contentBounds();
        EXPECT_GE(b.xMin, 0) << c.name;
        EXPECT_LE(b.yMax, height()) << c.name;
        auto bar = std::dynamic_pointer_cast<engine::Rect>(button->child(0));
        EXPECT_TRUE(engine::testpixels::near(pixel(shot.get(), {b.xMin + 3, (b.yMin + b.yMax) / 2}),
                                             GameHarness::rgbOf(bar->fill)))
            << c.name;
        world().game.app.engine.scenes().hideOverlay();
    }
}

TEST_P(HomePictures, UnderTheLanguageList) {
    for (const std::string language : {"en", "fr"}) {
        fresh();
        startAtRest(language);
        world().tap("languageLabel");
        world().game.advance(900);
        ASSERT_TRUE(world().game.screenshot(shotName("language-" + language)));
        auto shot = world().game.headless.screenshot();
        // The backdrop leaves the home screen faint: over a title tile, nearly the background.
        auto tile = world().findAs<menus::LetterBlockView>("titleTile1");
        const engine::Bounds t = tile->contentBounds();
        const engine::Color bg = world().game.app.theme.getColor(ThemeManager::K_BG), body = tile->body()->fill;
        const engine::Color faint{0.95f * bg.r + 0.05f * body.r, 0.95f * bg.g + 0.05f * body.g,
                                  0.95f * bg.b + 0.05f * body.b, 1};
        EXPECT_TRUE(engine::testpixels::near(pixel(shot.get(), {t.xMin + 2, (t.yMin + t.yMax) / 2}),
                                             GameHarness::rgbOf(faint), 4));
        // Both entries inside the list's box, one line each.
        const engine::Bounds box = bounds("languageBox");
        for (const char* entry : {"language.fr", "language.en"}) {
            const engine::Bounds e = bounds(entry);
            EXPECT_GE(e.yMin, box.yMin) << entry;
            EXPECT_LE(e.yMax, box.yMax + 1e-9) << entry;
            EXPECT_EQ(world().findAs<engine::Text>(entry)->layout().lines.size(), 1u) << entry;
        }
        EXPECT_GE(box.yMin, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, HomePictures, apptest::pictureProfiles(), apptest::profileTestName);

}  // namespace
