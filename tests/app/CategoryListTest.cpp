// The category list screen: what it shows on a fresh start in each language, how it slides in,
// the row tap (the category's first state, the play screen, the complete category), the back
// arrow and key, bad language states, and how it looks at every device profile.
#include "app/support/GameHarness.h"
#include "app/support/PictureProfiles.h"
#include "app/support/RecordingScene.h"
#include "engine/PixelCheck.h"
#include "game/core/GameState1.h"
#include "game/core/LanguageState.h"
#include "game/core/WordToGuessHelper.h"
#include "game/menus/CategoryListScene.h"
#include "game/shell/SceneNames.h"
#include "game/shell/SceneParams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using core::GameStates;
using core::Json;
using menus::CategoryListScene;
using menus::CategoryRow;
namespace SceneNames = shell::SceneNames;

// A game started onto the real home screen, whose later home and play screens are recorders.
struct CategoryListGame {
    // A test begins on the real home screen with both recorders empty, so whatever they log comes
    // from the test's own moves.
    explicit CategoryListGame(apptest::GameOptions options = {}) : game(std::move(options)) {
        game.start();
        // After the start-up has registered the real play screen, which this one stands in for.
        play = apptest::RecordingScene::stand(game.app.engine.scenes(), SceneNames::K_PLAYGROUND);
        game.advance(100);
        // The home screen shown now is the real one; the list removes it, and going back makes
        // the recorder.
        home = apptest::RecordingScene::stand(game.app.engine.scenes(), SceneNames::K_HOME);
    }

    // Read afresh at each call: once a test changes modeSelected, the path and the state helpers
    // below point at the other language's file. With no mode chosen they use English.
    std::string language() const { return game.app.selection.modeSelected.value_or("en"); }
    std::string statePath() const { return core::LanguageState::path(language()); }
    GameStates state() const { return GameStates::fromJson(game.documentJson(statePath())); }
    // Replaces the whole document, so a test edits a copy taken from state() and stores that. Do
    // it before open, since the rows are built from what is stored then.
    void store(const GameStates& s) { game.writeDocument(statePath(), s.toJson().dump()); }

    // Goes to the list, made afresh, and waits until it has slid into place.
    void open(int64_t wait = 1000) {
        // A wait of 0 leaves the test at the moment of the show, from which it can step through
        // the slide-in or the arming of the arrow.
        game.app.engine.scenes().gotoScene(SceneNames::K_CATEGORY_LIST);
        game.advance(wait);
    }
    // Goes to a recorded screen, which removes the list as the real screens do.
    void leaveTo(const char* name) {
        game.app.engine.scenes().gotoScene(name);
        game.app.engine.scenes().removeScene(SceneNames::K_CATEGORY_LIST);
    }
    // Null when the list is not among the scenes, or when another kind of scene stands under its
    // name.
    std::shared_ptr<CategoryListScene> scene() const {
        return std::dynamic_pointer_cast<CategoryListScene>(game.app.engine.scenes().getScene(SceneNames::K_CATEGORY_LIST));
    }
    // Needs the list to exist. The reference points into the scene, so fetch it again after
    // leaveTo and a new open.
    const std::vector<std::shared_ptr<CategoryRow>>& rows() const { return scene()->rows(); }

    apptest::GameHarness game;
    std::shared_ptr<apptest::RecordingScene::Log> home, play;
};

// The texts of a row: its name and its count.
std::string nameOf(const CategoryRow& row) { return row.childAs<engine::Text>(1)->text(); }
// Parts of a row are found by position: 0 the body, 1 the name, 2 the count, 3 the ribbon's group.
// A change in the order in which rows are built breaks these helpers.
std::string countOf(const CategoryRow& row) { return row.childAs<engine::Text>(2)->text(); }
// The group at 3 is there with or without a ribbon; an empty one means no ribbon.
bool hasRibbon(const CategoryRow& row) { return row.childAs<engine::Group>(3)->numChildren() > 0; }

// The list is declared before the reference because members are initialised in that order and game
// refers into it.
struct ListFixture : ::testing::Test {
    CategoryListGame list;
    apptest::GameHarness& game = list.game;

