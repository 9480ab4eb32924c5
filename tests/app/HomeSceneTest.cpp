// The home screen in the whole game on the virtual clock: its entry from the splash and from
// the other screens, the title, the play block, the language controls, the help text, the "+"
// button and the banner, the once-only prompts, the tip hand, the starting points, the back
// key and the record of unhandled errors.
#include "app/support/HomeWorld.h"
#include "game/menus/HomeScene.h"
#include "game/menus/LanguageScene.h"
#include "game/menus/PopUpMenu.h"
#include "game/shell/FontUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using apptest::HomeWorld;
using shell::SceneNames::K_CATEGORY_LIST;
using shell::SceneNames::K_HOME;
using shell::SceneNames::K_LANGUAGE;
using shell::SceneNames::K_MORE_GAME;
using shell::SceneNames::K_POP_UP;
using shell::SceneNames::K_SETTING;

// Plays the home screen in a headless game: a test starts a HomeWorld, moves its clock, taps
// elements found by name, and then reads the display objects, the stored documents, the fakes'
// counters or the entries logged for the other screens. The fixture holds one world for tests of a
// single launch, while most tests with a table build a new world for each case, so that nothing
// stored or shown carries over. Documents written before start() shape the launch, later ones what
// the next step finds. The clock moves only in the steps given, so many checks come in pairs, one
// just before an event and one just after.
struct Home : ::testing::Test {
    HomeWorld home;
    // Refers to a member of the world above, so home has to stay declared first.
    apptest::GameHarness& game = home.game;

    std::shared_ptr<menus::HomeScene> screen() const {
        return std::dynamic_pointer_cast<menus::HomeScene>(game.app.engine.scenes().getScene(K_HOME));
    }
    double c() const { return game.app.engine.display().contentCenterY(); }
    double height() const { return game.app.engine.display().contentHeight(); }
    double centreX() const { return game.app.engine.display().contentCenterX(); }
    // Runs to just past the title, before the prompts.
    void toRest() { game.advance(2400); }
    // The number of audio calls so far; tests compare two readings, as the total depends on what
    // ran before.
    size_t sounds() const { return game.fakes.audio.calls().size(); }
    std::string text(const char* name) const { return home.findAs<engine::Text>(name)->text(); }
};

TEST_F(Home, FromTheSplashItWaits1000MsWithTheIndicatorAndDoesNotSlide) {
    home.start();
    EXPECT_EQ(game.app.engine.scenes().getScene(shell::SceneNames::K_SPLASH), nullptr);
    // The group stands at 0 from the first moment, where an entry from another screen starts it at
    // -550.
    EXPECT_EQ(home.find("home")->x, 0);
    EXPECT_TRUE(game.fakes.system.isActivityIndicatorOn());
    // Tile 3 marks the start of the title: it is still invisible at 1000 ms and shows one frame
    // later, when the indicator has gone as well.
    game.advance(1000);
    EXPECT_EQ(home.find("titleTile3")->alpha, 0);
    game.advance(20);
    EXPECT_FALSE(game.fakes.system.isActivityIndicatorOn());
    EXPECT_EQ(home.find("titleTile3")->alpha, 1);
    EXPECT_EQ(game.app.errorState.currentErrorScene, "home");
}

TEST_F(Home, FromTheOtherScreensItSlidesInAndTheTitleStartsAfter500Ms) {
    struct Case {
        const char* from;
        shell::HomeSceneParams params;
    };
    home.start();
    game.advance(100);
    // The three returns follow each other in one game, so each also checks the screen after an
    // earlier visit. The category list names its origin in "from", the other two in "sceneName".
    for (const Case& c : {Case{K_CATEGORY_LIST, {.from = "GameScene"}}, Case{K_MORE_GAME, {.sceneName = K_MORE_GAME}},
                          Case{K_SETTING, {.sceneName = K_SETTING}}}) {
        home.comeBackFrom(c.from, c.params);
        EXPECT_EQ(game.app.engine.scenes().getScene(c.from), nullptr) << c.from;
        auto group = home.find("home");
        EXPECT_EQ(group->x, -550) << c.from;
        EXPECT_FALSE(game.fakes.system.isActivityIndicatorOn()) << c.from;
        // The slide ends at 500 ms with the title still invisible; the hops begin on the next
        // frame.
        game.advance(500);
        EXPECT_EQ(group->x, 0) << c.from;
        EXPECT_EQ(home.find("titleTile3")->alpha, 0) << c.from;
        game.advance(20);
        EXPECT_EQ(home.find("titleTile3")->alpha, 1) << c.from;
        // Time for the hops to end, yet short of the 3160 ms after which a prompt would stand over
        // the next case.
        game.advance(2000);
    }
}

