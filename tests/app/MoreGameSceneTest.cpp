// The more-games screen: the banners' arrival, the cache's date when a picture is missing,
// captions and pictures by language, banner taps, the settings button, the game network's
// screens, the back arrow and key, the list built again when the pictures arrive, and how it
// looks at every device profile, with banners from the cache and with none.
#include "app/support/GameHarness.h"
#include "app/support/PictureProfiles.h"
#include "app/support/MoreGameCache.h"
#include "app/support/RecordingScene.h"
#include "engine/PixelCheck.h"
#include "game/menus/MoreGameScene.h"
#include "game/online/MoreGameBannerView.h"
#include "game/shell/SceneNames.h"
#include "game/shell/SceneParams.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using menus::MoreGameScene;
using shell::SceneNames::K_HOME;
using shell::SceneNames::K_MORE_GAME;
using shell::SceneNames::K_SETTING;

// A game started on a blank screen, with a cached list to show; a recorder stands in for the
// home screen it leads back to.
struct MoreGamesGame {
    // The cache is built from the game, so game must stay declared before it: members are
    // initialised in the order of their declaration.
    explicit MoreGamesGame(apptest::GameOptions options = {}, bool mirror = false)
        : game(std::move(options)), cache(game, mirror) {
        game.startOnBlank();
        // The recorder keeps the params of each entry, which lets tests count the returns home and
        // see what was passed.
        home = apptest::RecordingScene::stand(game.app.engine.scenes(), K_HOME);
        game.advance(100);
    }
    void enter() {
        game.app.engine.scenes().gotoScene(K_MORE_GAME);
        // The zero point for the banners' arrival times, which are measured from entry and not
        // from the start of the game.
        shownAt = game.headless.now();
    }
    // Null once the screen has been removed, so banner() may be called only while it exists.
    std::shared_ptr<MoreGameScene> screen() const {
        return std::dynamic_pointer_cast<MoreGameScene>(game.app.engine.scenes().getScene(K_MORE_GAME));
    }
    // Looked up in the current list at each call, so after a rebuild it gives the new banner and
    // not the old one.
    std::shared_ptr<online::MoreGameBannerView> banner(size_t i) const {
        return screen()->list()->childAs<online::MoreGameBannerView>(i);
    }
    // The name must exist: the result of find is dereferenced unchecked.
    void tap(const std::string& name) { game.headless.tap(*game.headless.find(name)); }
    const std::vector<std::string>& opened() const { return game.fakes.system.openedUrls(); }

    apptest::GameHarness game;
    apptest::MoreGameCache cache;
    std::shared_ptr<apptest::RecordingScene::Log> home;
    int64_t shownAt = 0;
};

// Inheriting the game gives each TEST_F a fresh one. The plain TESTs below build a MoreGamesGame
// per case instead, so that no case sees what an earlier one stored.
struct MoreGames : ::testing::Test, MoreGamesGame {};

TEST_F(MoreGames, ThreeBannersArriveAt55And155And255From300MsApart) {
    cache.add("a1").add("b2").add("c3").write();
    enter();
    const double h = game.app.engine.display().contentHeight();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(banner(i)->contentHeight(), 80) << i;
        EXPECT_DOUBLE_EQ(banner(i)->y, h + 80.0 * (i + 1)) << i;  // below the screen, one under the other
        EXPECT_DOUBLE_EQ(banner(i)->x, game.app.engine.display().contentCenterX()) << i;
    }
    struct Check {
        int64_t at;
        size_t banner;
        double y;
    };
    std::vector<Check> checks;
    for (size_t i = 0; i < 3; ++i) {
        // Banner i sets off 300 * (i + 1) ms after entry. It is checked 20 ms before that, still
        // at its starting place, and 440 ms after, at rest: 280 and 740 for the first, 580 and
        // 1040 for the second, 880 and 1340 for the third.
        const int64_t start = 300 * static_cast<int64_t>(i + 1);
        checks.push_back({start - 20, i, h + 80.0 * (i + 1)});
        checks.push_back({start + 440, i, 55 + 100.0 * i});
    }
    // The clock only goes forward and the arrivals overlap: the second banner's check at 580 comes
    // before the first one's at 740.
    std::sort(checks.begin(), checks.end(), [](const Check& a, const Check& b) { return a.at < b.at; });
    for (const Check& c : checks) {
        game.advance(shownAt + c.at - game.headless.now());
        EXPECT_DOUBLE_EQ(banner(c.banner)->y, c.y) << "banner " << c.banner << " at " << c.at;
    }
}