    // Sends the tap and returns; the test must advance the clock to see what follows from it. An
    // index past the last row throws.
    void tapRow(size_t index) { game.headless.tap(*list.rows().at(index)); }
    // Picks the entries whose parameters have the wanted type and skips the others. A visit made
    // by leaveTo passes no parameters and so is not counted, which is why a test can go to a
    // recorder by hand and still expect the same number of plays or homes.
    template <class Params>
    std::vector<Params> entered(const apptest::RecordingScene::Log& log) const {
        std::vector<Params> all;
        for (const auto& entry : log.entries) {
            // The pointer form of any_cast gives null on another type instead of throwing.
            if (const auto* p = std::any_cast<Params>(&entry)) all.push_back(*p);
        }
        return all;
    }
    std::vector<shell::PlaySceneParams> plays() const { return entered<shell::PlaySceneParams>(*list.play); }
    std::vector<shell::HomeSceneParams> homes() const { return entered<shell::HomeSceneParams>(*list.home); }
    bool popUpShows() const { return game.overlay() == SceneNames::K_POP_UP; }
};

// A language with the number of categories its content must hold.
struct LanguageCase {
    const char* language;
    size_t categories;
};

struct FreshStart : ListFixture, ::testing::WithParamInterface<LanguageCase> {};

// Compares the rows with the content tables one by one, then reads the stored state again to see
// what opening the list wrote.
TEST_P(FreshStart, ShowsEveryCategoryOpenInCodeListOrderAndColour) {
    // Set before the first use of the state, because the choice decides which file is read.
    game.app.selection.modeSelected = GetParam().language;
    const auto& codes = game.app.content.categoryCodes(GetParam().language);
    ASSERT_EQ(codes.size(), GetParam().categories);
    // The fifth code starts out locked, so finding it open at the end shows that the list unlocked
    // it and stored that.
    ASSERT_EQ(list.state().categoryList->at(codes[4]).categoryLocked, true) << "a new state locks all but four";
    list.open();
    const auto& rows = list.rows();
    ASSERT_EQ(rows.size(), GetParam().categories);
    for (size_t i = 0; i < rows.size(); ++i) {
        const CategoryRow& row = *rows[i];
        EXPECT_EQ(row.data.categoryIndex, codes[i]) << i;
        const std::string& name = game.app.content.categoryReference(GetParam().language).at(codes[i]);
        EXPECT_EQ(row.data.categoryName, name) << i;
        // The row's data keeps the full name, while its text has passed through shownName.
        EXPECT_EQ(nameOf(row), menus::CategoryViewBuilder::shownName(name, 24)) << i;
        const auto body = row.childAs<engine::Group>(0)->childAs<engine::Rect>(0);
        // The twelve colours repeat and are numbered from 1: row 0 takes 1, row 11 takes 12 and
        // row 12 takes 1 again.
        EXPECT_EQ(body->fill, game.app.blockColors.initBodyColor(static_cast<int>(i % 12 + 1))) << i;
        EXPECT_EQ(row.data.wordAchieved, 0) << i;
    }
    const GameStates opened = list.state();
    for (const auto& [code, record] : *opened.categoryList) EXPECT_EQ(record.categoryLocked, false) << code;
    EXPECT_EQ(game.app.errorState.currentErrorScene, "category");
    EXPECT_EQ(game.previousScene(), SceneNames::K_HOME);
    EXPECT_EQ(game.app.engine.scenes().getScene(SceneNames::K_HOME), nullptr) << "the screen left is removed";
}