TEST_F(Home, TheTitleRestsOnItsLineAndThePromptsCome3160MsAfterTheHopsBegin) {
    home.start();
    // The row as built: centred, neighbours 2 apart, on the line, the tiles invisible.
    const double line = c() / 5 + 40;
    std::vector<std::shared_ptr<engine::DisplayObject>> row;
    for (const char* name : {"titleTile1", "titleTile2", "titleDash", "titleTile3", "titleTile4"}) row.push_back(home.find(name));
    for (size_t i = 1; i < row.size(); ++i) {
        EXPECT_NEAR(row[i]->contentBounds().xMin - row[i - 1]->contentBounds().xMax, 2, 1e-9) << i;
    }
    EXPECT_NEAR((row.front()->contentBounds().xMin + row.back()->contentBounds().xMax) / 2, centreX(), 1e-9);
    // The places are noted before the hops move the tiles, to be compared with where they come to
    // rest.
    std::vector<double> rest;
    for (const auto& element : row) {
        EXPECT_EQ(element->y, line);
        rest.push_back(element->x);
    }
    EXPECT_EQ(row[2]->alpha, 1);  // the dash shows from the start
    // The hops begin 1000 ms after the show; the question comes 3160 ms after that.
    game.advance(1000 + 3140);
    EXPECT_FALSE(home.popUpShows());
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i]->x, rest[i]) << i;
        EXPECT_EQ(row[i]->y, line) << i;
        EXPECT_EQ(row[i]->xScale, 1) << i;
        EXPECT_EQ(row[i]->yScale, 1) << i;
        EXPECT_EQ(row[i]->alpha, 1) << i;
    }
    // One frame completes the 4160 ms: 1000 of waiting and 3160 from the first hop to the prompts.
    game.advance(20);
    EXPECT_TRUE(home.popUpShows());
    EXPECT_NE(home.find("buttonYes"), nullptr);
}

TEST_F(Home, ThePlayBlockFollowsTheTouchAndFliesOntoTheDotFromWhereverItIsReleased) {
    struct Case {
        const char* name;
        engine::Point moveBy;  // {0, 0}: a plain tap
    };
    for (const Case c : {Case{"tap", {0, 0}}, Case{"drag", {-60, 90}}}) {
        HomeWorld world;
        world.start();
        // Still inside the 1000 ms before the title starts, so the block has to work without
        // waiting for it.
        world.game.advance(600);
        auto block = world.find("playBlock");
        auto dot = world.find("targetDot");
        const engine::Point from = world.centreOf("playBlock");
        const double x = block->x, y = block->y;
        world.game.headless.touch(engine::TouchPhase::began, from);
        if (c.moveBy.x != 0 || c.moveBy.y != 0) {
            // The drag goes in two moves, and the block must end up shifted by the whole distance
            // from where it was grabbed. It must not jump to centre itself under the finger.
            world.game.headless.touch(engine::TouchPhase::moved, {from.x + c.moveBy.x / 2, from.y + c.moveBy.y / 2});
            world.game.headless.touch(engine::TouchPhase::moved, {from.x + c.moveBy.x, from.y + c.moveBy.y});
        }
        EXPECT_DOUBLE_EQ(block->x, x + c.moveBy.x) << c.name;
        EXPECT_DOUBLE_EQ(block->y, y + c.moveBy.y) << c.name;
        world.game.headless.touch(engine::TouchPhase::ended, {from.x + c.moveBy.x, from.y + c.moveBy.y});
        // In flight the screen takes no other touch: the "+" button does nothing.
        world.tap("plusText");
        // The flight takes about 500 ms: at 480 the list has not been entered, at 520 the block
        // lies on the dot and the list has been entered once.
        world.game.advance(480);
        EXPECT_TRUE(world.categoryList->entries.empty()) << c.name;
        world.game.advance(40);
        EXPECT_EQ(block->x, dot->x) << c.name;
        EXPECT_EQ(block->y, dot->y) << c.name;
        EXPECT_EQ(world.categoryList->entries.size(), 1u) << c.name;
        EXPECT_EQ(world.game.currentScene(), K_CATEGORY_LIST) << c.name;
        // The touch is released at the end of the flight, or the next screen would get no taps.
        EXPECT_EQ(world.game.app.engine.stage().focus(), nullptr) << c.name;
        world.game.advance(1000);
        // The "+" button normally acts about 300 ms after its tap, so a full second without an
        // entry shows the tap was dropped and not just delayed.
        EXPECT_TRUE(world.settings->entries.empty() && world.moreGames->entries.empty()) << c.name;
    }
}

TEST_F(Home, AQuickPlayBeforeTheTitleLeavesNoIndicatorBehind) {
    home.start();
    game.advance(200);
    home.tap("playBlock");
    game.advance(600);
    // At 800 ms the screen goes, before the step at 1000 ms that turns the indicator off in a
    // normal entry. Leaving early must turn it off too.
    game.app.engine.scenes().removeScene(K_HOME);  // as the category list does
    game.advance(1000);
    EXPECT_FALSE(game.fakes.system.isActivityIndicatorOn());
}

// ---- The starting points ----

struct StartingPoints : Home {
    core::Json state(const char* language) const {
        return game.documentJson(std::string("NewGameState/") + language + "/newGameState1_0_8");
    }
    // The 600 ms cover the flight of the block and the change to the category list.
    void play() {
        home.tap("playBlock");
        game.advance(600);
    }
};

