/*
 * Checks how a language's saved state is made and kept in step with the word content. A new state
 * takes its credits and chances from a stored list of starting values, or from built-in ones where
 * that list is missing or damaged, and gets one record for each code of the language. An update
 * works on the saved document instead: it is given only the language, reads the state, adjusts the
 * records and writes them back. A test therefore saves its state before the update and reads it
 * again afterwards.
 */
#include "core/support/CoreWorld.h"

#include <gtest/gtest.h>

namespace {

using core::Json;
using coretest::CoreWorld;
using coretest::languageOf;

// Fourteen English categories, so that the colours wrap and the locks start at the fifth.
core::WordContent fourteenCategories() {
    // The codes go up here, so a category's place, its number and its word count are the same
    // value; the checks on totals lean on that.
    core::LanguageContent english;
    for (int i = 1; i <= 14; ++i) {
        const std::string code = (i < 10 ? "cat000" : "cat00") + std::to_string(i);
        english.codes.push_back(code);
        english.names.emplace(code, "NAME");
        english.words.emplace(code, std::vector<std::string>(static_cast<size_t>(i), "WORD"));
    }
    return core::WordContent(english, languageOf({{"cat0001", {"UN", "DEUX"}}}));
}

class LanguageStateTest : public ::testing::Test {
protected:
    CoreWorld world{fourteenCategories()};
};

TEST_F(LanguageStateTest, NewRecordTakesTheStartingDefaultsAndEveryCode) {
    const auto state = world.languages.spawnDefaultGameStates("en");
    // No starting values have been saved yet, so the built-in 200 and 20 apply.
    EXPECT_EQ(state.currentTotalCredits, 200);
    EXPECT_EQ(state.currentTotalChances, 20);
    EXPECT_EQ(state.totalWordGuessed, 0);
    EXPECT_EQ(state.propTest, 0);
    EXPECT_FALSE(state.currentGlobalMove.has_value());
    ASSERT_EQ(state.categoryList->size(), 14u);
    const auto& codes = world.content.CategoryCodeEn();
    // Places count from 1: places 1 to 4 are open and 5 to 14 locked. The colour of place 12 is 12
    // and that of place 13 is 1 again.
    for (size_t position = 1; position <= codes.size(); ++position) {
        const auto& record = state.categoryList->at(codes[position - 1]);
        EXPECT_EQ(record.categoryName, codes[position - 1]);
        EXPECT_EQ(record.totalWord, static_cast<core::Number>(position));
        EXPECT_EQ(record.categoryLocked, position > 4) << position;
        EXPECT_EQ(record.themeType, static_cast<core::Number>((position - 1) % 12 + 1));
        EXPECT_EQ(record.newChallenge, false);
        EXPECT_EQ(record.wordAchieved, 0);
        EXPECT_EQ(record.starCollected, 0);
    }
    EXPECT_EQ(world.languages.spawnDefaultGameStates("fr").categoryList->size(), 1u);
}

TEST_F(LanguageStateTest, StartingValuesComeFromTheFirstReceivedRecord) {
    // The first entry has no chances. Saving fills the gap with the built-in 20, not with the 3 of
    // the second entry, which is stored but not used for a new state.
    world.states.saveInitializationCredits(Json::array({{{"Values", 500}}, {{"Values", 7}, {"chances", 3}}}));
    const auto state = world.languages.spawnDefaultGameStates("en");
    EXPECT_EQ(state.currentTotalCredits, 500);
    EXPECT_EQ(state.currentTotalChances, 20);
    EXPECT_EQ(world.document("NewGameState/initialCredits"),
              Json::array({{{"Values", 500}, {"chances", 20}}, {{"Values", 7}, {"chances", 3}}}));
    // A second save replaces the list, and the next read already gives the new value.
    world.states.saveInitializationCredits(Json::array({{{"Values", 50}, {"chances", 4}}}));
    EXPECT_EQ(world.languages.getDefaultChances(), 4);
}

TEST_F(LanguageStateTest, DamagedStartingValuesFallBackToTheBuiltInOnes) {
    // In turn: an object in place of the list, an empty list, an entry without Values, Values as
    // text, a number in place of an entry, and JSON that breaks off. In the third the chances of 2
    // are ignored too: without a usable Values both numbers fall back.
    for (const char* stored : {R"({"Values":5})", "[]", R"([{"chances":2}])", R"([{"Values":"5"}])", R"([3])",
                               "[{\"Values\":"}) {
        world.putDocument("NewGameState/initialCredits", stored);
        EXPECT_EQ(world.languages.getDefaultCredits(), 200) << stored;
        EXPECT_EQ(world.languages.getDefaultChances(), 20) << stored;
        EXPECT_EQ(world.languages.spawnDefaultGameStates("en").currentTotalCredits, 200) << stored;
    }
    // The other way round the fall back is partial: a good Values is kept and only the chances
    // given as text are replaced.
    world.putDocument("NewGameState/initialCredits", R"([{"Values":300,"chances":"2"}])");
    EXPECT_EQ(world.languages.getDefaultCredits(), 300);
    EXPECT_EQ(world.languages.getDefaultChances(), 20);
}

// Each record is changed in one way before the update, and cat0001 is left alone to show that a
// record already in step is not touched.
TEST_F(LanguageStateTest, UpdateFollowsTheWordListsAndAddsNewCodesLocked) {
    auto state = world.languages.spawnDefaultGameStates("en");
    auto& categories = *state.categoryList;
    categories.at("cat0002").totalWord = 1;         // grew to 2
    categories.at("cat0002").wordAchieved = 1;
    categories.at("cat0005").totalWord = 40;        // shrank to 5
    categories.at("cat0005").newChallenge = true;
    categories.at("cat0006").totalWord = 40;        // shrank, flag stays false
    categories.at("cat0007").totalWord.reset();     // damaged: takes the count only
    categories.erase("cat0003");                    // added since
    categories.emplace("cat0099", core::spawnDefaultCategoryRecord("cat0099", 3, false, 1, false));
    world.states.saveGameState(state, core::LanguageState::path("en"));

    world.languages.checkUpdateNewCategory("en");
    // The update changed the document and not the local state, which still holds the values from
    // before and serves for comparison.
    const auto updated = *world.states.loadGameStateAs<core::GameStates>(core::LanguageState::path("en"));
    const auto& after = *updated.categoryList;
    // Growing from 1 word to 2 raises the new-challenge flag. Shrinking from 40 leaves it as it
    // was, true for cat0005 and false for cat0006.
    EXPECT_EQ(after.at("cat0002").totalWord, 2);
    EXPECT_EQ(after.at("cat0002").newChallenge, true);
    EXPECT_EQ(after.at("cat0002").wordAchieved, 1);
    EXPECT_EQ(after.at("cat0005").totalWord, 5);
    EXPECT_EQ(after.at("cat0005").newChallenge, true);
    EXPECT_EQ(after.at("cat0006").newChallenge, false);
    EXPECT_EQ(after.at("cat0007").totalWord, 7);
    EXPECT_EQ(after.at("cat0007").newChallenge, false);
    // An added code is locked even at the third place, which would be open in a new state.
    EXPECT_EQ(after.at("cat0003"), core::spawnDefaultCategoryRecord("cat0003", 3, true, 3, false));
    EXPECT_EQ(after.at("cat0099").totalWord, 3) << "records of codes no longer listed stay";
    EXPECT_EQ(after.at("cat0001"), state.categoryList->at("cat0001"));
}

TEST_F(LanguageStateTest, UpdateWithoutAFileWritesNothing) {
    world.languages.checkUpdateNewCategory("fr");
    EXPECT_FALSE(world.hasDocument(core::LanguageState::path("fr")));
}

// A saved state without a category map gets one from the code list. Its record counts as added and
// is locked, although a new state would open the first place; the credits stay at 9.
TEST_F(LanguageStateTest, UpdateBuildsAMissingCategoryMap) {
    world.putDocument(core::LanguageState::path("fr"), R"({"currentTotalCredits":9})");
    world.languages.checkUpdateNewCategory("fr");
    const Json stored = world.document(core::LanguageState::path("fr"));
    EXPECT_EQ(stored.at("currentTotalCredits"), 9);
    EXPECT_EQ(stored.at("categoryList").at("cat0001").at("totalWord"), 2);
    EXPECT_EQ(stored.at("categoryList").at("cat0001").at("categoryLocked"), true);
}

}  // namespace