INSTANTIATE_TEST_SUITE_P(Languages, FreshStart,
                         ::testing::Values(LanguageCase{"en", 122}, LanguageCase{"fr", 97}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST_F(ListFixture, ThePointsAreThoseOfTheChosenLanguage) {
    struct Case {
        const char* language;
        core::Number points;
    };
    // The two totals differ, so a counter that read the other language's file would fail.
    for (const Case& c : {Case{"en", 345}, Case{"fr", 12}}) {
        game.app.selection.modeSelected = c.language;
        GameStates state = list.state();
        state.currentTotalCredits = c.points;
        list.store(state);
        list.open();
        const auto counter = list.scene()->pointsCounter();
        ASSERT_NE(counter, nullptr) << c.language;
        EXPECT_EQ(counter->scoreText->text(), std::to_string(c.points)) << c.language;
        const engine::Bounds coin = counter->scoreImage->contentBounds();
        EXPECT_GT(coin.xMin, game.app.engine.display().contentWidth() / 2) << c.language << ": top right";
        EXPECT_LT(coin.yMax, CategoryListScene::K_TOP_BAND + 5) << c.language;
        EXPECT_EQ(list.rows().size(), game.app.content.categoryCodes(c.language).size()) << c.language;
        // Removes the list, so the next round opens a new one for its own language.
        list.leaveTo(SceneNames::K_HOME);
    }
}

TEST_F(ListFixture, WhileARowIsHandledADragOfTheListDoesNothing) {
    list.open();
    const auto view = list.scene()->scrollView();
    tapRow(1);
    game.advance(100);
    // The same pull of 200 points scrolls an idle list to -200, as the drag test further down
    // shows; here it must leave the list at 0.
    game.headless.drag({{160, 400}, {160, 200}});
    EXPECT_EQ(view->scrollY(), 0) << "the counter holds the touches";
    EXPECT_EQ(game.app.engine.display().stage().focus(), list.scene()->pointsCounter());
    game.advance(700);  // the bubble ends: the category opens
    ASSERT_EQ(plays().size(), 1u);
    // The steps of 180 and 20 ms stand on either side of the 200 ms mark: the touches are still
    // held at the first and free at the second.
    game.advance(180);
    EXPECT_NE(game.app.engine.display().stage().focus(), nullptr);
    game.advance(20);
    EXPECT_EQ(game.app.engine.display().stage().focus(), nullptr) << "released 200 ms after the bubble";
}

// The direction depends on the screen that was left: from home the list comes down from above,
// from the play screen it comes in from the left.
TEST_F(ListFixture, SlidesInFromAboveOrFromTheLeft200MsAfterTheShow) {
    struct Case {
        const char* from;
        bool fromLeft;
    };
    for (const Case& c : {Case{SceneNames::K_HOME, false}, Case{SceneNames::K_PLAYGROUND, true}}) {
        // Makes the wanted screen the one the list is entered from.
        list.leaveTo(c.from);
        list.open(0);
        const auto view = list.scene()->scrollView();
        game.advance(180);
        // Still hidden at 180 ms and shown at 200.
        EXPECT_EQ(view->alpha, 0) << c.from;
        game.advance(20);
        EXPECT_EQ(view->alpha, 1) << c.from;
        // On the axis it travels the view starts more than 400 points outside its place.
        EXPECT_LT(c.fromLeft ? view->x : view->y, -400) << c.from;
        // The other axis is at its resting value from the start: the top band for y when coming
        // from the left, 0 for x when coming from above.
        EXPECT_EQ(c.fromLeft ? view->y : view->x, c.fromLeft ? CategoryListScene::K_TOP_BAND : 0) << c.from;
        // At 700 ms after the show both coordinates must have reached their resting values
        // exactly.
        game.advance(500);
        EXPECT_DOUBLE_EQ(view->x, 0) << c.from;
        EXPECT_DOUBLE_EQ(view->y, CategoryListScene::K_TOP_BAND) << c.from;
    }
}

// Taps once just before the arrow is armed and once well after, and times the way home from the
// second tap.
TEST_F(ListFixture, TheBackArrowWaits800MsThenLeadsHome400MsAfterItsTap) {
    list.open(0);
    auto area = game.headless.find("backArea");
    ASSERT_NE(area, nullptr);
    game.advance(780);
    // This tap falls 780 ms after the show, 20 ms too early. The second of waiting that follows
    // shows that it is dropped and not kept for later.
    game.headless.tap(*area);
    game.advance(1000);
    EXPECT_TRUE(homes().empty()) << "not armed yet";
    EXPECT_EQ(game.currentScene(), SceneNames::K_CATEGORY_LIST);

    game.headless.tap(*area);
    // 380 and 20 ms bracket the 400 ms between the tap and the change of screen.
    game.advance(380);
    EXPECT_TRUE(homes().empty());
    game.advance(20);
    ASSERT_EQ(homes().size(), 1u);
    EXPECT_EQ(homes()[0].from, "GameScene");
    // The splash screen fills this field when it leads home; the list leaves it unset.
    EXPECT_FALSE(homes()[0].sceneName.has_value());
    EXPECT_EQ(game.currentScene(), SceneNames::K_HOME);
}

TEST_F(ListFixture, TheBackKeyLeadsHomeAtOnceUnlessAPopUpShows) {
    list.open(0);
    // Pressed at the moment of the show, when the arrow would still ignore a tap: the key has no
    // such wait, though the way home still takes up to 400 ms.
    EXPECT_TRUE(game.headless.pressBack());
    game.advance(400);
    ASSERT_EQ(homes().size(), 1u);
    EXPECT_EQ(homes()[0].from, "GameScene");

    list.leaveTo(SceneNames::K_HOME);
    list.open();
    game.app.popUps.showPopUp(menus::PopUpMenu::K_CONFIRM, "Title", "Text");
    game.advance(1000);
    ASSERT_TRUE(popUpShows());
    // The key counts as handled here too, but it closes the pop-up and goes no further.
    EXPECT_TRUE(game.headless.pressBack());
    game.advance(400);
    EXPECT_FALSE(popUpShows());
    EXPECT_EQ(game.currentScene(), SceneNames::K_CATEGORY_LIST);
    // Longer than the way home takes, so a change of screen still pending from the key press would
    // show up in the count.
    game.advance(1000);
    EXPECT_EQ(homes().size(), 1u) << "the list stays";
}

// Follows a category from no file at all to its first state, then enters it again to see that the
// state is reused.
TEST_F(ListFixture, TheFirstTapCreatesTheCategoryStateAndOpensThePlayScreen) {
    list.open();
    const std::string file = core::categoryStatePath("en", "cat0075");
    ASSERT_FALSE(game.hasDocument(file));
    tapRow(0);
    // Neither the file nor the play screen comes with the tap itself: both are still absent at 780
    // ms and there at 800, when the bubble ends.
    game.advance(780);
    EXPECT_FALSE(game.hasDocument(file));
    EXPECT_TRUE(plays().empty());
    game.advance(20);
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].categoryIndex, "cat0075");
    EXPECT_EQ(plays()[0].categoryName, "WILD ANIMALS");
    const auto state = core::GameState1::fromJson(game.documentJson(file));
    const auto& words = game.app.content.categoryTable("en").at("cat0075");
    // Both the record and its word must be present before the next line reads through them.
    ASSERT_TRUE(state.wordToGuess && state.wordToGuess->word);
    EXPECT_NE(std::find(words.begin(), words.end(), *state.wordToGuess->word), words.end());
    ASSERT_TRUE(state.blockList.has_value());
    // The list may hold more blocks than the word needs, but not fewer. The check for a number
    // above 0 matters as well, since a missing number counts as 0 here and would satisfy this
    // comparison with an empty list.
    EXPECT_GE(state.blockList->size(), static_cast<size_t>(state.guessBlockNumber.value_or(0)));
    EXPECT_GT(state.guessBlockNumber.value_or(0), 0);

    // A later entry leaves the category's state as it is.
    const std::string stored = game.document(file).value();
    // Goes to the recorder without parameters, so the two plays counted below are the two row
    // taps.
    list.leaveTo(SceneNames::K_PLAYGROUND);
    list.open();
    tapRow(0);
    game.advance(800);
    EXPECT_EQ(plays().size(), 2u);
    EXPECT_EQ(game.document(file), stored);
}