TEST_F(StartingPoints, OnlineBothLanguagesTakeTheBackendsPointsOnce) {
    home.online(true);
    home.start();
    // The points are in "Values" of the first record. They arrive after the start and before the
    // play, while the flag in creditsState is still false.
    game.writeDocument("NewGameState/initialCredits", R"([{"Values": 500, "chances": 20}])");
    ASSERT_EQ(game.documentJson("NewGameState/creditsState")["isAlreadyInitCredits"], false);
    game.advance(600);
    play();
    // One play fills the files of both languages, not just that of the language being played.
    for (const char* language : {"en", "fr"}) EXPECT_EQ(state(language)["currentTotalCredits"], 500) << language;
    EXPECT_EQ(game.documentJson("NewGameState/creditsState")["isAlreadyInitCredits"], true);

    // Later plays leave the player's points alone.
    core::Json english = state("en");
    // Only this field changes. A value other than 500 is needed, as otherwise a second application
    // of the starting points would go unseen.
    english["currentTotalCredits"] = 321;
    game.writeDocument("NewGameState/en/newGameState1_0_8", english.dump());
    home.comeBackFrom(K_CATEGORY_LIST, {.from = "GameScene"});
    game.advance(600);
    play();
    EXPECT_EQ(state("en")["currentTotalCredits"], 321);
    EXPECT_EQ(state("fr")["currentTotalCredits"], 500);
}

TEST_F(StartingPoints, OfflineThePointsStayAsTheyAreForGood) {
    home.online(false);
    home.start();
    game.writeDocument("NewGameState/initialCredits", R"([{"Values": 500, "chances": 20}])");
    game.advance(600);
    play();
    // Both files keep their 200 points although 500 are waiting in the document.
    for (const char* language : {"en", "fr"}) EXPECT_EQ(state(language)["currentTotalCredits"], 200) << language;
    // The flag is set although nothing was applied, and with it set later plays do not apply the
    // points either.
    EXPECT_EQ(game.documentJson("NewGameState/creditsState")["isAlreadyInitCredits"], true);
}

TEST_F(StartingPoints, ALateAnswerIsAppliedAfterThePlayerHasLeft) {
    // The second argument delays the online answer by 3000 ms.
    home.online(true, 3000);
    home.start();
    game.writeDocument("NewGameState/initialCredits", R"([{"Values": 750}])");
    game.advance(600);
    play();
    game.app.engine.scenes().removeScene(K_HOME);
    // The answer is still on its way when the screen is removed, so what it does later must not
    // need the home scene.
    EXPECT_EQ(state("en")["currentTotalCredits"], 200);
    game.advance(3000);
    for (const char* language : {"en", "fr"}) EXPECT_EQ(state(language)["currentTotalCredits"], 750) << language;
}

TEST_F(StartingPoints, ADamagedLanguageFileIsSetAsideAndNotWrittenOver) {
    home.online(true);
    home.start();
    game.writeDocument("NewGameState/initialCredits", R"([{"Values": 500}])");
    // The French file is damaged after the start, so the play is the first step of this test that
    // can meet it.
    game.writeDocument("NewGameState/fr/newGameState1_0_8", "{broken");
    game.advance(600);
    play();
    EXPECT_EQ(state("en")["currentTotalCredits"], 500);
    // The text survives under the added ".unreadable" name, and no new file takes the old place.
    // The English file still gets its 500 points: one damaged language does not hold up the other.
    EXPECT_EQ(game.document("NewGameState/fr/newGameState1_0_8.unreadable"), "{broken");
    EXPECT_FALSE(game.hasDocument("NewGameState/fr/newGameState1_0_8"));
}

// ---- The once-only prompts ----

struct Prompts : Home {
    // To the moment the prompts step has run.
    void toPrompts() { game.advance(4200); }
    core::Json rating() const { return game.documentJson("ratingdata"); }
};

TEST_F(Prompts, WithoutAnAnswerTheReminderQuestionComesAndEitherAnswerIsStored) {
    struct Case {
        const char* button;
        int notif;
    };
    for (const Case c : {Case{"buttonYes", 1}, Case{"buttonCancel", 0}}) {
        HomeWorld world;
        world.online(true);
        world.start();
        world.game.advance(4200);
        ASSERT_TRUE(world.popUpShows()) << c.button;
        EXPECT_EQ(world.game.documentJson("ratingdata")["visits"], 0) << c.button;  // counted at once
        // The sign-in waits for the answer, so none has been tried while the question is open.
        EXPECT_EQ(world.game.fakes.gameNetwork.signIns(), 0) << c.button;
        world.tap(c.button);
        world.game.advance(600);
        EXPECT_EQ(world.game.app.config.doGetProp("notif"), c.notif) << c.button;
        // The file records that the question was answered, with 1 for Yes and Cancel alike. The
        // choice itself is in the "notif" setting.
        EXPECT_EQ(world.game.documentJson("noti_confirm"), 1) << c.button;
        EXPECT_EQ(world.game.fakes.gameNetwork.signIns(), 1) << c.button;
        EXPECT_EQ(world.game.documentJson("gamecenterFile"), "showSignIn") << c.button;
    }
}

