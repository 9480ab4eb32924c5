// A solved word's Next: the crediting, the game network and latestState, the category's last
// word with its congratulation, and which files each step of play writes.
#include "app/support/PlayScreen.h"
#include "game/core/WordBlockGameLogic.h"
#include "game/core/WordToGuessHelper.h"
#include "game/play/TotalWordAndLevelViewBuilder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using apptest::PlayScreen;
using shell::SceneNames::K_CATEGORY_LIST;
using shell::SceneNames::K_POP_UP;

// Paths are relative to the Documents directory, and the tests compare them with the names the
// file fake records, so they have to match the game's spelling exactly.
const std::string kSolvedList = core::WordToGuessHelper::solvedWordsPath("en", PlayScreen::K_CATEGORY);
const std::string kLatest = "NewGameState/latestState";

// The game with SPADE and TROWEL solved: WATERING-CAN is the category's last word.
void solveAllButTheLast(PlayScreen& play) {
    // The folder comes first so that the list written next has a place to go.
    play.game.app.directories.createDirectory(core::categoryFolder("en", PlayScreen::K_CATEGORY), core::Directory::Documents);
    play.game.writeDocument(kSolvedList, R"(["SPADE","TROWEL"])");
    // The two counters have to agree with the two words in the list above, since the last-word
    // test expects 3 for both after one more win. The points are left alone, so that test counts
    // up from 200.
    play.changeLanguageState({{"categoryList", {{"cat0001", {{"wordAchieved", 2}}}}}, {"totalWordGuessed", 2}});
}

// Reads the count from the text drawn in the header, not from the state, so it shows whether the
// view was refreshed. Nothing checks for a missing header: call it only while the play screen is
// up. The result is a string, hence comparisons with "3" and not 3.
std::string headerCount(const PlayScreen& play) {
    return play.game.headless.findAs<engine::Group>("wordsAndRank")
        ->childAs<engine::Text>(play::TotalWordAndLevelViewBuilder::K_COUNT)
        ->text();
}