TEST_F(ListFixture, EnteringACategoryWithNewWordsClearsItsFlag) {
    GameStates state = list.state();
    state.categoryList->at("cat0024").newChallenge = true;
    list.store(state);
    list.open();
    ASSERT_TRUE(hasRibbon(*list.rows()[1]));
    // With a ribbon the row ends at its fourth child; without one a fifth follows, as the end of
    // this test shows.
    EXPECT_EQ(list.rows()[1]->numChildren(), 4u) << "no medals beside the ribbon";
    tapRow(1);
    game.advance(800);
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].categoryIndex, "cat0024");
    // The flag is cleared in the stored language state on entry, before the list is built again.
    EXPECT_EQ(list.state().categoryList->at("cat0024").newChallenge, false);
    // The ribbon is checked on a list made anew from the stored state.
    list.leaveTo(SceneNames::K_PLAYGROUND);
    list.open();
    EXPECT_FALSE(hasRibbon(*list.rows()[1]));
    EXPECT_EQ(list.rows()[1]->numChildren(), 5u);
}

// A category counts as complete when the solved words reach or pass the total, so both 130 and 140
// of 130 must lead to the pop-up.
TEST_F(ListFixture, ACompleteCategoryShowsTheConfirmationAndStays) {
    struct Case {
        const char* name;
        core::Number solved;
    };
    for (const Case& c : {Case{"every word solved", 130}, Case{"more solved than the words", 140}}) {
        GameStates state = list.state();
        auto& record = state.categoryList->at("cat0075");
        record.wordAchieved = c.solved;
        record.totalWord = 130;
        // Set so that finding it unchanged afterwards shows that the category was not entered:
        // entering would clear it.
        record.newChallenge = true;
        list.store(state);
        list.open();
        // 140 solved is shown as 130 of 130; the cap applies to the text and the stored count
        // stays 140.
        EXPECT_EQ(countOf(*list.rows()[0]), "130/130 words") << c.name;
        tapRow(0);
        game.advance(1000);  // the bubble, and the release of the touches 200 ms after it
        EXPECT_TRUE(popUpShows()) << c.name;
        EXPECT_EQ(game.app.popUps.confirm.title->text(), "Quorvane") << c.name;
        EXPECT_EQ(game.app.popUps.confirm.description->text(), "You have found every word of this category.") << c.name;
        EXPECT_TRUE(plays().empty()) << c.name;
        EXPECT_EQ(game.currentScene(), SceneNames::K_CATEGORY_LIST) << c.name;
        EXPECT_EQ(list.state().categoryList->at("cat0075").newChallenge, true) << c.name;
        EXPECT_EQ(list.state().categoryList->at("cat0075").wordAchieved, c.solved) << c.name << ": kept as stored";
        // The category state is written even though the play screen stays away. No word is
        // recorded as solved for this category, so one can still be drawn, unlike in the next
        // test.
        EXPECT_TRUE(game.hasDocument(core::categoryStatePath("en", "cat0075"))) << c.name;
        // Either button only closes it.
        game.headless.tap(*game.headless.find("buttonOk"));
        game.advance(2000);
        EXPECT_FALSE(popUpShows()) << c.name;
        EXPECT_EQ(game.currentScene(), SceneNames::K_CATEGORY_LIST) << c.name;
        // The second round needs a list built from its own counts.
        list.leaveTo(SceneNames::K_HOME);
    }
}