TEST_F(Prompts, WhatAStoredAnswerCountsAs) {
    struct Case {
        const char* stored;  // nullptr: no "noti_confirm"
        bool asks;
    };
    // Of these values only the number 1 counts as an answer. Broken text, a string and a list are
    // treated like a missing file, so the question comes again.
    for (const Case c : {Case{nullptr, true}, Case{"1", false}, Case{"{broken", true}, Case{R"("yes")", true},
                         Case{"[]", true}}) {
        const std::string label = c.stored ? c.stored : "none";
        HomeWorld world;
        world.online(true);
        if (c.stored) world.game.writeDocument("noti_confirm", c.stored);
        world.start();
        world.game.advance(4200);
        EXPECT_EQ(world.popUpShows(), c.asks) << label;
        // Without a question the sign-in runs at once.
        EXPECT_EQ(world.game.fakes.gameNetwork.signIns(), c.asks ? 0 : 1) << label;
        EXPECT_EQ(world.game.documentJson("ratingdata")["visits"], 0) << label;
        if (c.asks) {
            world.tap("buttonYes");
            world.game.advance(600);
            // The answer replaces whatever unusable content the file had.
            EXPECT_EQ(world.game.documentJson("noti_confirm"), 1) << label;
        }
    }
}

TEST_F(Prompts, TheSignInIsTriedOncePerLaunchAndOnlyOnline) {
    game.writeDocument("noti_confirm", "1");
    home.online(false);
    home.start();
    toPrompts();
    // Offline there is neither an attempt nor a marker, which leaves the attempt open for a later
    // visit.
    EXPECT_EQ(game.fakes.gameNetwork.signIns(), 0);
    EXPECT_FALSE(game.hasDocument("gamecenterFile"));
    // Online at the next visit: tried then, and not again in this launch.
    home.online(true);
    for (int visit = 0; visit < 2; ++visit) {
        home.comeBackFrom(K_SETTING, {.sceneName = K_SETTING});
        // A return needs 500 ms for the slide where the first start waited 1000, then the same
        // 3160, and 100 to spare.
        game.advance(500 + 3160 + 100);
        EXPECT_EQ(game.fakes.gameNetwork.signIns(), 1) << visit;
        EXPECT_EQ(game.documentJson("gamecenterFile"), "showSignIn") << visit;
    }
    // The first show leaves the count at 0, so three shows give 2.
    EXPECT_EQ(rating()["visits"], 2);
}

TEST_F(Prompts, ADamagedSignInMarkerCountsAsMissing) {
    // Broken text, a number and a list around the right word: only the plain string itself would
    // count as the marker.
    for (const char* stored : {"{broken", "5", R"(["showSignIn"])"}) {
        HomeWorld world;
        world.online(true);
        world.game.writeDocument("noti_confirm", "1");
        world.start();
        world.game.writeDocument("gamecenterFile", stored);  // start-up deleted the one of the last launch
        world.game.advance(4200);
        EXPECT_EQ(world.game.fakes.gameNetwork.signIns(), 1) << stored;
        EXPECT_EQ(world.game.documentJson("gamecenterFile"), "showSignIn") << stored;
    }
}

// ---- The tip hand ----

TEST_F(Home, TheTipHandShowsOnTheFirstFourShowsOnly) {
    home.start();
    // The hand's alpha at moments after the show: it fades in at 2000 ms over 300 ms, bounces
    // four times (500 ms each), hides, and does it all again 3000 ms later. Each chained step
    // of the bounces starts on the next frame, so the later moments allow a frame per step.
    auto expectHand = [&](bool shows, int visit) {
        auto hand = home.find("tipHand");
        const int64_t shownAt = game.headless.now();
        struct Moment {
            int64_t at;
            bool visible;
        };
        // The times follow from the steps: full at 2000 + 300 = 2300, hidden after four bounces at
        // 4300, begun again at 7300, full at 7600 and hidden at 9600. The checks stand a little to
        // either side of these.
        for (const Moment m : {Moment{1980, false}, Moment{2300, true}, Moment{4220, true}, Moment{4400, false},
                               Moment{7300, false}, Moment{7700, true}, Moment{9560, true}, Moment{9800, false}}) {
            // Advances to a moment counted from the show, not by a fixed step, so the distances in
            // the table cannot add up to a drift.
            game.advance(shownAt + m.at - game.headless.now());
            EXPECT_EQ(hand->alpha, shows && m.visible ? 1 : 0) << "visit " << visit << " at " << m.at;
        }
        EXPECT_EQ(hand->xScale, 1) << visit;
    };
    // With the answer stored no reminder question opens while the hand is being watched.
    game.writeDocument("noti_confirm", "1");
    for (int visit = 1; visit <= 6; ++visit) {
        if (visit > 1) home.comeBackFrom(K_SETTING, {.sceneName = K_SETTING});
        expectHand(visit <= 4, visit);
    }
    // As with the ratings, the first show leaves 0, so the sixth leaves 5. The hand therefore
    // shows at counts 0 to 3.
    EXPECT_EQ(game.documentJson("tips")["visits"], 5);
    // Where it points: just right of the centre, at the "+" button.
    auto hand = home.find("tipHand");
    EXPECT_EQ(hand->x, centreX() + 7);
    EXPECT_NEAR(hand->y, height() - 1.8 * home.find("plusText")->contentHeight() / 5.5, 1e-9);
}

