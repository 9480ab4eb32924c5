/*
 * Checks how the next word to guess and the decoy words are drawn, over a small content written in
 * code. The tests script draws with world.random.push(), call the helper, and compare the word and
 * often random.bounds, the number of choices offered at each draw. Draws count from 1, so a 3 over
 * ONE, TWO, THREE, FOUR gives THREE. Solved words and decoys are kept in separate documents under
 * NewGameState, written through the same helper that reads them back.
 */
#include "core/support/CoreWorld.h"

#include <gtest/gtest.h>

namespace {

using core::Json;
using coretest::CoreWorld;
using coretest::languageOf;

// The English lists hold 4, 2 and 1 words, so a recorded bound tells which category was drawn.
// French reuses two of the codes with other words, so a mix-up of languages shows in the result.
core::WordContent choiceContent() {
    return core::WordContent(
        languageOf({{"cat0001", {"ONE", "TWO", "THREE", "FOUR"}}, {"cat0002", {"FIVE", "SIX"}}, {"cat0003", {"SEVEN"}}}),
        languageOf({{"cat0001", {"UN", "DEUX", "TROIS"}}, {"cat0002", {"ÉTÉ", "HIVER"}}}));
}

class WordChoice : public ::testing::Test {
protected:
    CoreWorld world{choiceContent()};
    // The folder comes first because CoreWorld makes only the two language folders, and the solved
    // list lies one level deeper.
    void solve(const std::string& language, const std::string& code, std::initializer_list<const char*> solved) {
        world.makeCategoryFolder(language, code);
        for (const char* word : solved) world.words.saveWordByCategory(code, std::string(word), language);
    }
};

TEST_F(WordChoice, FirstWordIsDrawnFromEveryWord) {
    world.random.push(3);
    EXPECT_EQ(world.words.generateValidWordToGuess("cat0001", "en"), "THREE");
    EXPECT_EQ(world.random.bounds, (std::vector<int>{4}));
}

TEST_F(WordChoice, SolvedWordsAreLeftOutInListOrder) {
    // Solved words are taken out before the draw: ONE and THREE remain, the bound is 2, and draw 2
    // gives THREE.
    solve("en", "cat0001", {"TWO", "FOUR"});
    world.random.push(2);
    EXPECT_EQ(world.words.generateValidWordToGuess("cat0001", "en"), "THREE");
    EXPECT_EQ(world.random.bounds, (std::vector<int>{2}));
}

TEST_F(WordChoice, TheLastUnsolvedWordIsAlwaysDrawnAndThenNothing) {
    solve("en", "cat0001", {"ONE", "TWO", "FOUR"});
    // No draw is scripted here, since with a single candidate left the result cannot depend on
    // one.
    for (int skip = 0; skip < 3; ++skip) EXPECT_EQ(world.words.generateValidWordToGuess("cat0001", "en"), "THREE");
    solve("en", "cat0001", {"THREE"});
    EXPECT_EQ(world.words.generateValidWordToGuess("cat0001", "en"), std::nullopt);
}

TEST_F(WordChoice, LanguagesKeepSeparateListsAndAnyOtherValueIsFrench) {
    solve("fr", "cat0002", {"ÉTÉ"});
    EXPECT_EQ(world.document("NewGameState/fr/cat0002/isUsedWordsList"), Json::array({"ÉTÉ"}));
    EXPECT_EQ(world.words.generateValidWordToGuess("cat0002", "fr"), "HIVER");
    world.random.push(1);
    EXPECT_EQ(world.words.generateValidWordToGuess("cat0002", "en"), "FIVE");
    world.random.push(2);
    EXPECT_EQ(world.words.generateValidWordToGuess("cat0002", "de"), "HIVER");
}

TEST_F(WordChoice, SavingAWordNeedsBothTheCodeAndTheWord) {
    world.makeCategoryFolder("en", "cat0001");
    world.words.saveWordByCategory(std::nullopt, std::string("ONE"), "en");
    world.words.saveWordByCategory(std::string("cat0001"), std::nullopt, "en");
    EXPECT_FALSE(world.hasDocument("NewGameState/en/cat0001/isUsedWordsList"));
    world.words.saveWordByCategory(std::string("cat0001"), std::string("ONE"), "en");
    world.words.saveWordByCategory(std::string("cat0001"), std::string("TWO"), "en");
    EXPECT_EQ(world.document("NewGameState/en/cat0001/isUsedWordsList"), Json::array({"ONE", "TWO"}));
}

TEST_F(WordChoice, AnUnknownCategoryIsAClearError) {
    EXPECT_THROW(world.words.generateValidWordToGuess("cat0042", "en"), std::invalid_argument);
}

// A damaged solved-word list costs only what cannot be read: the words drawn next leave out
// every solved word that can still be read.
TEST_F(WordChoice, DamagedListsKeepWhatCanBeRead) {
    world.makeCategoryFolder("en", "cat0001");
    const std::string path = "NewGameState/en/cat0001/isUsedWordsList";
    struct Case {
        const char* stored;
        int candidates;     // the words left to draw from
        bool setAside;
    };
    // In the first list only the number is skipped: ONE and THREE still count as solved, which
    // leaves TWO and FOUR. The empty object is read as an empty list and stays in place, while an
    // object with content is set aside.
    const Case cases[] = {
        {R"(["ONE", 2, "THREE"])", 2, false},
        {R"({"ONE":1})", 4, true},
        {"7", 4, true},
        {R"(["ONE", "TW)", 4, true},
        {"{}", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        world.putDocument(path, c.stored);
        // Bounds pile up over the whole test, so each case starts from an empty record.
        world.random.bounds.clear();
        EXPECT_NE(world.words.generateValidWordToGuess("cat0001", "en"), std::nullopt);
        EXPECT_EQ(world.random.bounds, (std::vector<int>{c.candidates}));
        EXPECT_EQ(world.hasDocument(path + ".unreadable"), c.setAside);
        if (c.setAside) {
            EXPECT_EQ(world.documentText(path + ".unreadable"), c.stored);
        }
        // The copy set aside by one case would otherwise still be there when the last case expects
        // none.
        std::filesystem::remove(world.temp.path() / "documents" / (path + ".unreadable"));
    }
    EXPECT_TRUE(world.log.saw(path + "[1]: expected a text, got number; read as absent"));
}

TEST_F(WordChoice, DecoyCategoriesHaveTheSameChanceAndWordsComeFromTheDrawnOne) {
    // The category is drawn first, then a word in it. SEVEN thus has one chance in 3, but ONE only
    // one in 12.
    world.random.push(3);
    world.random.push(1);
    EXPECT_EQ(world.words.generateBadWord("en"), "SEVEN");
    EXPECT_EQ(world.random.bounds, (std::vector<int>{3, 1}));
}

TEST_F(WordChoice, DecoyDrawsAvoidTheDecoyList) {
    world.words.saveWrongWord("ONE", "en");
    world.words.saveWrongWord("TWO", "en");
    // Category 1, then ONE and TWO again before FOUR.
    for (int draw : {1, 1, 2, 2, 1, 4}) world.random.push(draw);
    // A word already on the decoy list is drawn again within the same category, which is why six
    // draws are used up and not two.
    EXPECT_EQ(world.words.generateBadWord("en"), "FOUR");
    EXPECT_EQ(world.random.left(), 0u);
}

TEST_F(WordChoice, AnExhaustedCategoryMakesAnotherCategoryBeDrawn) {
    world.words.saveWrongWord("SEVEN", "en");
    world.random.push(3);  // cat0003: its one word is a decoy already
    world.random.push(2);  // of cat0001 and cat0002 left: cat0002
    world.random.push(2);
    EXPECT_EQ(world.words.generateBadWord("en"), "SIX");
    // There is no bound of 1 after the first 3: a category with nothing left is dropped without
    // drawing a word from it.
    EXPECT_EQ(world.random.bounds, (std::vector<int>{3, 2, 2}));
}

TEST_F(WordChoice, WithEveryWordADecoyThereIsNoDecoyWord) {
    for (const char* word : {"UN", "DEUX", "TROIS", "ÉTÉ", "HIVER"}) world.words.saveWrongWord(word, "fr");
    EXPECT_EQ(world.words.generateBadWord("fr"), std::nullopt);
    EXPECT_EQ(world.random.bounds, (std::vector<int>{2, 1}));
}

TEST_F(WordChoice, DecoysOfOneSetUpAreAllDifferentAndTheListResets) {
    std::vector<std::string> drawn;
    // The English lists hold 4 + 2 + 1 = 7 words, so the eighth call finds none.
    for (int i = 0; i < 7; ++i) {
        const auto word = world.words.generateBadWord("en");
        ASSERT_TRUE(word.has_value());
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), *word), 0) << *word;
        drawn.push_back(*word);
        // Drawing does not record the word; the caller has to save it before the next draw.
        world.words.saveWrongWord(*word, "en");
    }
    EXPECT_EQ(world.words.generateBadWord("en"), std::nullopt);
    EXPECT_EQ(world.document("NewGameState/en/wrongWordList"), Json(drawn));
    world.words.resetWrongWordList("en");
    EXPECT_EQ(world.document("NewGameState/en/wrongWordList"), Json::array());
    world.words.resetWrongWordList("fr");
    EXPECT_EQ(world.document("NewGameState/fr/wrongWordList"), Json::array());
}

}  // namespace
