// The category list's entries from a language state: order, colours, the counts as stored
// and as shown, and the opening of every category in the stored state.
#include "game/core/CategoryListHelper.h"
#include "game/core/StringUtils.h"
#include "core/support/CoreWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using core::CategoryListEntry;
using core::CategoryListHelper;
using core::CategoryRecord;
using core::GameStates;
using core::Json;
using core::Number;
using coretest::CoreWorld;
using coretest::languageOf;

// Fourteen English categories listed from cat0014 down to cat0001, so that code-list order
// differs from the map's, and the colours wrap; category i has i words.
core::WordContent fourteenCategories() {
    core::LanguageContent english;
    for (int i = 14; i >= 1; --i) {
        // Pads the number to seven characters in all: 9 gives cat0009 and 10 gives cat0010. Sorted
        // as text the codes therefore run in number order, the reverse of the order they are
        // pushed in.
        const std::string code = (i < 10 ? "cat000" : "cat00") + std::to_string(i);
        english.codes.push_back(code);
        english.names.emplace(code, "NAME " + std::to_string(i));
        english.words.emplace(code, std::vector<std::string>(static_cast<size_t>(i), "WORD"));
    }
    // French has two categories against fourteen, so a list built from the wrong language differs
    // in length as well as in names.
    return core::WordContent(english, languageOf({{"cat0001", {"UN", "DEUX"}}, {"cat0002", {"TROIS"}}}));
}

// Keeps the order and any repeats, so one comparison with a code list checks order, length and
// duplicates together.
std::vector<std::string> codesOf(const std::vector<CategoryListEntry>& entries) {
    std::vector<std::string> codes;
    for (const auto& e : entries) codes.push_back(e.categoryIndex);
    return codes;
}

// A test takes a default state from stored(), edits that copy, writes it with store() and reads it
// back through list(). An edit that is not followed by store() does not reach the list.
class CategoryList : public ::testing::Test {
protected:
    // The stored English state: a new record, changed by the test.
    GameStates stored() { return world.languages.spawnDefaultGameStates("en"); }
    // Writes to the English path whatever language the test lists; a French state has to be saved
    // separately.
    void store(const GameStates& state) { world.states.saveGameState(state, core::LanguageState::path("en")); }
    std::vector<CategoryListEntry> list(const std::string& language = "en") {
        return helper.loadCategoryList(language);
    }

    CoreWorld world{fourteenCategories()};
    // Built from two members of world, so world has to be declared first: members are initialised
    // in the order of their declaration.
    CategoryListHelper helper{world.states, world.content};
};

TEST_F(CategoryList, OpenCategoriesFollowTheCodeListAndColoursFollowPlaces) {
    GameStates state = stored();
    // A new record locks the categories from the fifth on. With the locks cleared, the code list
    // alone decides the order.
    for (auto& [code, record] : *state.categoryList) record.categoryLocked = false;
    store(state);
    const auto entries = list();
    EXPECT_EQ(codesOf(entries), world.content.CategoryCodeEn());
    for (size_t i = 0; i < entries.size(); ++i) {
        // Colours run from 1 to 12 and start again: place 0 takes 1, place 11 takes 12 and place
        // 12 takes 1.
        EXPECT_EQ(entries[i].themeType, static_cast<Number>(i % 12 + 1)) << i;
        EXPECT_EQ(entries[i].categoryName, world.content.CategoryReferenceEn().at(entries[i].categoryIndex));
    }
    // The two places past the wrap are also checked against plain numbers, so the test does not
    // rest on the formula alone.
    EXPECT_EQ(entries[12].themeType, 1);
    EXPECT_EQ(entries[13].themeType, 2);
}

TEST_F(CategoryList, LockedCategoriesComeLastInCodeListOrder) {
    struct Case {
        const char* name;
        std::set<std::string> locked;
        std::vector<std::string> order;
    };
    // With two locked, cat0013 and cat0003 move to the end and keep their own order, 13 before 3.
    // With the whole list locked there is no open category to put in front, so the code list comes
    // back unchanged.
    const std::vector<Case> cases = {
        {"two locked", {"cat0013", "cat0003"},
         {"cat0014", "cat0012", "cat0011", "cat0010", "cat0009", "cat0008", "cat0007", "cat0006", "cat0005", "cat0004",
          "cat0002", "cat0001", "cat0013", "cat0003"}},
        {"every one locked", {"cat0001", "cat0002", "cat0003", "cat0004", "cat0005", "cat0006", "cat0007", "cat0008",
                              "cat0009", "cat0010", "cat0011", "cat0012", "cat0013", "cat0014"},
         world.content.CategoryCodeEn()},
    };
    for (const Case& c : cases) {
        GameStates state = stored();
        // Sets the flag both ways, since the default locks would otherwise stay in force beside
        // those of the case.
        for (auto& [code, record] : *state.categoryList) record.categoryLocked = c.locked.contains(code);
        store(state);
        const auto entries = list();
        EXPECT_EQ(codesOf(entries), c.order) << c.name;
        for (size_t i = 0; i < entries.size(); ++i) {
            // The colour follows the place after sorting, not the place in the code list: with
            // cat0013 locked, cat0012 moves up from third to second and takes colour 2.
            EXPECT_EQ(entries[i].themeType, static_cast<Number>(i % 12 + 1)) << c.name << " " << i;
            // The flag has to move along with its own category when the order changes.
            EXPECT_EQ(entries[i].categoryLocked, c.locked.contains(entries[i].categoryIndex)) << c.name << " " << i;
        }
    }
}