// ---- Layout and the banner ----

struct Places {
    double dot, playBlock, help, label, arrow;
};
// Where the column stands, c being the content's vertical centre.
Places placesFor(double c, bool bannerOn) {
    // The column moves up to make room for the banner. With c at 240 the dot goes from 240 to
    // about 206 and the label from about 425 to 349, while the banner's centre is near 395. The
    // arrow is 30 above the label in both layouts.
    if (bannerOn) return {c - c / 7, c + c / 6.5, c + c / 3.7, c + c / 2.2, c + c / 2.2 - 30};
    return {c, c + c / 3.3, c + c / 2.2, c + c / 1.3, c + c / 1.3 - 30};
}

using Layout = Home;

TEST_F(Layout, TheBackendsSwitchDecidesTheLayoutWhateverItsFileHolds) {
    struct Case {
        const char* status;  // nullptr: no file
        bool on;
    };
    // The banner is on only for a list whose first record has a true boolean in "Enable". An
    // object without the list, the word "yes", or a true in the second place leave it off.
    for (const Case c : {Case{nullptr, false}, Case{R"([{"Enable": true}])", true}, Case{R"([{"Enable": false}])", false},
                         Case{"[]", false}, Case{"{broken", false}, Case{R"({"Enable": true})", false},
                         Case{R"([{"Enable": "yes"}])", false}, Case{R"([7, {"Enable": true}])", false}}) {
        const std::string label = c.status ? c.status : "none";
        HomeWorld world;
        if (c.status) world.game.writeDocument("MoreGameData/moregameStatus", c.status);
        world.start();
        // The scene manager keeps the scene alive during this pass, so a plain pointer is enough.
        // It hides the fixture's own home, which this test does not use.
        auto* home = std::dynamic_pointer_cast<menus::HomeScene>(world.game.app.engine.scenes().getScene(K_HOME)).get();
        ASSERT_NE(home, nullptr) << label;
        EXPECT_EQ(home->isBannerOn(), c.on) << label;
        const double k = world.game.app.engine.display().contentCenterY();
        EXPECT_DOUBLE_EQ(world.find("targetDot")->y, c.on ? k - k / 7 : k) << label;
        if (c.status) {  // a damaged switch is left for the next sync to replace
            // The text must be unchanged, so reading a damaged switch neither repairs nor removes
            // it.
            EXPECT_EQ(world.game.document("MoreGameData/moregameStatus"), c.status) << label;
        }
    }
}

TEST_F(Layout, EveryElementStandsInItsPlaceWithAndWithoutTheBanner) {
    struct Case {
        std::vector<HomeWorld::Banner> banners;
        bool enable;
        bool bannerShows;
    };
    const std::vector<Case> cases = {
        {{}, false, false},
        {{{"alpha", true}}, true, true},
        {{}, true, false},                                  // on, with an empty list: the room stays empty
        {{{"alpha", false}, {"beta", false}}, true, false},  // on, nothing cached yet: the same
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        HomeWorld world;
        // Gives the list of banners, each with a flag for its cached picture, and sets the switch
        // separately. That makes "on, but nothing to show" possible.
        world.cacheBanners(c.banners, c.enable);
        world.start();
        world.game.advance(2400);
        const double k = world.game.app.engine.display().contentCenterY();
        const double h = world.game.app.engine.display().contentHeight();
        // The places depend on the switch alone and not on whether a picture can be shown.
        const Places want = placesFor(k, c.enable);
        EXPECT_DOUBLE_EQ(world.find("targetDot")->y, want.dot) << i;
        EXPECT_DOUBLE_EQ(world.find("playBlock")->y, want.playBlock) << i;
        EXPECT_DOUBLE_EQ(world.find("helpText")->y, want.help) << i;
        EXPECT_DOUBLE_EQ(world.find("languageLabel")->y, want.label) << i;
        EXPECT_DOUBLE_EQ(world.find("languageArrow")->y, want.arrow) << i;
        EXPECT_DOUBLE_EQ(world.find("plusButton")->y, h - 25) << i;
        auto banner = world.find("homeBanner");
        // With the switch off there may be no banner object, hence the null check first. An object
        // without a picture is told apart by its width of 0.
        const bool shows = banner && banner->isShown() && banner->contentWidth() > 0;
        EXPECT_EQ(shows, c.bannerShows) << i;
        if (shows) {
            EXPECT_EQ(banner->x, world.game.app.engine.display().contentCenterX()) << i;
            EXPECT_DOUBLE_EQ(banner->y, k + k / 1.55) << i;
        }
        // Nothing to tap where an empty banner stands.
        if (c.enable && !shows) {
            // Taps the bare point, as there is no visible element to aim at, and no store page may
            // open from it.
            world.game.headless.tapAt({world.game.app.engine.display().contentCenterX(), k + k / 1.55});
            world.game.advance(100);
            EXPECT_TRUE(world.game.fakes.system.openedUrls().empty()) << i;
        }
    }
}