TEST_F(MoreGames, EnteringRemovesThePreviousScreenLogsAndFadesTheSettingsButtonIn) {
    cache.add("a1").write();
    // Starting the game may have logged events already, so only the growth is checked.
    const size_t events = game.fakes.analytics.events().size();
    enter();
    EXPECT_EQ(game.app.engine.scenes().getScene(apptest::RecordingScene::K_BLANK), nullptr);
    EXPECT_EQ(game.app.errorState.currentErrorScene, "moregame");
    ASSERT_EQ(game.fakes.analytics.events().size(), events + 1);
    EXPECT_EQ(game.fakes.analytics.events().back(), "Screen_MoreGame");
    auto settings = game.headless.find(MoreGameScene::K_SETTINGS_BUTTON);
    // The button is about half faded in at 240 ms and full at 520. The wide band leaves the exact
    // curve open.
    game.advance(240);
    EXPECT_GT(settings->alpha, 0.3);
    EXPECT_LT(settings->alpha, 0.7);
    game.advance(280);
    EXPECT_EQ(settings->alpha, 1);
}

TEST(MoreGameDate, AMissingPictureMovesTheCachedDateBackAWeekAtEachBuildWhileItIsMissing) {
    struct Case {
        bool secondCached;
        int64_t moved;  // how far the stored date moves back at each entry
    };
    // 604800 is 7 * 24 * 3600, a week in seconds. With every picture there, the date must not move
    // at all.
    for (const Case c : {Case{true, 0}, Case{false, 604800}}) {
        MoreGamesGame g;
        g.cache.add("a1").add("b2", {.en = c.secondCached}).write();
        const int64_t date = g.cache.date;
        g.enter();
        // With the picture missing the first entry stores date - 604800, and the second, further
        // down, date - 1209600.
        EXPECT_EQ(g.cache.storedDate(), date - c.moved) << c.secondCached;
        EXPECT_EQ(g.banner(1)->hasContent(), c.secondCached);
        // A banner without its picture stays in the list as an empty one of height 0, so the
        // indexes still match the cached entries.
        EXPECT_EQ(g.banner(1)->contentHeight(), c.secondCached ? 80 : 0);
        // Entered again: moved again while the picture is missing, not once it is there.
        auto& scenes = g.game.app.engine.scenes();
        scenes.gotoScene(K_HOME);
        // Going home leaves the screen in place; it has to be removed for the next enter to build
        // it again, and the date moves at a build.
        scenes.removeScene(K_MORE_GAME);
        g.enter();
        EXPECT_EQ(g.cache.storedDate(), date - 2 * c.moved) << c.secondCached;
        g.cache.cachePicture("en", "b2");
        scenes.gotoScene(K_HOME);
        scenes.removeScene(K_MORE_GAME);
        g.enter();
        // The picture is there now, so the date stays where the second entry left it: it is not
        // moved again, nor put back.
        EXPECT_EQ(g.cache.storedDate(), date - 2 * c.moved) << c.secondCached;
    }
}

TEST(MoreGameLanguages, CaptionsAndPicturesFollowTheContentLanguage) {
    struct Case {
        const char* language;
        const char* caption;
        const char* folder;
    };
    for (const Case c :
         {Case{"en", "Play a1", "MoreGameImage/en/a1.png"}, Case{"fr", "Jouez à a1", "MoreGameImage/fr/a1.png"}}) {
        MoreGamesGame g;
        // Set before entering, since the captions and pictures are chosen as the list is built.
        g.game.app.selection.modeSelected = c.language;
        // The second entry's picture is cached in the other language only.
        g.cache.add("a1")
            .add("b2", {.en = std::string(c.language) == "fr", .fr = std::string(c.language) == "en"})
            .write();
        g.enter();
        auto first = g.banner(0);
        ASSERT_TRUE(first->hasContent()) << c.language;
        // A filled banner holds its picture as child 1 and its caption as child 2; the picture
        // test further down relies on the same order.
        EXPECT_EQ(first->childAs<engine::Text>(2)->text(), c.caption) << c.language;
        EXPECT_TRUE(first->childAs<engine::Image>(1)->file().string().ends_with(c.folder)) << c.language;
        // A picture cached for the other language is no substitute: the banner stays empty.
        EXPECT_FALSE(g.banner(1)->hasContent()) << c.language;
    }
}