// OK and cancel both leave for the category list, while the back key only closes the pop-up and
// the player stays on the solved word. The files must end up the same whichever way is taken.
TEST(PlayWin, TheLastWordEndsTheCategoryWithItsCongratulation) {
    struct Case {
        const char* closedBy;
        std::function<void(PlayScreen&)> close;
        // Whether closing the pop-up leads to the category list by itself; false selects the extra
        // steps that leave through the back button.
        bool leaves;
    };
    // The 2000 ms waits outlast the 1300 ms a confirm pop-up takes from the tap to its action.
    const std::vector<Case> cases = {
        {"its OK", [](PlayScreen& p) { p.tapNamed("buttonOk", 2000); }, true},
        {"its cancel", [](PlayScreen& p) { p.tapNamed("buttonCancel", 2000); }, true},
        {"the back key", [](PlayScreen& p) { p.game.headless.pressBack(); p.advance(2000); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closedBy);
        PlayScreen play;
        solveAllButTheLast(play);
        play.enterAndSettle();
        // Guards the setup: if another word were drawn, the category would not end here and the
        // rest of the test would mean nothing.
        ASSERT_EQ(play.state().wordToGuess->word, "WATERING-CAN");
        play.solve();
        play.advance(1500);
        auto leaving = play.state();  // the solved word, as it is saved when the screen is left
        // Stands in for Next on the win overlay. Despite its name this call does the work: the
        // word is credited at once, so the header shows 3 before the overlay has started to hide.
        play.screen().isGameOverSceneHidden();
        EXPECT_EQ(headerCount(play), "3");
        EXPECT_EQ(play.state().wordToGuess->word, "WATERING-CAN");  // no new word
        // The congratulation waits for the end of this 500 ms slide: it is absent at 480 ms and
        // there at 500 ms.
        play.game.app.engine.scenes().hideOverlay({.effect = engine::SceneEffect::slideUp, .time = 500});
        play.advance(480);
        EXPECT_NE(play.game.overlay(), K_POP_UP);
        play.advance(20);
        ASSERT_EQ(play.game.overlay(), K_POP_UP);
        const auto& confirm = play.game.app.popUps.confirm;
        EXPECT_EQ(confirm.title->text(), "Quorvane");
        EXPECT_EQ(confirm.description->text(), "Congratulations! You have found every word of this category.");
        // Gives the card time to rise into place before a button is tapped.
        play.advance(1000);
        c.close(play);
        // Comparing the two booleans checks both directions: leaving when expected and staying
        // when not.
        EXPECT_EQ(play.game.currentScene() == K_CATEGORY_LIST, c.leaves);
        if (!c.leaves) {
            // The solved word stays on its slots, hidden; the jokers find it right again but
            // bring no second overlay; the back button then leaves and saves.
            for (const auto& block : play.screen().blocks())
                if (block->areaIndex) {
                    // A block with an areaIndex sits in a slot; blocks still in the tray are not
                    // checked.
                    EXPECT_EQ(block->alpha, 0);
                }
            play.tapJoker(1, 2000);
            play.tapJoker(2, 2000);
            // The single entry is the win from solve(); a second one would mean a joker had
            // announced the same word again.
            EXPECT_EQ(play.winOverlay->entries.size(), 1u);
            EXPECT_TRUE(core::WordBlockGameLogic::isCorrectWord(play.state()));
            // Taken again because the jokers may have changed the blocks since the first copy, and
            // the save on leaving must match the latest state.
            leaving = play.state();
            play.tapNamed(play::PlayGroundScene2::K_BACK_AREA, 600);
            EXPECT_EQ(play.game.currentScene(), K_CATEGORY_LIST);
        }
        EXPECT_EQ(play.file(kSolvedList), core::Json::parse(R"(["SPADE","TROWEL","WATERING-CAN"])"));
        const auto language = play.file(play.languagePath());
        EXPECT_EQ(language["categoryList"]["cat0001"]["wordAchieved"], 3);
        EXPECT_EQ(language["totalWordGuessed"], 3);
        // The word adds 22 to the 200 points at the start, and the total must be 222 however the
        // pop-up was closed, so the word is credited once.
        EXPECT_EQ(language["currentTotalCredits"], 200 + 22);
        // The category file keeps the solved word, because no new word replaced it.
        EXPECT_EQ(core::GameState1::fromJson(play.file(play.categoryPath())), leaving);
    }
}

// Runs once with a recorded failed step and once without; the scores and the header must come out
// the same in both.
TEST(PlayWin, NextRecordsTheStuckStepAndTellsTheGameNetwork) {
    for (std::optional<std::string> failed : {std::optional<std::string>("pushRankingToLeaderboard"),
                                              std::optional<std::string>()}) {
        SCOPED_TRACE(failed.value_or("none"));
        PlayScreen play;
        // Set before the screen is entered, so the value is already there when Next writes
        // latestState.
        play.game.app.errorState.errorFunction = failed;
        play.enterAndSettle();
        play.solve();
        play.advance(1500);
        // Counted just before Next, so scores sent earlier do not enter into the comparison.
        const size_t scores = play.game.fakes.gameNetwork.scores().size();
        play.next();
        const auto latest = play.file(kLatest);
        // Without a failed step the key must be absent altogether, not present with a null value.
        EXPECT_EQ(latest.contains("stuckingCategoryFunction"), failed.has_value());
        if (failed) {
            EXPECT_EQ(latest["stuckingCategoryFunction"], *failed);
        }
        // One score at Next and one at the next word's sync, both with the new points.
        ASSERT_EQ(play.game.fakes.gameNetwork.scores().size(), scores + 2);
        // Index `scores` is the first score sent after the count was taken; 210 is the starting
        // 200 plus 10 for this word.
        EXPECT_EQ(play.game.fakes.gameNetwork.scores()[scores].second, 210);
        EXPECT_EQ(headerCount(play), "1");
    }
}

// Checks each arrival 20 ms before it is due and again when it is due, which pins both the order
// and the timing of the new word's entrance.
TEST(PlayWin, TheNextWordComesInOnTimeAndTakesTouchesOnceLanded) {
    PlayScreen play;
    play.enterAndSettle();
    play.solve();
    play.advance(1500);
    play.screen().isGameOverSceneHidden();
    play.game.app.engine.scenes().hideOverlay({.effect = engine::SceneEffect::slideUp, .time = 500});
    // Time zero for every time below is the moment the overlay starts to hide.
    const int64_t next = play.game.headless.now();
    // Turns a time counted from `next` into the step still to go: standing at 400, advanceTo(580)
    // advances 180 ms. The clock cannot go back, so calls need rising times.
    auto advanceTo = [&](int64_t ms) { play.advance(next + ms - play.game.headless.now()); };
    const auto homes = play.screen().homePositions();
    const auto n = static_cast<int64_t>(homes.size());  // the last block lands at 500 + 100 n ms
    ASSERT_GE(n, 3);
    struct Case {
        const char* what;
        int64_t before, at;
        std::function<bool()> done;
    };
    // The checks read the screen each time they are called, so the same one gives false before the
    // arrival and true at it. With ten blocks the last would be due at 1500 ms and still on its
    // way at 1480 ms.
    const std::vector<Case> cases = {
        {"slot 1 pops in", 380, 400, [&] { return play.dock(1).alpha == 1; }},
        {"tray block 1 lands", 580, 600, [&] { return play.block(0).y == homes[0].y; }},
        {"slot 2 pops in", 780, 800, [&] { return play.dock(2).alpha == 1; }},
        {"the last tray block lands", 480 + 100 * n, 500 + 100 * n,
         [&] { return play.block(homes.size() - 1).y == homes.back().y; }},
    };
    for (const Case& c : cases) {
        advanceTo(c.before);
        EXPECT_FALSE(c.done()) << c.what;
        advanceTo(c.at);
        EXPECT_TRUE(c.done()) << c.what;
        // At 600 ms the first block is home but later ones are still flying, so even a landed
        // block must ignore a tap. The wait of 0 keeps the clock from moving on to the next
        // arrival.
        if (c.at == 600) {
            // Touches are held while the other blocks fly in.
            const auto before = play.state();
            play.tapBlock(0, 0);
            EXPECT_EQ(play.state(), before);
        }
    }
    // Once they have landed, touches are taken.
    EXPECT_EQ(play.game.app.engine.stage().focus(), nullptr);
    // The same kind of tap now works: the block goes to slot 1, which is free because nothing has
    // been placed yet.
    play.tapBlock(play.blockOfSlot(1));
    EXPECT_EQ(play.records()[play.blockOfSlot(1)].areaIndex, 1);
}

// Moving blocks writes nothing; the solved-word list follows each credited word; the state
// files wait for the moments of saving.
TEST(PlayWin, EachStepWritesOnlyItsFiles) {
    PlayScreen play;
    play.changeLanguageState({{"currentTotalCredits", 345}});  // so that sharing the points changes the French file
    play.enterAndSettle();
    const std::string french = play.languagePath("fr");
    struct Step {
        const char* name;
        std::function<void()> act;
        // The watched files this step must write; those left out must stay untouched during it.
        std::set<std::string> written;
    };
    // The steps share one game and build on each other, so their order matters: Next needs the
    // solved word before it, and resume needs the suspend.
    const std::vector<Step> steps = {
        {"a tap", [&] { play.tapBlock(play.blockOfSlot(2)); }, {}},
        {"a drag", [&] { play.dragBlock(play.blockOfSlot(2), {40, 400}); }, {}},
        {"a hint", [&] { play.tapJoker(0); }, {}},
        {"the remove joker", [&] { play.tapJoker(1, 2000); }, {}},
        {"the show joker", [&] { play.tapJoker(2, 2000); }, {}},
        {"a skip", [&] { play.tapJoker(3, 4000); }, {}},
        {"a solved word", [&] { play.solve(); play.advance(1500); }, {}},
        {"its Next", [&] { play.next(); }, {kSolvedList, kLatest}},
        {"a suspend", [&] { play.game.headless.suspend(); }, {play.languagePath(), play.categoryPath(), kLatest, french}},
        {"a resume", [&] { play.game.headless.resume(); }, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const auto& calls = play.game.fakes.files.calls();
        // `calls` is a reference to a growing log, so the size before the step marks where its own
        // entries begin.
        const size_t from = calls.size();
        step.act();
        std::set<std::string> written;
        // Reads and other directories are passed over, and the set counts a file written twice as
        // one.
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].operation == "write" && calls[i].dir == engine::Directory::Documents) written.insert(calls[i].name);
        // Only these five paths are compared; a write to another document would not fail the step.
        for (const auto& path : {play.languagePath(), play.categoryPath(), kSolvedList, kLatest, french})
            EXPECT_EQ(written.count(path), step.written.count(path)) << path;
        // Whatever was written is whole.
        for (const auto& [path, text] : play.game.fakes.files.filesIn(engine::Directory::Documents))
            EXPECT_FALSE(core::Json::parse(text, nullptr, false).is_discarded()) << path;
    }
}

}  // namespace