TEST_F(ListFixture, ACategoryWithNoWordLeftToSetUpWritesNoStateAndStays) {
    const auto& words = game.app.content.categoryTable("en").at("cat0075");
    game.app.directories.createDirectory(core::categoryFolder("en", "cat0075"), core::Directory::Documents);
    // Listing the whole table as solved leaves no word to draw. The language state still counts 0
    // solved, so here the pop-up comes from the lack of a word and not from the counts.
    game.writeDocument(core::WordToGuessHelper::solvedWordsPath("en", "cat0075"), Json(words).dump());
    list.open();
    tapRow(0);
    game.advance(900);
    EXPECT_TRUE(popUpShows());
    EXPECT_TRUE(plays().empty());
    // Giving up must not leave a category state without a word behind.
    EXPECT_FALSE(game.hasDocument(core::categoryStatePath("en", "cat0075")));
}

// Taps a second row while the first one's bubble still runs; the first must win and the second
// must be ready for a later tap.
TEST_F(ListFixture, OneRowIsHandledAtATime) {
    list.open();
    tapRow(0);
    game.advance(100);
    tapRow(1);
    game.advance(100);
    EXPECT_EQ(game.app.securedListeners.securedListenerStatus(list.rows()[1]), shell::EventListenerUtils::K_READY)
        << "the second row is let go again";
    // This brings the clock to 900 ms after the first tap and 800 after the second, so a second
    // row that had been accepted would have opened by now as well.
    game.advance(700);
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].categoryIndex, "cat0075");
    EXPECT_FALSE(game.hasDocument(core::categoryStatePath("en", "cat0024")));
}