TEST_F(MoreGames, ABannerTapOpensItsStorePageOnlyWhenItIsAWebAddress) {
    struct Case {
        const char* storeUrl;
        bool opens;
    };
    const std::vector<Case> cases = {{"https://example.org/app/a1", true},
                                     {"http://example.org/app/b2", true},
                                     {"mailto:someone@example.org", false},
                                     {"javascript:alert(1)", false},
                                     {"file:///etc/passwd", false}};
    for (size_t i = 0; i < cases.size(); ++i) cache.add("g" + std::to_string(i), {.storeUrl = cases[i].storeUrl});
    cache.write();
    enter();
    // At 300 ms a step the fifth banner sets off at 1500 and rests by 1940, so all five can be
    // tapped where they stand.
    game.advance(2000);
    for (size_t i = 0; i < cases.size(); ++i) {
        const size_t before = opened().size(), sounds = game.fakes.audio.calls().size();
        game.headless.tap(*banner(i));
        game.headless.tap(*banner(i));  // while it bubbles: ignored
        EXPECT_GT(game.fakes.audio.calls().size(), sounds) << cases[i].storeUrl;
        // Two taps were made, so a growth of one shows that the second was ignored. For the other
        // addresses nothing opens, though the tap still sounds.
        ASSERT_EQ(opened().size(), before + (cases[i].opens ? 1 : 0)) << cases[i].storeUrl;
        if (cases[i].opens) {
            EXPECT_EQ(opened().back(), cases[i].storeUrl);
        } else {
            // A refused address has to show up in the log.
            EXPECT_TRUE(game.log.sawContaining(cases[i].storeUrl)) << cases[i].storeUrl;
        }
        // Lets the bubble end before the next banner's turn.
        game.advance(1000);
    }
    EXPECT_TRUE(game.fakes.system.refusedUrls().empty());  // nothing else was even handed over
    // Unlocked once its bubble ended: the next tap opens again.
    game.headless.tap(*banner(0));
    EXPECT_EQ(opened().back(), cases[0].storeUrl);
    // Once in the loop and once just now; the double tap in the loop added no other.
    EXPECT_EQ(std::count(opened().begin(), opened().end(), cases[0].storeUrl), 2);
}

TEST_F(MoreGames, TheSettingsButtonLeadsToTheSettings500MsAfterTheTap) {
    cache.add("a1").write();
    auto settings = apptest::RecordingScene::stand(game.app.engine.scenes(), K_SETTING);
    enter();
    // The settings button has finished fading in by now.
    game.advance(600);
    tap(MoreGameScene::K_SETTINGS_BUTTON);
    // 480 + 20 = 500 ms: the screen is unchanged at the first stop and replaced at the second.
    game.advance(480);
    EXPECT_EQ(game.currentScene(), K_MORE_GAME);
    game.advance(20);
    EXPECT_EQ(game.currentScene(), K_SETTING);
    EXPECT_EQ(settings->entries.size(), 1u);
}

TEST_F(MoreGames, TheBackArrowAndTheBackKeyLeadHome1000MsLater) {
    cache.add("a1").write();
    for (const bool byKey : {true, false}) {
        // Each pass counts its own entries, so the return home of the first pass must not be left
        // in the log.
        home->entries.clear();
        enter();
        if (byKey) {
            EXPECT_TRUE(game.headless.pressBack());  // at once, before anything has arrived
        } else {
            tap("backButton");
        }
        game.advance(980);
        EXPECT_EQ(game.currentScene(), K_MORE_GAME) << byKey;
        game.advance(20);
        EXPECT_EQ(game.currentScene(), K_HOME) << byKey;
        ASSERT_EQ(home->entries.size(), 1u) << byKey;
        // The pointer form of any_cast gives null for another type instead of throwing, so wrong
        // params fail the assertion below.
        const auto* params = std::any_cast<shell::HomeSceneParams>(&home->entries[0]);
        ASSERT_NE(params, nullptr);
        EXPECT_EQ(params->sceneName, K_MORE_GAME);
        // Without this the second pass would go back to the old screen instead of a newly built
        // one.
        game.app.engine.scenes().removeScene(K_MORE_GAME);
    }
}