// The entry shows a solved count between 0 and the total, and takes the content's word count when
// the stored total is missing or negative.
TEST_F(CategoryList, EntriesCarryTheRecordsCountsWithinWhatCanBeShown) {
    struct Case {
        const char* name;
        CategoryRecord record;  // stored for cat0010, which has 10 words
        // What the entry should show, which differs from the record wherever a stored count is out
        // of range.
        Number wordAchieved, totalWord, starCollected;
        // Optional because a stored record can lack the flag; the entry passes the absence on and
        // does not turn it into false.
        std::optional<bool> newChallenge;
    };
    auto rec = [](std::optional<Number> achieved, std::optional<Number> total, std::optional<bool> challenge) {
        // The arguments are the code, the word total, locked, the colour and the new-challenge
        // flag. Colour 3 is chosen apart from the 5 that the fifth place gives, so a colour copied
        // from the record would show.
        CategoryRecord r = core::spawnDefaultCategoryRecord("cat0010", 10, false, 3, false);
        r.wordAchieved = achieved;
        r.totalWord = total;
        r.newChallenge = challenge;
        r.starCollected = 4;
        return r;
    };
    // Solved -3 is raised to 0 and 25 of 10 is cut to 10. A total of -2 gives way to the content's
    // 10 words while the 4 solved stay. A total of 12 is shown as stored although the content has
    // 10 words.
    const std::vector<Case> cases = {
        {"as stored", rec(7, 10, false), 7, 10, 4, false},
        {"new words", rec(7, 12, true), 7, 12, 4, true},
        {"no challenge flag", rec(7, 10, std::nullopt), 7, 10, 4, std::nullopt},
        {"complete", rec(10, 10, false), 10, 10, 4, false},
        {"negative solved", rec(-3, 10, false), 0, 10, 4, false},
        {"solved beyond the total", rec(25, 10, false), 10, 10, 4, false},
        {"negative total", rec(4, -2, false), 4, 10, 4, false},
        {"no counts", rec(std::nullopt, std::nullopt, false), 0, 10, 4, false},
    };
    for (const Case& c : cases) {
        GameStates state = stored();
        state.categoryList->at("cat0010") = c.record;
        store(state);
        const auto entries = list();
        const auto& entry = entries.at(4);  // cat0010 is fifth of the code list, open
        ASSERT_EQ(entry.categoryIndex, "cat0010") << c.name;
        EXPECT_EQ(entry.categoryName, "NAME 10") << c.name;
        EXPECT_EQ(entry.wordAchieved, c.wordAchieved) << c.name;
        EXPECT_EQ(entry.totalWord, c.totalWord) << c.name;
        EXPECT_EQ(entry.starCollected, c.starCollected) << c.name;
        EXPECT_EQ(entry.newChallenge, c.newChallenge) << c.name;
        EXPECT_EQ(entry.themeType, 5) << c.name << ": the place's colour, not the stored 3";
        // Completeness goes by the shown counts: 25 solved of 10 shows as 10 of 10 and so counts
        // as complete.
        EXPECT_EQ(entry.isComplete(), c.wordAchieved == c.totalWord) << c.name;
        // The limits apply to the entry alone: where it shows 0 solved, the document still holds
        // -3.
        EXPECT_EQ(world.document(core::LanguageState::path("en"))["categoryList"]["cat0010"], c.record.toJson())
            << c.name << ": listing writes nothing";
    }
}

// The content's code list decides which entries exist and the state only fills them in. Here two
// listed codes have no record and cat0099 has a record but is not listed.
TEST_F(CategoryList, EveryCodeOfTheContentShowsOnceWhateverTheStateHolds) {
    GameStates state = stored();
    state.categoryList->erase("cat0007");
    state.categoryList->erase("cat0014");
    state.categoryList->emplace("cat0099", core::spawnDefaultCategoryRecord("cat0099", 3, false, 1, true));
    store(state);
    // The second list is made from no state at all, which has to give the same codes as a state
    // with gaps.
    for (const auto& entries : {list(), helper.categoryListOf(nullptr, "en")}) {
        // A multiset ignores the order but counts repeats, so a code listed twice fails here where
        // a set would hide it.
        std::multiset<std::string> codes;
        for (const auto& e : entries) codes.insert(e.categoryIndex);
        EXPECT_EQ(codes, std::multiset<std::string>(world.content.CategoryCodeEn().begin(),
                                                     world.content.CategoryCodeEn().end()));
    }
    // A code without a record shows as a new one: open, nothing solved of its words, no ribbon.
    const auto entries = list();
    // The total of 7 can only come from the content, as the record was erased.
    const CategoryListEntry expected{.categoryName = "NAME 7", .categoryIndex = "cat0007", .wordAchieved = 0,
                                     .totalWord = 7, .starCollected = 0, .categoryLocked = false,
                                     .newChallenge = false, .themeType = 0};
    const auto found = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.categoryIndex == "cat0007"; });
    ASSERT_NE(found, entries.end());
    CategoryListEntry seen = *found;
    // The colour depends on where the entry lands, so both sides carry 0 and the remaining fields
    // are compared in one go.
    seen.themeType = 0;
    EXPECT_EQ(seen, expected);
}