TEST_F(Home, ABannerTapOpensItsStorePageOnceItsBubbleEnds) {
    home.cacheBanners({{"alpha", true}, {"beta", true}, {"gamma", true}});
    home.start();
    toRest();
    auto banners = home.findAs<engine::Group>("homeBanners");
    // All three banners are built, and just one of them is visible at a time.
    ASSERT_EQ(banners->numChildren(), 3u);
    int visible = 0;
    for (size_t i = 0; i < 3; ++i) visible += banners->child(i)->isVisible ? 1 : 0;
    EXPECT_EQ(visible, 1);
    const size_t before = sounds();
    home.tap("homeBanner");
    home.tap("homeBanner");  // during the bubble: ignored
    // No time was advanced between the taps, so the first opened its page at once and the second
    // neither opened a page nor made a sound.
    ASSERT_EQ(game.fakes.system.openedUrls().size(), 1u);
    EXPECT_TRUE(game.fakes.system.openedUrls()[0].starts_with("https://example.com/"));
    EXPECT_EQ(sounds(), before + 1);
    // Past the bubble the banner takes taps again.
    game.advance(1020);
    home.tap("homeBanner");
    EXPECT_EQ(game.fakes.system.openedUrls().size(), 2u);
}

TEST_F(Home, ThePlusButtonLeadsToTheMoreGamesOnlyWhenTheFirstEntryHasAPicture) {
    struct Case {
        std::vector<HomeWorld::Banner> banners;
        bool toMoreGames;
    };
    // Only the first entry counts: with its picture missing the button leads to the settings, even
    // though the second entry has one. An empty list leads there as well.
    for (const Case& c : {Case{{}, false}, Case{{{"alpha", true}}, true}, Case{{{"alpha", false}, {"beta", true}}, false},
                          Case{{{"alpha", true}, {"beta", false}}, true}}) {
        HomeWorld world;
        // The switch is off in all cases, so the choice of the button does not depend on it.
        world.cacheBanners(c.banners, false);
        world.start();
        world.game.advance(2400);
        const size_t before = world.game.fakes.audio.calls().size();
        world.tap("plusText");
        EXPECT_GT(world.game.fakes.audio.calls().size(), before);
        // Nothing is entered at 280 ms; at 320 the chosen screen is, and the other one must stay
        // without an entry.
        world.game.advance(280);
        EXPECT_TRUE(world.moreGames->entries.empty() && world.settings->entries.empty());
        world.game.advance(40);
        EXPECT_EQ(world.moreGames->entries.size(), c.toMoreGames ? 1u : 0u) << c.banners.size();
        EXPECT_EQ(world.settings->entries.size(), c.toMoreGames ? 0u : 1u) << c.banners.size();
        // With a fade of 400 ms.
        EXPECT_TRUE(world.game.app.engine.scenes().isChanging());
        // The fade is over once its 400 ms and one more frame have passed.
        world.game.advance(420);
        EXPECT_FALSE(world.game.app.engine.scenes().isChanging());
    }
}

// ---- Help and language ----

TEST_F(Home, TheHelpTextOpensTheSupportMail500MsAfterATapUntilPlayStarts) {
    home.start();
    toRest();
    home.tap("helpText");
    // Checked on both sides of 500 ms: no mail form at 480, one at 520.
    game.advance(480);
    EXPECT_TRUE(game.fakes.system.mailForms().empty());
    game.advance(40);
    ASSERT_EQ(game.fakes.system.mailForms().size(), 1u);
    EXPECT_EQ(game.fakes.system.mailForms()[0].to, std::vector<std::string>{game.app.settings.supportEmail});
    // The text is back at its own size after the effect of the tap.
    EXPECT_EQ(home.find("helpText")->xScale, 1);
}

TEST_F(Home, AfterPlayTheHelpAndTheLabelAreSilentWhileTheArrowStillOpensTheList) {
    home.start();
    toRest();
    home.tap("playBlock");
    // In flight the touch goes to a title tile; were it free, the help and the label would
    // still do nothing but the label's sound.
    game.app.engine.stage().setFocus(nullptr);
    home.tap("helpText");
    // Taken after the tap on the help text, so that only the label's sound is counted.
    const size_t before = sounds();
    home.tap("languageLabel");
    EXPECT_EQ(sounds(), before + 1);
    game.advance(450);
    EXPECT_EQ(game.overlay(), "");
    EXPECT_TRUE(game.fakes.system.mailForms().empty());
    home.tap("languageArrow");
    game.advance(520);
    EXPECT_EQ(game.overlay(), K_LANGUAGE);
}