TEST_F(MoreGames, EachPressOfTheBackKeyLeadsHomeASecondLater) {
    cache.add("a1").write();
    enter();
    home->entries.clear();
    game.headless.pressBack();
    game.advance(300);
    game.headless.pressBack();
    // The presses are at 0 and 300, so they come due at 1000 and 1300. The clock now stands at
    // 1000, where the first has led home and the second is still pending.
    game.advance(700);
    ASSERT_EQ(game.currentScene(), K_HOME);
    // Back on the more-games screen before the second press has come due: it leads home too.
    game.app.engine.scenes().gotoScene(K_MORE_GAME);
    // This reaches 1300. The screen was never removed, so the second press still counts and home
    // is entered a second time.
    game.advance(300);
    EXPECT_EQ(game.currentScene(), K_HOME);
    EXPECT_EQ(home->entries.size(), 2u);
}

TEST(MoreGameNetwork, TheIconsOpenTheNetworksScreensSigningInFirstWhenNeeded) {
    struct Case {
        const char* icon;
        bool signedIn;
        bool signInWorks;
        bool opens;
    };
    // When the player is signed in already, signInWorks plays no part, as no sign-in is asked for.
    for (const Case c : {Case{MoreGameScene::K_ACHIEVEMENTS, true, false, true},
                         Case{MoreGameScene::K_ACHIEVEMENTS, false, true, true},
                         Case{MoreGameScene::K_ACHIEVEMENTS, false, false, false},
                         Case{MoreGameScene::K_LEADERBOARDS, true, false, true},
                         Case{MoreGameScene::K_LEADERBOARDS, false, true, true},
                         Case{MoreGameScene::K_LEADERBOARDS, false, false, false}}) {
        MoreGamesGame g;
        g.cache.add("a1").write();
        g.game.app.gameCenter.isLogged = c.signedIn;
        g.game.fakes.gameNetwork.setSignInAnswer({c.signInWorks, c.signInWorks ? "" : "no network"});
        g.enter();
        g.game.advance(100);
        const std::string name = std::string(c.icon) + (c.signedIn      ? " signed in"
                                                        : c.signInWorks ? " signs in"
                                                                        : " refused");
        // Taken after entering, so sign-ins made before the tap don't count.
        const int signIns = g.game.fakes.gameNetwork.signIns();
        g.tap(c.icon);
        g.game.advance(100);
        EXPECT_EQ(g.game.fakes.gameNetwork.signIns() - signIns, c.signedIn ? 0 : 1) << name;
        const bool achievements = std::string(c.icon) == MoreGameScene::K_ACHIEVEMENTS;
        EXPECT_EQ(g.game.fakes.gameNetwork.achievementScreens(), achievements && c.opens ? 1 : 0) << name;
        const auto& boards = g.game.fakes.gameNetwork.leaderboardScreens();
        EXPECT_EQ(boards.size(), !achievements && c.opens ? 1u : 0u) << name;
        if (!boards.empty()) {
            // The leaderboards open on the week's scores.
            EXPECT_EQ(boards[0], engine::LeaderboardScope::Week);
        }
        // A sign-in that works is remembered in isLogged, which is why the second tap below needs
        // no other.
        EXPECT_EQ(g.game.app.gameCenter.isLogged, c.signedIn || c.signInWorks) << name;
        if (!c.opens) {
            EXPECT_TRUE(g.game.log.sawContaining("no network")) << name;
        }
        // After its 300 ms bubble the icon takes the next tap: a refused sign-in can be retried.
        g.game.advance(300);
        g.tap(c.icon);
        g.game.advance(100);
        // Totals over both taps: 0 when signed in from the start, 1 when the first tap signed in,
        // 2 when both attempts were refused.
        EXPECT_EQ(g.game.fakes.gameNetwork.signIns() - signIns, c.signedIn ? 0 : c.signInWorks ? 1 : 2) << name;
    }
}

