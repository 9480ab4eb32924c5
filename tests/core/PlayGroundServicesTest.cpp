// The play screen's view models: which exist for which inputs, what they copy and what they
// share with the word state, and the next-word set-up that hands a fresh set of them back.
#include "game/core/DockType.h"
#include "game/core/PlayGroundServices.h"
#include "core/support/CoreWorld.h"

#include <gtest/gtest.h>

namespace {

using core::GameState1;
using core::GameStates;
using core::PlayGroundServices;

// Texts that show which key and language were asked for.
class EchoTexts : public core::TextLookup {
public:
    // Asking for playground.word in fr gives playground.word@fr, so a wrong key or a wrong
    // language shows up in the compared text.
    std::string getTextWithLanguage(const std::string& key, const std::string& language) const override {
        return key + "@" + language;
    }
};

// Sets the three counters that the header models read and leaves the other fields of the state as
// constructed.
GameStates languageState(core::Number points, core::Number chances, core::Number solved) {
    GameStates states;
    states.currentTotalCredits = points;
    states.currentTotalChances = chances;
    states.totalWordGuessed = solved;
    return states;
}

GameState1 wordState(core::Number slots, core::Number separator, const std::string& kind) {
    GameState1 state = core::spawnDefaultGameState1();
    state.guessBlockNumber = slots;
    state.separatorIndex = separator;
    state.separatorType = kind;
    // Four blocks whatever the number of slots: these tests need a list to share, not one that
    // fits a word.
    state.blockList = std::vector<core::BlockRecord>(4, core::spawnDefaultBlockRecord());
    return state;
}

// The three inputs work independently. The word state gives the docks and the letter blocks, the
// language state gives the three counters, and the category gives the banner.
TEST(PlayGroundServices, EachModelExistsExactlyWhenItsInputIsGiven) {
    const EchoTexts texts;
    const GameState1 word = wordState(5, 0, "none");
    const GameStates language = languageState(200, 20, 3);
    struct Case {
        const char* name;
        // A null pointer stands for an input that is not given, as nullopt does for the category.
        const GameState1* word;
        const GameStates* language;
        std::optional<std::string> category;
    };
    for (const Case& c : {Case{"language only", nullptr, &language, std::nullopt},
                          Case{"word only", &word, nullptr, std::nullopt},
                          Case{"category only", nullptr, nullptr, "Fruits"},
                          Case{"all three", &word, &language, "Fruits"},
                          Case{"none", nullptr, nullptr, std::nullopt}}) {
        const PlayGroundServices services(c.word, c.language, c.category, texts, "en");
        EXPECT_EQ(services.category.has_value(), c.category.has_value()) << c.name;
        EXPECT_EQ(services.docks.has_value(), c.word != nullptr) << c.name;
        EXPECT_EQ(services.lettersBlocks.has_value(), c.word != nullptr) << c.name;
        EXPECT_EQ(services.TotalWordAndLevel.has_value(), c.language != nullptr) << c.name;
        EXPECT_EQ(services.PlayerCredit.has_value(), c.language != nullptr) << c.name;
        EXPECT_EQ(services.chance.has_value(), c.language != nullptr) << c.name;
    }
}

TEST(PlayGroundServices, DocksModelTakesTheSlotsAndTheSeparator) {
    const EchoTexts texts;
    struct Case {
        GameState1 state;
        core::Number slots, separator;
        std::string kind;
    };
    // A default state and one without the fields have to give the same model: 0 slots, separator 0
    // and the kind "none".
    GameState1 blank = core::spawnDefaultGameState1();
    GameState1 bare;  // read from a file that lacks the fields
    for (const Case& c : {Case{wordState(5, 0, "none"), 5, 0, "none"}, Case{wordState(3, 2, " "), 3, 2, " "},
                          Case{wordState(6, 4, "-"), 6, 4, "-"}, Case{blank, 0, 0, "none"},
                          Case{bare, 0, 0, "none"}}) {
        // The blocks model points into the state it is given, so that state has to outlive
        // services; here it belongs to the case and lasts for the whole pass.
        const PlayGroundServices services(&c.state, nullptr, std::nullopt, texts, "en");
        EXPECT_EQ(services.docks->numberOfBlock, c.slots);
        EXPECT_EQ(services.docks->separatorIndex, c.separator);
        EXPECT_EQ(services.docks->separatorType, c.kind);
    }
    const PlayGroundServices none(&bare, nullptr, std::nullopt, texts, "en");
    // Without a block list in the state the model still exists and gives an empty list, so a
    // caller can loop over it without asking first.
    EXPECT_TRUE(none.lettersBlocks->blocks().empty());
}

TEST(PlayGroundServices, HeaderCountersAndBannerCopyTheirInputs) {
    const EchoTexts texts;
    // Three different numbers, so that a counter filled from the wrong field is noticed.
    const GameStates language = languageState(2014, 7, 1500);
    const PlayGroundServices services(nullptr, &language, "cat0001", texts, "fr");
    EXPECT_EQ(services.category->categoryName, "cat0001");
    EXPECT_EQ(services.TotalWordAndLevel->value, 1500);
    EXPECT_EQ(services.TotalWordAndLevel->description, "playground.word@fr");
    // 1500 solved words give the second rank, while the 0 further down gives the first.
    EXPECT_EQ(services.TotalWordAndLevel->rank, "rank2@fr");
    EXPECT_EQ(services.PlayerCredit->score, 2014);
    EXPECT_EQ(services.chance->move, 7);

    // A missing counter is shown as 0 and does not take its model away: the models depend on the
    // state being given, not on its fields.
    const GameStates unknown;  // every counter missing from its file
    const PlayGroundServices zero(nullptr, &unknown, std::nullopt, texts, "en");
    EXPECT_EQ(zero.TotalWordAndLevel->value, 0);
    EXPECT_EQ(zero.TotalWordAndLevel->rank, "rank1@en");
    EXPECT_EQ(zero.PlayerCredit->score, 0);
    EXPECT_EQ(zero.chance->move, 0);
}

// The letter blocks are shared with the word state, while the other models hold values copied when
// services is made. To show new counters a new set of models has to be made.
TEST(PlayGroundServices, MovesShowThroughTheSharedBlocksWhileTheCountersStayAsMade) {
    const EchoTexts texts;
    GameState1 word = wordState(3, 2, " ");
    GameStates language = languageState(100, 20, 5);
    const PlayGroundServices services(&word, &language, std::nullopt, texts, "en");

    (*word.blockList)[2].areaIndex = 1;
    (*word.blockList)[2].areaPosition = 2;
    // From here on the inputs differ from what was copied: 100 credits become 999, 5 solved words
    // 6, 20 chances 1 and 3 slots 9. None of these changes may show.
    language.currentTotalCredits = 999;
    language.totalWordGuessed = 6;
    language.currentTotalChances = 1;
    word.guessBlockNumber = 9;

    // Compares addresses and not contents, so a copy with equal blocks would fail. It also has to
    // hold before the block is read through the model.
    ASSERT_EQ(services.lettersBlocks->blockList, &*word.blockList);
    EXPECT_EQ(services.lettersBlocks->blocks()[2].areaIndex, 1);
    EXPECT_EQ(services.PlayerCredit->score, 100);
    EXPECT_EQ(services.TotalWordAndLevel->value, 5);
    EXPECT_EQ(services.chance->move, 20);
    EXPECT_EQ(services.docks->numberOfBlock, 3);
}

// Uses the world's own default content, where the tests pick a word of cat0001 by its number.
class NextWord : public ::testing::Test {
protected:
    coretest::CoreWorld world;
    EchoTexts texts;
};

TEST_F(NextWord, TheFactoryDescribesTheWordJustSetUpAndTheLanguageGiven) {
    GameState1 state = core::spawnDefaultGameState1();
    const GameStates language = languageState(345, 12, 40);
    // The number has to be queued before the set-up draws its word. It counts from 1, so 3 is the
    // third word.
    world.random.push(3);  // the third word of cat0001: ICE CREAM
    const PlayGroundServices services =
        world.logic.initNewStateBlockListByCategory(state, "cat0001", language, "en", texts);

    // The set-up writes the drawn word into the state passed in; the remaining checks mean
    // something only if this is the expected word.
    ASSERT_EQ(state.wordToGuess->word, "ICE CREAM");
    // One block before the space, two after it.
    EXPECT_EQ(services.docks->numberOfBlock, 3);
    // One block stands before the space and the index is 2, not 1.
    EXPECT_EQ(services.docks->separatorIndex, 2);
    EXPECT_EQ(services.docks->separatorType, " ");
    EXPECT_EQ(services.lettersBlocks->blockList, &*state.blockList) << "the new list itself";
    size_t wordBlocks = 0;
    // The comparison adds 1 for each block that belongs to the word, so the decoys in the list are
    // not counted.
    for (const auto& block : services.lettersBlocks->blocks()) wordBlocks += block.dockType == core::DockType::K_GOOD_DOCK;
    EXPECT_EQ(wordBlocks, 3u);
    // The three counters come from the language state passed in, each with its own value.
    EXPECT_EQ(services.PlayerCredit->score, 345);
    EXPECT_EQ(services.chance->move, 12);
    EXPECT_EQ(services.TotalWordAndLevel->value, 40);
    EXPECT_EQ(services.category->categoryName, "cat0001") << "the code stands in for the name";
}

TEST_F(NextWord, ChangesTheStateGivenWhateverBecomesOfTheFactory) {
    GameState1 state = core::spawnDefaultGameState1();
    // Leftovers of an earlier word, a used hint and a lost perfect bonus, which the set-up has to
    // reset to 0 and true.
    state.hintViewed = 2;
    state.perfectBonus = false;
    const GameStates language = languageState(0, 0, 0);
    world.random.push(2);  // BANANA
    (void)world.logic.initNewStateBlockListByCategory(state, "cat0001", language, "en", texts);
    EXPECT_EQ(state.wordToGuess->word, "BANANA");
    EXPECT_EQ(state.hintViewed, 0);
    EXPECT_EQ(state.perfectBonus, true);
    EXPECT_EQ(state.separatorType, "none");
    ASSERT_TRUE(state.blockList.has_value());
    size_t wordBlocks = 0;
    for (const auto& block : *state.blockList) wordBlocks += block.dockType == core::DockType::K_GOOD_DOCK;
    // The test does not fix how many blocks BANANA is cut into, only that the state has one slot
    // for each of them.
    EXPECT_EQ(static_cast<core::Number>(wordBlocks), state.guessBlockNumber);
}

// A refusal is an exception, and it has to come before the state is touched, so the caller still
// holds what it had.
TEST_F(NextWord, ACategoryWithNothingLeftIsRefusedBeforeAnyFactoryIsMade) {
    world.makeCategoryFolder("en", "cat0002");
    // With both TENNIS and RUGBY saved, cat0002 has no word left to draw.
    world.words.saveWordByCategory(std::string("cat0002"), std::string("TENNIS"), "en");
    world.words.saveWordByCategory(std::string("cat0002"), std::string("RUGBY"), "en");
    GameState1 state = core::spawnDefaultGameState1();
    // A full copy, because the comparison after the throw covers the whole state and not just the
    // word.
    const GameState1 before = state;
    const GameStates language = languageState(1, 1, 1);
    EXPECT_THROW(world.logic.initNewStateBlockListByCategory(state, "cat0002", language, "en", texts),
                 core::NoWordLeftError);
    EXPECT_EQ(state, before);
}

}  // namespace