TEST_F(Home, TheLanguageControlsOpenTheListBesideTheLabel) {
    struct Case {
        const char* device;
        bool tallPhone;
    };
    // One tall phone, one shorter phone and the iPad, since the place of the list depends on the
    // device class.
    for (const Case c : {Case{"iphone-tall", true}, Case{"iphone-hd", false}, Case{"ipad", false}}) {
        for (const char* control : {"languageLabel", "languageArrow"}) {
            HomeWorld world({.device = c.device});
            world.start();
            world.game.advance(2400);
            // The file is deleted first, so finding it again shows that the tap itself stores the
            // language.
            world.game.fakes.files.remove(engine::Directory::Documents, "languageFile");
            world.tap(control);
            EXPECT_EQ(world.game.documentJson("languageFile"), "en") << c.device << control;
            // The overlay is still absent at 480 ms. The wait after that covers the rest of the
            // 500 and the time the list takes to appear.
            world.game.advance(480);
            EXPECT_EQ(world.game.overlay(), "") << c.device << control;
            world.game.advance(40 + 300);
            ASSERT_EQ(world.game.overlay(), K_LANGUAGE) << c.device << control;
            auto label = world.findAs<engine::Text>("languageLabel");
            // The list is placed from the label: 15 below it on the tall phone, 5 above it
            // elsewhere.
            const double yLanguage = c.tallPhone ? label->y + 20 - 5 : label->y - 5;
            const double h = world.game.app.engine.display().contentHeight();
            // The box begins a quarter of the screen's height above that point: with the label at
            // 300 on a shorter phone and a height of 480, at 295 - 120 = 175.
            EXPECT_NEAR(world.find("languageBox")->contentBounds().yMin, yLanguage - 0.25 * h, 1e-9) << c.device;
            EXPECT_EQ(world.find("language.en")->isShown(), true);
            EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(world.find("language.en"))->font(),
                      shell::FontUtils::gameFont_bold);
        }
    }
}

TEST_F(Home, APickRedrawsTheHomeTextsInThePickedLanguage) {
    struct Case {
        const char* tapped;
        const char* mode;
        const char* label;
        const char* play;
    };
    // The second case picks the language already in use, which must store it and close the list
    // just the same.
    for (const Case c : {Case{"language.fr", "fr", "Français", "JOUER"}, Case{"language.en", "en", "English", "PLAY"}}) {
        HomeWorld world;
        world.start();
        world.game.advance(2400);
        world.tap("languageLabel");
        world.game.advance(900);
        // Opening the list has stored the language already; without this the check after the pick
        // could pass on that older file.
        world.game.fakes.files.remove(engine::Directory::Documents, "languageFile");
        world.tap(c.tapped);
        // Checked with no time advanced: the language, the file and the texts change with the tap,
        // while the list is still open.
        EXPECT_EQ(world.game.app.selection.modeSelected, c.mode) << c.tapped;
        EXPECT_EQ(world.game.documentJson("languageFile"), c.mode) << c.tapped;
        auto labelText = world.findAs<engine::Text>("languageLabel");
        auto playText = world.findAs<engine::Text>("playText");
        EXPECT_EQ(labelText->text(), c.label) << c.tapped;
        EXPECT_EQ(playText->text(), c.play) << c.tapped;
        EXPECT_EQ(world.findAs<engine::Text>("helpText")->text(),
                  world.game.app.localization.getTextWithLanguage("home.help", c.mode))
            << c.tapped;
        // The block fits its new text, and stands in front of everything of home.
        auto block = world.findAs<engine::Group>("playBlock");
        auto body = std::dynamic_pointer_cast<engine::Rect>(block->child(0));
        // The body follows the text with 20 to spare across and 14 down: a text of 60 by 20 needs
        // a body of 80 by 34.
        EXPECT_DOUBLE_EQ(body->width, playText->width() + 20) << c.tapped;
        EXPECT_DOUBLE_EQ(body->height, playText->height() + 14) << c.tapped;
        // Children 1 and 2 are bars that span the block, so they have to take the new width too.
        for (size_t bar : {1u, 2u}) {
            EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<engine::Rect>(block->child(bar))->width, body->width) << c.tapped;
        }
        // The last child of a group is drawn on top, and a redrawn block must keep that place, as
        // it is dragged over the other elements.
        EXPECT_EQ(block->parent()->child(block->parent()->numChildren() - 1), block) << c.tapped;
        // The list closes 400 ms after the pick, and the rest is for it to disappear.
        world.game.advance(400 + 320);
        EXPECT_EQ(world.game.overlay(), "") << c.tapped;
        // The label opens the list again, now with the picked language in bold.
        world.tap("languageLabel");
        world.game.advance(900);
        EXPECT_EQ(world.findAs<engine::Text>(std::string("language.") + c.mode)->font(), shell::FontUtils::gameFont_bold);
    }
}

// ---- The back key ----