TEST_F(MoreGames, WhenThePicturesArriveAnEmptyFirstBannerIsBuiltAgainInPlaceOfTheOldList) {
    // Only the first entry lacks its picture: it is the first banner being empty that makes the
    // list be built again.
    cache.add("a1", {.en = false}).add("b2").write();
    enter();
    game.advance(1000);
    // Holding the old list lets the test compare it with the new one and ask whether it was
    // destroyed.
    auto old = screen()->list();
    ASSERT_FALSE(banner(0)->hasContent());
    cache.cachePicture("en", "a1");
    game.app.listeners.dispatchEvent(shell::ListenerContext::K_SCENE_MORE_GAME, {"loadMoreGame"});
    // The new banners arrive on a timetable of their own, counted from the rebuild and not from
    // entry.
    const int64_t at = game.headless.now();
    ASSERT_NE(screen()->list(), old);
    EXPECT_TRUE(old->isDestroyed());
    EXPECT_TRUE(banner(0)->hasContent());
    // Two and not four: no banner of the old list is left on the stage.
    EXPECT_EQ(game.headless.findAll(MoreGameScene::K_BANNER).size(), 2u);
    // 740 and then 1040 ms after the rebuild, the same resting times as after an entry.
    game.advance(at + 740 - game.headless.now());
    EXPECT_DOUBLE_EQ(banner(0)->y, 55);
    game.advance(300);
    EXPECT_DOUBLE_EQ(banner(1)->y, 155);
    // The new banners take taps; the screen listened once.
    game.headless.tap(*banner(0));
    EXPECT_EQ(opened().size(), 1u);
    // The listener goes once it has done its work, so a second event would not build the list
    // again.
    EXPECT_EQ(game.app.listeners.listenerCount(shell::ListenerContext::K_SCENE_MORE_GAME), 0u);
}

TEST_F(MoreGames, WhenThePicturesArriveAListWithContentStays) {
    cache.add("a1").write();
    enter();
    auto old = screen()->list();
    game.app.listeners.dispatchEvent(shell::ListenerContext::K_SCENE_MORE_GAME, {"loadMoreGame"});
    // The first banner has content, so the event leaves the list alone; a rebuild would make the
    // banners arrive all over again.
    EXPECT_EQ(screen()->list(), old);
    EXPECT_EQ(game.headless.findAll(MoreGameScene::K_BANNER).size(), 1u);
}

TEST_F(MoreGames, ItsRemovalRemovesItsListenersAndNothingCallsInAfterwards) {
    cache.add("a1", {.en = false}).write();
    enter();
    // Starts the 1000 ms timer, which is still pending when the screen is removed below.
    game.headless.pressBack();
    EXPECT_EQ(game.app.listeners.listenerCount(shell::ListenerContext::K_SCENE_MORE_GAME), 1u);
    game.app.engine.scenes().gotoScene(K_HOME);
    game.app.engine.scenes().removeScene(K_MORE_GAME);
    EXPECT_EQ(game.app.listeners.listenerCount(shell::ListenerContext::K_SCENE_MORE_GAME), 0u);
    // Going home has just been logged; emptied here, the log can show only what a late timer adds.
    home->entries.clear();
    // Twice the back delay, so a timer that outlived the screen would have fired.
    game.advance(2000);
    EXPECT_TRUE(home->entries.empty());  // the pending back timer did nothing
    // Its back-key handler stays set (nothing clears it) but does nothing.
    game.headless.pressBack();
    game.advance(2000);
    EXPECT_TRUE(home->entries.empty());
}

// How the screen looks at every profile, with three banners from the cache and with none:
// every picture where it should be and inside the screen.
struct MoreGamePictures : ::testing::TestWithParam<std::tuple<std::string, bool>> {};