TEST_F(ListFixture, ADragScrollsTheListAndOpensNoCategory) {
    list.open();
    const auto view = list.scene()->scrollView();
    // The finger goes down on the list and moves up 200 points, which must count as a scroll of
    // -200 and not as a tap on the row beneath it.
    game.headless.drag({{160, 300}, {160, 100}});
    game.advance(1000);
    EXPECT_DOUBLE_EQ(view->scrollY(), -200);
    EXPECT_TRUE(plays().empty());
    EXPECT_FALSE(game.hasDocument(core::categoryStatePath("en", "cat0024")));
    // The list stops at its last row.
    for (int i = 0; i < 40; ++i) game.headless.drag({{160, 540}, {160, 40}}, 50);
    const double bottom = list.rows().back()->contentBounds().yMax;
    // The last row's lower edge rests on the bottom of the screen, within a point, with no gap
    // below it.
    EXPECT_NEAR(bottom, game.app.engine.display().contentHeight(), 1);
}

// Damages one record in each way at once: a code missing, a code the content does not know, counts
// below zero and above the total, and a negative total. The rows must show sensible values while
// the stored numbers stay as they were.
TEST_F(ListFixture, ABadLanguageStateStillListsEveryCodeOnceAndLosesNothing) {
    GameStates state = list.state();
    state.categoryList->erase("cat0011");
    state.categoryList->emplace("cat0500", core::spawnDefaultCategoryRecord("cat0500", 9, false, 2, true));
    state.categoryList->at("cat0024").wordAchieved = -5;
    state.categoryList->at("cat0031").wordAchieved = 9999;
    state.categoryList->at("cat0001").totalWord = -1;
    list.store(state);
    list.open();

    std::vector<std::string> shown;
    for (const auto& row : list.rows()) shown.push_back(row->data.categoryIndex);
    // Comparing the whole sequence checks the order, the absence of duplicates, the return of the
    // missing code and the exclusion of the unknown one together.
    EXPECT_EQ(shown, game.app.content.CategoryCodeEn());
    const auto wordsOf = [&](const char* code) { return game.app.content.categoryTable("en").at(code).size(); };
    EXPECT_EQ(list.rows()[1]->data.categoryIndex, "cat0024");
    EXPECT_EQ(countOf(*list.rows()[1]), "0/" + std::to_string(wordsOf("cat0024")) + " words") << "a negative count shows 0";
    // A count above the total is shown as the total on both sides of the slash.
    EXPECT_EQ(countOf(*list.rows()[3]), std::to_string(list.rows()[3]->data.totalWord) + "/" +
                                            std::to_string(list.rows()[3]->data.totalWord) + " words");
    // The stored total of -1 is passed over and the number of words in the content table is used.
    EXPECT_EQ(list.rows()[4]->data.totalWord,
              static_cast<core::Number>(game.app.content.categoryTable("en").at("cat0001").size()));

    // What the rows corrected for display must not have been written back; the one repair that is
    // stored is the record for the missing code.
    const GameStates after = list.state();
    EXPECT_EQ(after.categoryList->at("cat0500").newChallenge, true) << "a record of an unknown code stays";
    EXPECT_EQ(after.categoryList->at("cat0024").wordAchieved, -5);
    EXPECT_EQ(after.categoryList->at("cat0031").wordAchieved, 9999);
    EXPECT_EQ(after.categoryList->at("cat0001").totalWord, -1);
    EXPECT_EQ(after.categoryList->at("cat0011").categoryLocked, false) << "the missing code got an open record";
    EXPECT_EQ(after.currentTotalCredits, state.currentTotalCredits);
}

TEST_F(ListFixture, AnUndecodableOrMissingLanguageStateStillShowsTheList) {
    for (const char* stored : {"not json", ""}) {
        // Each round gets a game of its own, so the first round's file and its copy cannot affect
        // the second.
        CategoryListGame fresh;
        if (*stored) {
            fresh.game.writeDocument(fresh.statePath(), stored);
        } else {
            fresh.game.fakes.files.remove(engine::Directory::Documents, fresh.statePath());
        }
        fresh.open();
        // Stops here on a missing list, because rows() reads through the scene.
        ASSERT_NE(fresh.scene(), nullptr) << stored;
        EXPECT_EQ(fresh.rows().size(), fresh.game.app.content.CategoryCodeEn().size()) << stored;
        EXPECT_EQ(fresh.scene()->scrollView()->alpha, 1) << stored;
        if (*stored) {
            // The text that could not be read is kept under a second name, so the player's data is
            // not lost when the list goes on without it.
            EXPECT_EQ(fresh.game.document(fresh.statePath() + ".unreadable"), stored);
        }
    }
}