TEST_F(Home, TheBackKeyAsksTheExitQuestionAndOkExits) {
    struct Case {
        const char* button;
        int exits;
    };
    for (const Case c : {Case{"buttonOk", 1}, Case{"buttonCancel", 0}}) {
        HomeWorld world;
        // Without a stored answer the reminder question would come at 4160 ms, in the middle of
        // this test.
        world.game.writeDocument("noti_confirm", "1");
        world.start();
        world.game.advance(2400);
        EXPECT_TRUE(world.game.headless.pressBack());
        world.game.advance(100);
        ASSERT_TRUE(world.popUpShows()) << c.button;
        EXPECT_EQ(world.game.app.popUps.confirm.description->text(), "Do you really want to leave the game?");
        // Lets the pop-up finish its entrance before a button is tapped.
        world.game.advance(900);
        world.tap(c.button);
        // The exit waits for the pop-up to leave: nothing has happened at 1280 ms with either
        // button, and at 1320 the pop-up is gone and only OK has exited.
        world.game.advance(1280);
        EXPECT_EQ(world.game.fakes.system.exits(), 0) << c.button;
        world.game.advance(40);
        EXPECT_EQ(world.game.fakes.system.exits(), c.exits) << c.button;
        EXPECT_FALSE(world.popUpShows()) << c.button;
    }
}

TEST_F(Home, TheBackKeyOverAPopUpClosesItWithoutAnAnswer) {
    home.online(true);
    home.start();
    game.advance(4200);
    ASSERT_TRUE(home.popUpShows());  // the reminder question
    ASSERT_TRUE(game.app.popUps.isOverlay);
    // The pop-up and the overlay flag are checked with no advance, so the key closes the question
    // at once.
    game.headless.pressBack();
    EXPECT_FALSE(home.popUpShows());
    EXPECT_FALSE(game.app.popUps.isOverlay);
    game.advance(2000);
    // Closing is not an answer: nothing is stored and the sign-in that would follow an answer does
    // not run.
    EXPECT_FALSE(game.hasDocument("noti_confirm"));
    EXPECT_EQ(game.fakes.gameNetwork.signIns(), 0);
    EXPECT_FALSE(game.hasDocument("gamecenterFile"));
    // The next press asks the exit question; at the next visit the reminder question comes again.
    game.headless.pressBack();
    game.advance(100);
    EXPECT_TRUE(home.popUpShows());
    EXPECT_NE(home.find("buttonOk"), nullptr);
    // Closes the exit question first, so that the next visit begins without a pop-up.
    game.headless.pressBack();
    home.comeBackFrom(K_SETTING, {.sceneName = K_SETTING});
    game.advance(500 + 3160 + 40);
    EXPECT_NE(home.find("buttonYes"), nullptr);
}

TEST_F(Home, TheBackKeyOverTheLanguageListAsksTheExitQuestionInItsPlace) {
    game.writeDocument("noti_confirm", "1");
    home.start();
    toRest();
    home.tap("languageArrow");
    // About 500 ms until the list opens and 300 until it stands, with a frame to spare.
    game.advance(820);
    ASSERT_EQ(game.overlay(), K_LANGUAGE);
    home.tap("language.fr");  // its close would come 400 ms later
    game.headless.pressBack();
    game.advance(100);
    EXPECT_TRUE(home.popUpShows());
    // The flag now belongs to the question. If closing the list cleared it late, the back key
    // would no longer see an open pop-up.
    EXPECT_TRUE(game.app.popUps.isOverlay);
    // Well past the 400 ms at which the picked list would have closed.
    game.advance(1000);
    EXPECT_TRUE(home.popUpShows());  // the list's late close does not close the question
    EXPECT_NE(home.find("buttonOk"), nullptr);
    // No touch stays captured by the list that was replaced.
    EXPECT_EQ(game.app.engine.stage().focus(), nullptr);
}

// ---- Unhandled errors ----

TEST_F(Home, AnUnhandledErrorIsRecordedWithTheScreenAndTheGameGoesOn) {
    game.writeDocument("noti_confirm", "1");
    home.start();
    toRest();
    // The timer is filed under another screen's key, yet the record has to say "home": the scene
    // comes from the screen being shown, not from the timer.
    game.app.timers.performWithDelay(shell::SharedTimerManager::K_SCENE_MORE_GAME, 10,
                                     [](const engine::TimerEvent&) { throw std::runtime_error("a handler failed"); });
    int later = 0;
    // Due after the failing timer and under the same key, so it shows that one handler's error
    // does not stop the others.
    game.app.timers.performWithDelay(shell::SharedTimerManager::K_SCENE_MORE_GAME, 100,
                                     [&](const engine::TimerEvent&) { ++later; });
    game.advance(200);
    const core::Json latest = game.documentJson("NewGameState/latestState");
    EXPECT_EQ(latest["errorMessage"], "a handler failed");
    EXPECT_EQ(latest["errorScene"], "home");
    ASSERT_TRUE(latest["stackTrace"].is_string());
    // Some trace has to replace the word "none".
    EXPECT_NE(latest["stackTrace"], "none");
    EXPECT_EQ(latest["userUID"], game.documentJson("guidFile")["guid"]);  // the rest of the record stays
    EXPECT_EQ(later, 1);
    // The screen still answers to touch after the error. No banners are cached here, so the button
    // leads to the settings.
    home.tap("plusText");
    game.advance(400);
    EXPECT_EQ(home.settings->entries.size(), 1u);
}

}  // namespace