TEST_P(MoreGamePictures, BannersButtonsAndIconsAreDrawnInsideTheScreen) {
    const auto [device, withBanners] = GetParam();
    MoreGamesGame g({.device = device}, true);
    const std::vector<unsigned> colors = {0xEE5D5D, 0x6DBE4B, 0x4C8BE0};
    if (withBanners) {
        // Each picture gets a colour of its own, so the pixel check also tells whether the banners
        // are in the right order.
        for (size_t i = 0; i < colors.size(); ++i) g.cache.add("p" + std::to_string(i), {.color = colors[i]});
    }
    g.cache.write();
    g.enter();
    // The third banner rests by 1340 ms, so nothing is moving when the picture is taken.
    g.game.advance(1500);
    const std::string name = std::string("moregames-") + (withBanners ? "banners-" : "none-") + device;
    ASSERT_TRUE(g.game.screenshot(name));
    auto shot = g.game.headless.screenshot();
    const auto& d = g.game.app.engine.display();
    // With no banners the loop below does nothing, and the buttons and icons are still checked.
    ASSERT_EQ(g.screen()->list()->numChildren(), withBanners ? colors.size() : 0u);
    for (size_t i = 0; i < g.screen()->list()->numChildren(); ++i) {
        auto b = g.banner(i);
        const engine::Bounds box = b->contentBounds();
        EXPECT_GE(box.xMin, 0) << name;
        EXPECT_LE(box.xMax, d.contentWidth()) << name;
        EXPECT_LE(box.yMax, 0.91 * d.contentHeight()) << name;
        // The pixel at the banner's middle must be its picture's colour, within a tolerance of 6.
        EXPECT_TRUE(engine::testpixels::near(g.game.pixelAt(shot.get(), {b->x, b->y}), colors[i], 6))
            << name << " " << i;
        // More than 10 pixels near the text colour within the caption's bounds show that it was
        // drawn and not merely placed.
        EXPECT_GT(g.game.pixelsNear(shot.get(), b->child(2)->contentBounds(),
                                    apptest::GameHarness::rgbOf(
                                        g.game.app.theme.getColor(shell::ThemeManager::K_GAME_PLAYGROUN_BLACK)),
                                    40),
                  10)
            << name << " caption " << i;
    }
    // The icons stand in front of their touch areas, which may reach past the edge unseen.
    const auto iconOf = [&](const char* area) {
        auto found = g.game.headless.find(area);
        // The icon is the child right after its touch area in the same parent, so the two must
        // stay next to each other in that order.
        return found->parent()->child(found->parent()->indexOf(*found) + 1);
    };
    for (const auto& part : {g.game.headless.find(MoreGameScene::K_SETTINGS_BUTTON),
                             iconOf(MoreGameScene::K_ACHIEVEMENTS), iconOf(MoreGameScene::K_LEADERBOARDS)}) {
        const engine::Bounds box = part->contentBounds();
        EXPECT_GE(box.xMin, 0) << name;
        EXPECT_LE(box.xMax, d.contentWidth()) << name;
        EXPECT_LE(box.yMax, d.contentHeight()) << name;
    }
    auto settings = std::dynamic_pointer_cast<engine::Group>(g.game.headless.find(MoreGameScene::K_SETTINGS_BUTTON));
    EXPECT_LE(settings->contentBounds().yMax, d.contentHeight()) << name;
    // Sampled 38 to the left of the button's position, where its white must show.
    EXPECT_TRUE(engine::testpixels::near(
        g.game.pixelAt(shot.get(), {settings->x - 38, settings->y}),
        apptest::GameHarness::rgbOf(g.game.app.theme.getColor(shell::ThemeManager::K_GAME_PLAYGROUN_WHITE))))
        << name;
    const unsigned tint = apptest::GameHarness::rgbOf(g.game.app.theme.getColor(shell::ThemeManager::K_BG_ACHIEVEMENT));
    for (const char* icon : {MoreGameScene::K_ACHIEVEMENTS, MoreGameScene::K_LEADERBOARDS}) {
        // Being inside the screen is not enough: the icon must also have left more than 20 pixels
        // in its tint.
        EXPECT_GT(g.game.pixelsNear(shot.get(), iconOf(icon)->contentBounds(), tint), 20) << name << " " << icon;
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, MoreGamePictures, ::testing::Combine(apptest::pictureProfiles(), ::testing::Bool()),
                         [](const auto& info) {
                             // Each profile runs twice, and test names must be unique within a
                             // suite, so the suffix tells the two runs apart.
                             return apptest::profileTestName({std::get<0>(info.param).c_str(), info.index}) +
                                    (std::get<1>(info.param) ? "_banners" : "_none");
                         });

}  // namespace