// Progress of the first rows of the code list, one of each kind a row can show.
struct Progress {
    core::Number solved, total;
    std::optional<bool> newChallenge;
};
// Neighbouring counts such as 19 and 20 or 199 and 200 appear side by side. The third entry
// carries a new challenge, and the sixth leaves the flag unset altogether.
const std::vector<Progress> kVariety = {{0, 130, false}, {19, 122, false}, {20, 130, true},
                                        {199, 250, false}, {200, 250, false}, {7, 89, std::nullopt},
                                        {150, 160, false}, {30, 107, false}};

// Changes the first eight records of the language chosen at the time of the call, so choose the
// language first and open the list afterwards.
void seedVariety(CategoryListGame& list) {
    GameStates state = list.state();
    const auto& codes = list.game.app.content.categoryCodes(list.language());
    for (size_t i = 0; i < kVariety.size(); ++i) {
        auto& record = state.categoryList->at(codes[i]);
        record.wordAchieved = kVariety[i].solved;
        record.totalWord = kVariety[i].total;
        record.newChallenge = kVariety[i].newChallenge;
    }
    list.store(state);
}

struct CategoryListPictures : ::testing::TestWithParam<const char*> {
    // Saves the screen and checks a few of its pixels: the white band over the list, and a
    // point near the right edge (clear of texts, medals and ribbons) in the colour of the row
    // drawn there.
    void check(CategoryListGame& list, const std::string& name) {
        // A failed assertion in this helper ends the helper and not the test that called it. The
        // device's name goes into the file name, which keeps the profiles' pictures apart.
        ASSERT_TRUE(list.game.screenshot(name + "-" + GetParam()));
        auto shot = list.game.headless.screenshot();
        const auto& display = list.game.app.engine.display();
        EXPECT_TRUE(engine::testpixels::near(list.game.pixelAt(shot.get(), {display.contentWidth() * 0.7, 12}), 0xFFFFFF))
            << name;
        size_t checked = 0;
        // Probes at y 60, 97, 134 and so on, 4 points in from the right edge.
        for (double y = 60; y < display.contentHeight() - 10; y += 37) {
            const engine::Point at{display.contentWidth() - 4, y};
            for (const auto& row : list.rows()) {
                const engine::Bounds box = row->child(0)->contentBounds();
                // Skips probes near a row's edges, where the border could be drawn instead of the
                // body: a row from 100 to 150 is tested between 104 and 147.
                if (at.y < box.yMin + 4 || at.y > box.yMax - 3) continue;
                const unsigned body =
                    apptest::GameHarness::rgbOf(*list.game.app.blockColors.initBodyColor(static_cast<int>(row->data.themeType)));
                EXPECT_TRUE(engine::testpixels::near(list.game.pixelAt(shot.get(), at), body)) << name << " at " << y;
                ++checked;
            }
        }
        // Without this a list with no row under the probes would pass, since the loop would have
        // compared nothing.
        EXPECT_GE(checked, 3u) << name;
    }
};

TEST_P(CategoryListPictures, TopScrolledAndFrench) {
    CategoryListGame list({.device = GetParam()});
    seedVariety(list);
    list.open();
    check(list, "category-list-top");
    // A pull from 400 to 100 moves the list by -300.
    list.game.headless.drag({{160, 400}, {160, 100}});
    list.game.advance(100);
    EXPECT_DOUBLE_EQ(list.scene()->scrollView()->scrollY(), -300);
    check(list, "category-list-scrolled");
    // The English list has to go before the language changes; the seeding that follows then writes
    // to the French file.
    list.leaveTo(SceneNames::K_HOME);
    list.game.app.selection.modeSelected = "fr";
    seedVariety(list);
    list.open();
    // The new list starts at its top again, so the French picture needs the same pull to be a
    // scrolled one.
    list.game.headless.drag({{160, 400}, {160, 100}});
    list.game.advance(100);
    ASSERT_EQ(list.rows().size(), 97u);
    check(list, "category-list-french");
}

INSTANTIATE_TEST_SUITE_P(Profiles, CategoryListPictures, apptest::pictureProfiles(), apptest::profileTestName);

}  // namespace