TEST_F(CategoryList, FrenchIsListedForEveryLanguageButEnglish) {
    world.states.saveGameState(world.languages.spawnDefaultGameStates("fr"), core::LanguageState::path("fr"));
    EXPECT_EQ(codesOf(list("fr")), world.content.CategoryCodeFr());
    EXPECT_EQ(list("fr")[0].categoryName, "NAME OF cat0001");
    // German has no code list of its own here, and without a state it still gets the French codes.
    EXPECT_EQ(codesOf(helper.categoryListOf(nullptr, "de")), world.content.CategoryCodeFr());
}

TEST_F(CategoryList, OpeningUnlocksEveryRecordAndGivesMissingCodesOneKeepingTheRest) {
    GameStates state = stored();
    state.categoryList->erase("cat0012");  // third of the code list
    auto& kept = state.categoryList->at("cat0005");
    // Counts out of range, a missing flag and an unknown field: the list would put the counts
    // right for display, but opening has to write them back as they were.
    kept.wordAchieved = -4;
    kept.totalWord = 99;
    kept.newChallenge = std::nullopt;
    kept.unknown["note"] = "mine";
    state.categoryList->emplace("cat0099", core::spawnDefaultCategoryRecord("cat0099", 3, true, 1, true));
    state.unknown["extra"] = 1;
    store(state);

    helper.openEveryCategory("en");
    const auto after = GameStates::fromJson(world.document(core::LanguageState::path("en")));
    // Fourteen codes less cat0012 plus cat0099 make 14, and the record created for cat0012 makes
    // 15.
    ASSERT_EQ(after.categoryList->size(), 15u);
    for (const auto& [code, record] : *after.categoryList) EXPECT_EQ(record.categoryLocked, false) << code;
    // The new record takes its colour from its place in the code list, 3, and its total from the
    // 12 words of the content.
    EXPECT_EQ(after.categoryList->at("cat0012"), core::spawnDefaultCategoryRecord("cat0012", 12, false, 3, false));
    // The lock is the one field that may differ from what was stored.
    CategoryRecord expected = kept;
    expected.categoryLocked = false;
    EXPECT_EQ(after.categoryList->at("cat0005"), expected);
    EXPECT_EQ(after.categoryList->at("cat0099").newChallenge, true);
    EXPECT_EQ(after.unknown, state.unknown);
    EXPECT_EQ(after.currentTotalCredits, state.currentTotalCredits);

    // With no stored state there is nothing to open, and no file appears.
    helper.openEveryCategory("fr");
    EXPECT_FALSE(world.hasDocument(core::LanguageState::path("fr")));
}

// The limit counts bytes, and a letter that would end beyond it is dropped whole. In UTF-8 É takes
// two bytes and € three.
TEST(CutAtLetter, KeepsWholeLettersWithinTheLimit) {
    struct Case {
        std::string text;
        size_t limit;
        std::string cut;
    };
    // In ÉÉÉÉ the letters end at bytes 2, 4, 6 and 8, so a limit of 3 keeps one. In A€B the €
    // covers bytes 2 to 4, so a limit of 3 leaves the A.
    const std::vector<Case> cases = {
        {"ABCDEFGHIJKLMNOPQRSTUVWX", 24, "ABCDEFGHIJKLMNOPQRSTUVWX"},   // fits exactly: whole
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", 24, "ABCDEFGHIJKLMNOPQRSTUVWX"},  // one byte over
        {"ABCDEFGHIJKLMNOPQRSTUVWÉ", 24, "ABCDEFGHIJKLMNOPQRSTUVW"},    // É would end at byte 25
        {"ABCDEFGHIJKLMNOPQRSTUVÉX", 24, "ABCDEFGHIJKLMNOPQRSTUVÉ"},    // É ends at byte 24
        {"ÉÉÉÉ", 3, "É"},
        {"A€B", 3, "A"},  // a three-byte letter across the limit
        {"", 24, ""},
        {"ÉCOLE", 0, ""},
    };
    for (const Case& c : cases) {
        const auto cut = core::StringUtils::cutAtLetter(c.text, c.limit);
        EXPECT_EQ(cut, c.cut) << c.text << " at " << c.limit;
        // A cut in the middle of a letter would leave bytes that are not valid UTF-8.
        EXPECT_TRUE(core::StringUtils::isValidUtf8(cut)) << c.text;
    }
}

}  // namespace
