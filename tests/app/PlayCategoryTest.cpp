// A whole category played from the list to its congratulation and back: three words, every
// joker, a perfect word and a corrected one, a skip, the back key over a pop-up, a suspend in
// the middle of a word, the game killed there and launched again, the word found as it was.
// At the end every file holds exactly what the play was worth.
#include "app/support/PlayScreen.h"
#include "game/core/BlockType.h"
#include "game/core/WordBlockGameLogic.h"
#include "game/core/WordToGuessHelper.h"

#include <gtest/gtest.h>

namespace {

using apptest::PlayScreen;
using shell::SceneNames::K_CATEGORY_LIST;
using shell::SceneNames::K_POP_UP;

core::Number lettersOf(const std::string& word) {
    return static_cast<core::Number>(core::WordBlockGameLogic::getTotalCharacter(word));
}

TEST(PlayCategory, AWholeCategoryIsPlayedAndEveryFileHoldsItsWorth) {
    auto first = std::make_unique<PlayScreen>(apptest::PlayOptions{.realCategoryList = true});
    PlayScreen& play = *first;
    const auto start = play.file(play.languagePath());
    const core::Number credits = start["currentTotalCredits"], chances = start["currentTotalChances"];
    std::vector<std::string> words;
    core::Number earned = 0;

    // Word 1, perfect: a hint and the remove joker keep the doubling.
    play.enterFromList();
    const auto banner = play.game.headless.findAs<engine::Group>(play::PlayGroundScene2::K_BANNER);
    EXPECT_EQ(banner->childAs<engine::Text>(3)->text(), PlayScreen::K_CATEGORY_NAME);  // as the list named it
    words.push_back(*play.state().wordToGuess->word);
    play.tapJoker(0);
    EXPECT_EQ(play.state().hintViewed, 1);
    play.tapJoker(1, 2000);
    EXPECT_FALSE(play.firstDecoy().has_value());
    play.solve();
    play.advance(1500);
    ASSERT_EQ(play.winOverlay->entries.size(), 1u);
    EXPECT_EQ(play.lastWin().wordAchieved, 1);
    EXPECT_TRUE(play.game.app.chances.perfectBonus);
    play.next();
    earned += 2 * lettersOf(words[0]);
    EXPECT_EQ(play.screen().gameStates().currentTotalCredits, credits + earned);

    // Word 2, corrected: a block placed and taken back, then the show joker.
    words.push_back(*play.state().wordToGuess->word);
    ASSERT_NE(words[1], words[0]);
    const size_t loose = play.blockOfSlot(play.slots());
    play.tapBlock(loose);
    EXPECT_EQ(play.records()[loose].areaIndex, 1);
    play.tapBlock(loose);  // back home: no longer perfect
    EXPECT_FALSE(play.game.app.chances.perfectBonus);
    play.tapJoker(2, 1500);
    size_t locked = 0;
    for (const auto& record : play.records()) locked += record.blockType == core::BlockType::K_TYPE_BLOCK_JOKER_SHOW;
    EXPECT_EQ(locked, 1u);
    play.solve();
    play.advance(1500);
    ASSERT_EQ(play.winOverlay->entries.size(), 2u);
    EXPECT_EQ(play.lastWin().wordAchieved, 2);
    play.next();
    earned += lettersOf(words[1]);

    // Word 3, the last: skipped (the one word left comes back with new blocks), its decoys
    // thrown out, a second remove's notice closed by the back key, one block placed.
    const std::string last = *play.state().wordToGuess->word;
    play.tapJoker(3, 4000);
    EXPECT_EQ(play.state().wordToGuess->word, last);
    EXPECT_EQ(play.screen().gameStates().currentTotalCredits, credits + earned);
    play.tapJoker(1, 2000);
    play.tapJoker(1, 1200);
    ASSERT_EQ(play.game.overlay(), K_POP_UP);
    EXPECT_TRUE(play.game.headless.pressBack());
    play.advance(500);
    EXPECT_EQ(play.game.overlay(), "");
    ASSERT_TRUE(play.onPlayScreen());
    play.tapBlock(play.blockOfSlot(1));
    const core::GameState1 midWord = play.state();

    // The game goes to the background mid-word, and is killed there.
    play.game.headless.suspend();
    EXPECT_EQ(core::GameState1::fromJson(play.file(play.categoryPath())), midWord);
    PlayScreen again({.realCategoryList = true});
    again.takeDocumentsOf(play);
    first.reset();

    // Launched again, the category entered from the list: the word as it was left.
    again.enterFromList();
    EXPECT_EQ(again.state(), midWord);
    const size_t placed = again.blockOfSlot(1);
    EXPECT_DOUBLE_EQ(again.block(placed).x, again.dock(1).x);
    EXPECT_TRUE(again.game.app.jokerGate.isAcitivateRemove);  // its decoys are gone already
    again.solve();
    again.advance(1500);
    ASSERT_EQ(again.winOverlay->entries.size(), 1u);
    EXPECT_EQ(again.lastWin().wordAchieved, 3);
    again.next();
    earned += 2 * lettersOf(last);
    words.push_back(last);

    // The category is complete: its congratulation, then back to the list.
    again.advance(1500);
    ASSERT_EQ(again.game.overlay(), K_POP_UP);
    again.tapNamed("buttonOk", 2500);
    EXPECT_EQ(again.game.currentScene(), K_CATEGORY_LIST);

    const auto language = again.file(again.languagePath());
    EXPECT_EQ(language["currentTotalCredits"], credits + earned);
    EXPECT_EQ(language["currentTotalChances"], chances);
    EXPECT_EQ(language["totalWordGuessed"], 3);
    EXPECT_EQ(language["categoryList"]["cat0001"]["wordAchieved"], 3);
    EXPECT_EQ(language["categoryList"]["cat0001"]["totalWord"], 3);
    const auto french = again.file(again.languagePath("fr"));
    EXPECT_EQ(french["currentTotalCredits"], credits + earned);
    EXPECT_EQ(french["currentTotalChances"], chances);
    EXPECT_EQ(french["totalWordGuessed"], 0);
    EXPECT_EQ(again.file(core::WordToGuessHelper::solvedWordsPath("en", PlayScreen::K_CATEGORY)), core::Json(words));
    const auto category = core::GameState1::fromJson(again.file(again.categoryPath()));
    EXPECT_EQ(category.wordToGuess->word, last);
    EXPECT_TRUE(core::WordBlockGameLogic::isCorrectWord(category));
    EXPECT_EQ(category.perfectBonus, true);
    EXPECT_EQ(again.file("NewGameState/latestState")["categoryIndex"], "cat0001");
}

}  // namespace
